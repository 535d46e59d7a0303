/*
 * Takes a hit on a cheese tile, lowers the cheese by way of HitDrop and plays crumbs that suit the
 * layer just lost. CheckCheeses decides by the level left whether the view stays or goes back to
 * the pool. PlayCheeseExplosion only shows effects and needs the level from before the hit.
 */
#include "obstacles/cheese/cheese_rules.h"

#include "board_view/drop_view.h"
#include "level_flow/quest_manager_match3_scene.h"
#include "play/game_scene_controller.h"
#include "play/gravity/tile_locks.h"
#include "pool/pool_manager.h"

namespace mv::BasicMatch3 {
namespace {

constexpr float kHitSeconds = 0.3f;
constexpr float kCrumbleSeconds = 0.11666667f;
constexpr float kEffectSeconds = 3;
constexpr Sorting kHitSorting{Layer::Drops, 999};
constexpr Sorting kRestSorting{Layer::Drops, 1};

/// A splash is named after the way the rocket flew, and lies on the side it came from.
struct Splash {
  HitDirection from;
  Node& (EffectPool::*take)();
  Vec2 offset;
};
constexpr Splash kSplashes[] = {
    {HitDirection::Left, &EffectPool::GetCheeseRightHitPrefab, {-0.5f, 0}},
    {HitDirection::Right, &EffectPool::GetCheeseLeftHitPrefab, {0.5f, 0}},
    {HitDirection::Up, &EffectPool::GetCheeseDownHitPrefab, {0, 0.5f}},
    {HitDirection::Down, &EffectPool::GetCheeseUpHitPrefab, {0, -0.5f}},
};

/// A rocket brings its own light.
Node& TakeCrumbs(bool hasRind, bool byRocket) {
  if (byRocket)
    return hasRind ? Pool().GetCheeseRedDestroyPrefab() : Pool().GetCheeseDestroyPrefab();
  return hasRind ? Pool().GetCheeseRedDestroyWithLightPrefab()
                 : Pool().GetCheeseDestroyWithLightPrefab();
}

}  // namespace

void CheeseRules::CheckCheeses(int tileIndex, bool isDoubleFirework, HitDirection hitDirection) {
  const Ref<DropView> cheese = HittableDrop(tileIndex);
  if (!cheese || cheese->dropType != DropType::Cheese) return;

  // Kept from before HitDrop, since the effects depend on the layer that is being lost.
  const int level = cheese->dropLevel;
  HitDrop(*cheese);
  // Drawn above other drops of its layer while the tile is locked; both last 0.3 s.
  cheese->sortGroup->sorting = kHitSorting;
  gsc.tileLocks.HoldFor(kHitSeconds, tileIndex);
  PlayCheeseExplosion(*cheese, level, isDoubleFirework, hitDirection);
  if (cheese->dropLevel > 0) {
    After(kHitSeconds, [cheese] { cheese->sortGroup->sorting = kRestSorting; });
  } else {
    gsc.questManager->DestroyCheeseSolo(1);
    // The view is gone after about 0.12 s, well before the 0.3 s tile lock runs out.
    After(kCrumbleSeconds, [cheese] { Pool().DeactivateDropView(cheese.Get()); });
  }
}

void CheeseRules::PlayCheeseExplosion(const DropView& cheese, int dropLevel,
                                      bool explodingByDoubleFW, HitDirection direction) const {
  const Vec2 at = cheese.GetNode().Position();
  const bool hasRind = dropLevel == 2;
  PlayEffect(TakeCrumbs(hasRind, explodingByDoubleFW), at, kEffectSeconds,
             hasRind ? "cheese_rind" : "cheese");
  const Splash* splash = std::ranges::find(kSplashes, direction, &Splash::from);
  // A direction that isn't in the table gives the end pointer, which must not be read. A rocket
  // from the left plays the right-hand splash, half a unit left of the centre.
  if (explodingByDoubleFW && splash != std::end(kSplashes)) {
    PlayEffect((Pool().*splash->take)(), at + splash->offset, kEffectSeconds);
  }
}

}  // namespace mv::BasicMatch3
