/*
 * Sends a swarm of small fireworks from an opened pack to the rats. PlaySealedFireworks takes the
 * waits for the whole swarm up front and sets a timer for each firework. Launch then aims, flies
 * and lands a single one. As it aims only when its timer fires, each firework is aimed after the
 * damage of the earlier ones has been booked.
 */
#include "obstacles/sealed_pack/sealed_fireworks.h"

#include <fmt/core.h>

#include "board_view/animations/board_animation_controller.h"
#include "board_view/animations/fireworks/firework_flights.h"
#include "board_view/board_view.h"
#include "engine/audio/sound_manager.h"
#include "engine/core/random.h"
#include "engine/render/sprite.h"
#include "obstacles/obstacle_hits.h"
#include "obstacles/rat_flights.h"
#include "play/animation_locks.h"
#include "play/game_scene_controller.h"
#include "pool/pool_manager.h"

namespace mv::BasicMatch3 {
namespace {

constexpr int kDamage = 2;

constexpr float kLaunchGap = 0.05f;
constexpr float kFlightSeconds = 1.4f;
constexpr float kTrailSeconds = 0.6f;
/// Counts from the end of the launches.
constexpr float kHeroWaitSeconds = 1.2f;
// The last of eight leaves at 7 x 0.05 = 0.35 s and lands at 1.75 s, so popups wait until well
// after it.
constexpr float kPopupWaitSeconds = 2.71f;

/// Every other one starts this far from the middle of the pack.
constexpr Vec2 kLaunchOffset{-0.3f, 0};
constexpr float kScale = 0.9f;
constexpr float kLookAhead = 0.01f;
constexpr Vec2 kNose{1, 0};
constexpr Vec2 kTrailOffset{-0.1f, 0};

// The hull has to stay the first child and the trail the second, because Launch passes Child(1) on
// as the trail.
void BuildFirework(Node& firework, std::string_view name) {
  const std::string_view look = VariantOf(name);
  firework.AddChild("Hull").Add<Sprite>(fmt::format("sealed_pack/firework_{}", look)).sorting =
      RatFlights::kFlyerSorting;
  RatFlights::AddTrail(firework.AddChild("Trail", kTrailOffset),
                       fmt::format("sealed_pack/wake:{}", look), Color::Hex(0xffc860));
}

constexpr EffectTemplate kTemplates[] = {{"sealed_pack/firework", BuildFirework}};

}  // namespace

SealedFireworks::SealedFireworks(GameSceneController& controller) : ObstacleRules(controller) {
  Pool().UseTemplates(kTemplates);
}

void SealedFireworks::PlaySealedFireworks(Vec2 from, int itemCount) {
  gsc.locks.HoldFor(kPopupWaitSeconds, "sealed missile attack", LockList::Popups);
  // For eight fireworks this is 1.2 + 8 x 0.05 = 1.6 s.
  gsc.locks.HoldFor(kHeroWaitSeconds + itemCount * kLaunchGap, "single missile hits",
                    LockList::CatControl);
  // Shuffled, so that no two fireworks of a swarm look alike. There is one look for each, and at()
  // throws for a ninth.
  std::array looks{1, 2, 3, 4, 5, 6, 7, 8};
  RulesRandom().Shuffle(looks);
  for (int i = 0; i < itemCount; ++i) {
    // Even ones start 0.3 to the left and swing to the right, odd ones start in the middle and
    // swing to the left, so the swarm parts in two.
    After(i * kLaunchGap, [this, from, isEven = i % 2 == 0, look = looks.at(i)] {
      Launch(isEven ? from + kLaunchOffset : from, isEven, look);
    });
  }
}

void SealedFireworks::Launch(Vec2 from, bool toTheRight, int look) {
  const RatHit hit = gsc.obstacles.flights.Aim(kDamage, RatDamageType::SealedPack);
  const Ref<Node> firework = Pool().GetPackFirework(look);
  firework->SetPosition(from);
  // The nose points along x, so -90 degrees turns it straight down for the dive.
  firework->SetRotation(-90);
  firework->SetLocalScale(kScale);
  Sounds().Play("single_firework_departing2");
  Sounds().Play("single_firework_flying");

  // It dives, swings out to its side, and climbs. These are in tiles.
  const float side = toTheRight ? 1 : -1;
  // The swing goes 2 to 6 tiles aside, level with the start: a draw of 2 to the right gives (4,
  // 0). The dive goes 1 to 2 tiles to the same side, and two down.
  const Vec2 swing{2 * side * RulesRandom().Range(1.f, 3.f), 0};
  const Vec2 dive{side * RulesRandom().Range(1.f, 2.f), -2};
  Tween(*firework)
      .Path({from + dive * BoardView::kTileSize, from + swing * BoardView::kTileSize, hit.to},
            kFlightSeconds)
      .FaceAlongPath(kLookAhead, kNose)
      .OnComplete([this, firework, hit] {
        Animations().flights.Retire(*firework, firework->Child(1), kTrailSeconds);
        gsc.obstacles.flights.Land(hit, Pool().GetFireworkExplosionFor(), "firework_hitting_rat");
      });
}

}  // namespace mv::BasicMatch3
