/*
 * Runs the bomb in timed steps: `Throw` locks the area and sends a pooled bomb to the first tile,
 * the landing shows the explosion, and `Blast` follows a moment later. `Blast` strikes the tiles
 * one by one, by what lies on them at that time: `HitDropOn` where there is a drop, `HitBareTile`
 * where there is none. It then pushes the drops around and, after the aftermath, gives back the
 * locks that `Throw` took.
 */
#include "battle/hero/area/bomb_attack.h"

#include "battle/health_manager.h"
#include "board/model/game_view_model.h"
#include "board_view/animations/board_animation_controller.h"
#include "board_view/animations/neighbour_push.h"
#include "board_view/board_view.h"
#include "board_view/drop_view.h"
#include "engine/audio/sound_manager.h"
#include "engine/render/sprite.h"
#include "obstacles/collectors/drop_collection.h"
#include "obstacles/obstacle_hits.h"
#include "play/animation_locks.h"
#include "play/game_scene_controller.h"
#include "play/moves/blasts.h"
#include "play/moves/power_ups.h"
#include "pool/pool_manager.h"

namespace mv::BasicMatch3 {
namespace {

constexpr char kReason[] = "hero powerup throw";
constexpr float kFlightSeconds = 0.4f;
constexpr float kFlightSpin = -300;
// Shorter than flight and blast delay together, 0.4 + 0.16, so the caller goes on just before the
// tiles are struck.
constexpr float kCallerWait = 0.5f;
constexpr float kExplosionSeconds = 0.5f;
constexpr float kBlastDelay = 0.16f;
constexpr float kAftermathSeconds = 0.5f;
constexpr float kVanishSeconds = 0.1f;
constexpr float kVanishScale = 0.6f;

/// Over the hero, whose paw it leaves.
constexpr int kBombOrder = 12;
/// How far from its middle the explosion is drawn to reach, in world units.
constexpr float kExplosionRadius = 2.5f;

void BuildBomb(Node& effect, std::string_view name) {
  effect.Add<Sprite>("attacks/bomb").sorting = {Layer::HUD, kBombOrder};
  AddParticles(effect, name, Layer::HUD, kBombOrder + 1);
}

constexpr EffectTemplate kTemplates[] = {{"heroes/norwegian", BuildBomb}};

}  // namespace

BombAttack::BombAttack(GameSceneController& controller) : ObstacleRules(controller) {
  Pool().UseTemplates(kTemplates);
}

// `tileViews` must not be empty, since its front is the target.
float BombAttack::Throw(Vec2 from, const TileViews& tileViews, Force force) {
  Animations().LockTiles(tileViews);
  // `Blast` takes this back under the same reason; the two must stay paired, or the animation
  // counter never comes down.
  gsc.locks.IncreaseAnimationCounter(kReason);

  const Ref<Node> bomb = Pool().GetNorwegianForestAttackPrefab();
  // The bomb comes from the pool and may still have the place and the turn of its last flight.
  bomb->SetPosition(from);
  bomb->SetRotation(0);
  bomb->SetActive(true);
  Sounds().Play("scottish_powerup_flying");
  Tween(*bomb).Spin(kFlightSpin, kFlightSeconds).Ease(Ease::InSine);
  Tween(*bomb)
      .Move(CenterOf(tileViews.front()->tileIndex), kFlightSeconds)
      .Ease(Ease::InSine)
      .OnComplete([=, this] {
        // The steps hold their own copies of the list, since the caller's may be gone by the time
        // they run.
        ShowExplosion(tileViews);
        Pool().DeactivateAnimationObject(bomb);
        After(kBlastDelay, [=, this] { Blast(tileViews, force); });
      });
  return kCallerWait;
}

// Scales the picture to the area. In a 3 x 3 block the farthest centre is a diagonal neighbour,
// 1.41 tiles off, and the half tile added takes it to the outer edge: 1.91 tiles. A single tile
// still counts as a reach of one.
void BombAttack::ShowExplosion(const TileViews& tileViews) {
  const Vec2 center = CenterOf(tileViews.front()->tileIndex);
  float reach = BoardView::kTileSize;
  for (const Ref<TileView>& tile : tileViews) {
    reach = std::max(reach, glm::distance(center, CenterOf(tile->tileIndex)));
  }
  Node& explosion = Pool().GetNorwegianForestExplosionPrefab();
  explosion.SetLocalScale((reach + BoardView::kTileSizeHalf) / kExplosionRadius);
  PlayEffect(explosion, center, kExplosionSeconds, "norwegian_bomb_explosion");
}

void BombAttack::Blast(const TileViews& tileViews, Force force) {
  // Counted from the blast, so the tiles come free 0.4 + 0.16 + 0.5 = 1.06 seconds after the
  // throw.
  After(kAftermathSeconds, [=, this] {
    Animations().UnlockTiles(tileViews);
    gsc.locks.DecreaseAnimationCounter(kReason);
  });
  Animations().HighlightTiles(tileViews);

  DropViews blasted;
  for (const Ref<TileView>& view : tileViews) {
    const int tile = view->tileIndex;
    // Looked up now and not at the throw, as the drop may have changed during the flight.
    if (DropView* drop = Board().GetDropViewByTileIndex(tile)) {
      blasted.emplace_back(drop);
      HitDropOn(tile, *drop, force);
    } else {
      HitBareTile(tile, force);
    }
  }
  // Comes after the hits, and its list holds every drop found on the area, also those that were
  // just struck.
  Animations().push.MakeExplosion(tileViews.front()->tileIndex,
                                  ExplosionForceDefinitions::tripleFireworkExplosionForceData,
                                  blasted, /*reversed=*/false, /*willShake=*/true);
}

void BombAttack::HitBareTile(int tile, Force force) {
  ObstacleHits& obstacles = gsc.obstacles;
  obstacles.CheckGrasses(tile);
  obstacles.CheckIces(tile);
  obstacles.CheckBirdCages(tile);
  obstacles.CheckSpreadingLeaves(tile);
  obstacles.CheckCoconutTrees(tile);
  obstacles.CheckOrangeBaskets(tile, /*lockBasketTiles=*/true);
  if (force == Force::Full) {
    obstacles.CheckChineseFirework(tile);
    obstacles.CheckMole(tile);
    obstacles.CheckStone(tile);
  }
  obstacles.CheckIvy(tile);
}

void BombAttack::HitDropOn(int tile, DropView& drop, Force force) {
  if (drop.IsColorDrop()) return HitColorDrop(tile, drop);
  if (drop.IsPowerUp()) {
    // Once all rats are dead a power-up is left alone entirely, and the ivy on its tile too.
    if (gsc.hm.allRatsDead) return;
    if (drop.isBlastable) gsc.powerUps.OnPowerUpTriggered(drop);
  } else {
    gsc.obstacles.CheckCheeses(tile);
    gsc.obstacles.CheckFireflies(tile);
    gsc.obstacles.CheckDiscoFlowers(tile);
  }
  if (force == Force::Full) gsc.obstacles.CheckIvy(tile);
}

// Resin or ivy takes the hit in the drop's place: the drop stays, and the grass and the ice nearby
// are not touched.
void BombAttack::HitColorDrop(int tile, DropView& drop) {
  if (drop.hasResin) return gsc.obstacles.CheckResin(&drop);
  if (Model().HasIvy(tile)) return gsc.obstacles.CheckIvy(tile);

  gsc.obstacles.CheckGrasses(tile);
  for (const int neighbour : Model().GetNearObstacles(tile)) gsc.obstacles.CheckIces(neighbour);
  // When this returns true the drop is neither faded nor cleared here.
  if (gsc.collectors.CheckOrangutanForDiscoDrop(&drop, /*clearData=*/true)) return;

  drop.DoFade(kVanishSeconds, 0);
  Tween(drop.GetNode()).Scale(kVanishScale, kVanishSeconds);
  After(kVanishSeconds, [this, view = Ref(drop)] { gsc.blasts.SendToPool(view.Get()); });
  // The cell is empty for the rules at once, while the view still fades for 0.1 seconds before it
  // goes back to the pool.
  gsc.blasts.ClearCell(tile);
}

}  // namespace mv::BasicMatch3
