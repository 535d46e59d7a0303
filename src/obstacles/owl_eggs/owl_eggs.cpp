/*
 * Hatches an egg that rests on a nest and sends its owl to strike a rat. Control runs from
 * CheckForOwlEggSeat through Hatch and Fly to Pounce, each started by a timer or tween of the one
 * before. One count in LockList::Popups spans the chain: it is taken when the egg is seated, and
 * given back in Hatch if the level has ended, or else as the owl leaves. The egg is off the board
 * from the start, so the tile is free again before the owl reaches its rat.
 */
#include "obstacles/owl_eggs/owl_eggs.h"

#include "battle/zone_position_manager.h"
#include "board/model/game_view_model.h"
#include "board/rules/touch_helper.h"
#include "board_view/animations/board_animation_controller.h"
#include "board_view/board_view.h"
#include "board_view/drop_view.h"
#include "engine/anim/animator.h"
#include "engine/audio/sound_manager.h"
#include "engine/render/sprite.h"
#include "level_flow/quest_manager_match3_scene.h"
#include "obstacles/obstacle_hits.h"
#include "obstacles/rat_flights.h"
#include "play/animation_locks.h"
#include "play/board_input.h"
#include "play/game_scene_controller.h"
#include "play/gravity/tile_locks.h"
#include "pool/pool_manager.h"

namespace mv::BasicMatch3 {
namespace {

constexpr const char* kReason = "owl hit";
constexpr int kDamage = 7;

constexpr Vec2 kSeatOffset{0, -0.515f};
/// Over the drop that sits in it.
constexpr Sorting kSeatSorting{Layer::Drops, 8000};

// From the moment an egg is seated.
constexpr float kHatchDelay = 0.28f;
constexpr float kStrawSeconds = 0.5f;
// Outlasts the take-off, at 0.28 + 0.93 = 1.21 s.
constexpr float kSeatLockSeconds = 1.35f;
// Outlasts the blow on the rat, which falls at 0.28 + 0.93 + 1.68 + 0.28 = 3.18 s.
constexpr float kHeroWaitSeconds = 3.4f;

// From the hatching.
constexpr float kCrackSoundDelay = 1.f / 60;
constexpr float kHootDelay = 0.68f;
constexpr float kTakeOffDelay = 0.9333333f;

// From the take-off.
constexpr float kFlightSeconds = 1.6833333f;
// The flight ends at 1.68 s, so one sound comes just before the landing and one just after.
constexpr float kHitSoundDelays[] = {1.51f, 1.72f};
constexpr float kSwerve = 2;
constexpr Vec2 kOverRat{0, 0.37f};
constexpr Vec2 kApproachFromRight{1, 0.4f};
constexpr Vec2 kApproachFromLeft{-0.8f, 0.4f};

// On the rat: up, down, up and away.
constexpr float kHopSeconds = 0.14f;
constexpr float kHopHeight = 0.3f;
constexpr Vec2 kStretched{0.8f, 1.1f};
constexpr Vec2 kSquashed{1.2f, 0.8f};
constexpr float kLastStretchSeconds = 0.25f;
constexpr float kBurstSeconds = 1;
constexpr float kExitHeight = 16;
constexpr float kExitSeconds = 1.6f;
constexpr float kPopupsWaitSeconds = 0.4f;

void BuildHatching(Node& effect, std::string_view name) {
  AddParticles(effect.AddChild("Shell"), "owl_egg/crack", Layer::HUD, kEffectOrder + 1);
  // The empty variant is a bare shell, with no owl and no animator.
  if (VariantOf(name) == "empty") return;

  Node& owl = effect.AddChild("Owl");
  owl.Add<SortingGroup>().sorting = {Layer::HUD, kEffectOrder};
  owl.AddChild("WingL", {-0.32f, 0}).Add<Sprite>("owl_egg/wing").flipX = true;
  owl.AddChild("WingR", {0.32f, 0}).Add<Sprite>("owl_egg/wing");
  owl.AddChild("Body").Add<Sprite>("owl_egg/owl_awake");
  effect.Add<Animator>("owl_egg/owl");
}
constexpr EffectTemplate kTemplates[] = {{"owl_egg/crack", BuildHatching}};

}  // namespace

OwlEggs::OwlEggs(GameSceneController& controller) : ObstacleRules(controller) {
  Pool().UseTemplates(kTemplates);
}

void OwlEggs::CreateSeat(TileView& tile) {
  tile.owlEggSeat = tile.GetNode().AddChild("OwlEggSeat", kSeatOffset);
  tile.owlEggSeat->Add<Sprite>("owl_egg/nest").sorting = kSeatSorting;
  tile.owlEggParticles = tile.owlEggSeat->AddChild("Particles");
  tile.owlEggParticles->SetActive(false);
  AddParticles(*tile.owlEggParticles, "owl_egg/straw");
}

// For a start at (0, 0), a target at height 8 and a column left of the middle, the bend is (2, 4).
// The target's x plays no part.
Vec2 OwlEggs::CalculateCenterPositionForOwlEgg(Vec2 from, Vec2 targetPos, int column) {
  return from + Vec2{column < kWindowSize / 2 ? kSwerve : -kSwerve, (targetPos.y - from.y) / 2};
}

// Takes touch that is disabled for good as the sign that the level is over.
bool OwlEggs::HasLevelEnded() const { return gsc.input.GetTouchHelper().IsAlwaysDisabled(); }

void OwlEggs::CheckForOwlEggSeat(DropView* drop) {
  if (!drop || drop->dropType != DropType::OwlEgg || HasLevelEnded()) return;
  const int tile = drop->tileIndex;
  // Snow keeps an egg from hatching even when it lies on a nest.
  if (std::ranges::count(Board().owlEggSeats, tile) == 0 || Model().HasSnow(tile)) return;
  // One that is hatching has left the board, and must not hatch twice.
  if (Board().GetDropViewByTileIndex(tile) != drop) return;

  gsc.tileLocks.HoldFor(kSeatLockSeconds, tile);
  // Counted rather than timed, as the chain can end in two ways. Each of them must lower the count
  // exactly once, or popups stay blocked.
  gsc.locks.IncreaseAnimationCounter(kReason, LockList::Popups);
  gsc.locks.HoldFor(kHeroWaitSeconds, kReason, LockList::CatControl);
  Board().UnregisterDropViewReferenceForTileIndex(tile);
  Model().tiles[tile].dropData.dropType = DropType::None;
  // The position is read now, because the egg's view is back in the pool before Hatch runs.
  After(kHatchDelay, [this, tile, egg = Ref(drop), at = drop->GetNode().Position()] {
    Pool().DeactivateDropView(egg.Get());
    Hatch(tile, at);
  });

  const Ref<Node> straw = Board().GetTileViewByTileIndex(tile)->owlEggParticles;
  straw->SetActive(true);
  After(kStrawSeconds, [straw] { straw->SetActive(false); });
}

void OwlEggs::Hatch(int tile, Vec2 at) {
  // Asked again, as the level may have ended during the delay. The answer is kept for the
  // take-off, so that a bare shell is never sent to fly.
  const bool isEmpty = HasLevelEnded();
  const Ref<Node> owl = Pool().GetOwlEggCrackingPrefab(isEmpty);
  owl->SetPosition(at);
  // Pounce leaves its owl stretched to (0.8, 1.1), so a node from the pool is set back to its full
  // size.
  owl->SetLocalScale(1);
  After(kCrackSoundDelay, [] { Sounds().Play("Owl_Egg_Crack"); });
  After(kHootDelay, [] { Sounds().Play("Owl"); });
  After(kTakeOffDelay, [=, this] {
    if (!isEmpty) return Fly(owl, tile);
    Pool().DeactivateAnimationObject(owl);
    gsc.locks.DecreaseAnimationCounter(kReason, LockList::Popups);
  });
}

void OwlEggs::Fly(Ref<Node> owl, int tile) {
  // The hit is passed on by value, so what Pounce shows is what was booked here.
  const RatHit hit = gsc.obstacles.flights.Aim(kDamage, RatDamageType::OwlEgg);
  const Vec2 perch = hit.to + kOverRat;
  // Turns the tile into a column of the visible window. With 12 columns and a start at 2, tile 29
  // gives 29 % 12 - 2 = 3.
  const int column = tile % Model().columnCount - Model().startColumn;
  const Vec2 bend = CalculateCenterPositionForOwlEgg(owl->Position(), perch, column);
  // The last stretch comes in from the side and from above: in zone 1 it starts 1 to the right of
  // the perch and 0.4 over it.
  const Vec2 approach = perch + (hit.zone <= 2 ? kApproachFromRight : kApproachFromLeft);
  Tween(*owl).Path({bend, approach, perch}, kFlightSeconds).OnComplete([=, this] {
    ZonePositionManager::Instance().DecreaseHitCountForPosition(hit.zone, hit.to);
    Pounce(owl, hit);
  });
  for (const float delay : kHitSoundDelays) After(delay, [] { Sounds().Play("Owl_Hit"); });
}

// Runs two timelines side by side. The hops take 3 x 0.14 = 0.42 s and then start the exit, while
// the squashing goes on to 0.56 s and the last stretch to 0.81 s, when the owl is already
// climbing.
void OwlEggs::Pounce(Ref<Node> owl, const RatHit& hit) {
  const Vec2 perch = hit.to + kOverRat;
  PlayEffect(Pool().GetOwlHitParticle(), perch, kBurstSeconds);
  // After one hop up and one down, at 0.28 s, the owl is back on the perch, and the rat takes the
  // blow.
  After(2 * kHopSeconds, [=, this] {
    Animations().OnHitTarget(hit.zone, hit.damage, hit.type);
    gsc.questManager->SaveOwlsSolo(1);
    PlayEffect(Pool().GetOwlHitParticle(), perch, kBurstSeconds);
  });

  float delay = 0;
  for (const Vec2& scale : {kStretched, kSquashed, kStretched, kSquashed}) {
    Tween(*owl).Scale(scale, kHopSeconds).Delay(delay);
    delay += kHopSeconds;
  }
  Tween(*owl).Scale(kStretched, kLastStretchSeconds).Delay(delay);

  const auto leave = [=, this] {
    Tween(*owl).MoveY(perch.y + kExitHeight, kExitSeconds).OnComplete([owl] {
      Pool().DeactivateAnimationObject(owl);
    });
    // Popups may come 0.4 s into the exit, without waiting the full 1.6 s for the owl to be gone.
    After(kPopupsWaitSeconds,
          [this] { gsc.locks.DecreaseAnimationCounter(kReason, LockList::Popups); });
  };
  // Three loops are three single passes, so the owl ends at the top of a hop and goes on upwards
  // from there.
  Tween(*owl).MoveY(perch.y + kHopHeight, kHopSeconds).Loops(3, LoopType::Yoyo).OnComplete(leave);
}

}  // namespace mv::BasicMatch3
