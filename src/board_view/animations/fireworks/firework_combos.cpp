/*
 * Plays two swapped fireworks as one combo, with one method for each pairing. Each method first
 * calls Start, which locks the tiles, raises the animation counter and schedules the merge. It
 * then queues the fusion, the blast, the pushes and the flights as timers counted from that same
 * moment, and closes with EndAt, which gives the locks back. The two views go to the pool when the
 * merge is over, so later steps work from the Meeting that Start returns. Lambdas with [=] copy
 * the whole combo, so its lists and references outlast the caller's own.
 */
#include "board_view/animations/fireworks/firework_combos.h"

#include "board/model/game_view_model.h"
#include "board/rules/game_manager.h"
#include "board_view/animations/board_animation_controller.h"
#include "board_view/animations/neighbour_push.h"
#include "board_view/animations/swap_animations.h"
#include "board_view/board_view.h"
#include "board_view/drop_view.h"
#include "engine/audio/sound_manager.h"
#include "engine/render/renderer.h"
#include "obstacles/collectors/drop_collection.h"
#include "obstacles/obstacle_hits.h"
#include "play/animation_locks.h"
#include "play/game_scene_controller.h"
#include "play/gravity/tile_locks.h"
#include "play/moves/blasts.h"
#include "play/moves/power_ups.h"
#include "pool/pool_manager.h"

namespace mv::BasicMatch3 {
namespace {

using Forces = ExplosionForceDefinitions;

// SweepArea needs the circle that BuildBlast adds beside the particles. Its radius is 0.38, so a
// sweep reaches 0.38 times its scale.
constexpr EffectTemplate kTemplates[] = {
    {"combos/single_triple", BuildBlast},
    {"combos/double_triple", BuildBlast},
    {"combos/triple_triple", BuildBlast},
};

// The touched firework gets the higher order, so the two never share a place in the layer while
// one flies onto the other.
constexpr int kMovingOrder = 11;
constexpr int kRestingOrder = 10;
constexpr float kMergePulseScale = 2;

/// When the combos that only fire rockets let the board go.
constexpr float kRocketCrossSeconds = 0.65f;

// The drop need not shrink to nothing, because it has faded out before it gets this small.
constexpr float kBlastedDropScale = 0.6f;
// Shares of `dropDestroyDuration`.
constexpr float kFadeShare = 0.6f;
// Must stay above the fade's share. With a destroy time of 0.4 s the fade is over at 0.24 s and
// the shrinking at 0.3 s, when the view goes to the pool.
constexpr float kShrinkShare = 0.75f;

// The sorting is set before the group is enabled, so the group doesn't come on with an order left
// from earlier use.
void Lift(DropView& drop, int order) {
  drop.isMoving = true;
  drop.sortGroup->sorting = {Layer::Animation, order};
  drop.sortGroup->SetEnabled(true);
}

}  // namespace

// The pool has to know the templates before a combo asks it for one of these effects.
FireworkCombos::FireworkCombos(GameSceneController& controller) : LevelPart(controller) {
  Pool().UseTemplates(kTemplates);
}

// Clears its drops by timer, since it sweeps no circle and fires no rocket cross. The neighbours
// are pulled in at fusion + 0.01 s and pushed out at fusion + 0.15 s with the same forces. The
// missiles get the whole list of hits.
float FireworkCombos::PlaySingleSingleCombo(const FireworkCombo& combo) {
  constexpr auto kReason = "combo single single";
  constexpr float kClearAfterMerge = 0.3f, kPullDelay = 0.01f, kPushDelay = 0.15f;
  constexpr CameraShake kShake{.seconds = 0.6f, .strength = 0.13f, .delay = 0.05f};
  const FireworkComboParams& config = Animations().parameters.singleSingleExplosion;
  const ExplosionForces forces = Forces::tripleFireworkExplosionForceData;
  const float fusion = config.fusionDelay;

  const Meeting meeting = Start(combo, config, kReason, "triple_firework");
  // Counted from the start, like the other moments: with a merge delay of 0.1 s and a merge of 0.2
  // s the drops go at 0.6 s, which is 0.3 s after the fireworks have met.
  BlastDropsAt(config.mergeDelay + config.mergeDuration + kClearAfterMerge, combo.blastedDrops,
               config.dropDestroyDuration);
  // The last argument is the moment when the effect ends, not its length: with fusion at 0.3 s and
  // a fusionDuration of 1 s it shows for 0.7 s.
  ShowEffect(&EffectPool::GetSingleSingleComboFusionFor, meeting, fusion, config.fusionDuration);
  ShowEffect(&EffectPool::GetSingleSingleComboExplosionFor, meeting, fusion,
             config.explosionDuration);
  After(fusion + kPullDelay, [=, this] {
    PullIn(meeting, forces, combo.blastedDrops);
    Animations().HighlightTiles(combo.tileViews);
    Animations().ShakeCamera(kShake);
  });
  After(fusion + kPushDelay, [=, this] {
    Animations().push.MakeExplosion(meeting.secondTile, forces, combo.blastedDrops);
  });
  LaunchMissiles(meeting, combo.hits, config.homingFireworkStartDelay);
  EndAt(config.animationTime, combo, kReason);
  return config.animationTime;
}

// Fires one rocket cross and a volley of missiles. The combo needs at least one hit, because the
// first is set aside for the cross: of four hits, three go to the missiles.
float FireworkCombos::PlaySingleDoubleCombo(const FireworkCombo& combo) {
  constexpr auto kReason = "combo single double";
  constexpr float kExplosionSeconds = 1;
  const FireworkComboParams& config = Animations().parameters.singleDoubleExplosion;
  const float fusion = config.fusionDelay;

  const Meeting meeting = Start(combo, config, kReason, "double_double_combo");
  ShowEffect(&EffectPool::GetSingleDoubleComboFusionFor, meeting, fusion, config.fusionDuration);
  // Adding the fusion delay makes up for the subtraction in ShowEffect, so the explosion shows for
  // one second whatever that delay is.
  ShowEffect(&EffectPool::GetSingleDoubleComboExplosionFor, meeting, fusion,
             fusion + kExplosionSeconds);
  LaunchMissiles(meeting, std::span(combo.hits).subspan(1), config.homingFireworkStartDelay);
  After(config.homingFireworkStartDelay, [=, this] { Highlight(meeting); });
  After(config.doubleFireworkStartDelay,
        [this, meeting, hit = combo.hits.at(0)] { LaunchRocketCross(meeting, hit); });
  // A fixed moment: changing animationTime moves the end of the caller's wait, but not the
  // unlocking.
  EndAt(kRocketCrossSeconds, combo, kReason);
  return config.animationTime;
}

float FireworkCombos::PlaySingleTripleCombo(const FireworkCombo& combo) {
  constexpr auto kReason = "combo single triple";
  constexpr float kPullShare = 0.95f, kPushDelay = 0.13f, kBlastDelay = 0.15f;
  constexpr float kUnlockAfterBlast = 0.35f, kEndMargin = 0.21f;
  // Reaches 0.38 * 6.2 = 2.36, which takes in the cells two steps away at 1.86 but not the corners
  // of that ring at 2.63.
  constexpr AreaSweep kSweep{.scale = 6.2f, .seconds = 0.27f, .delay = 0.13f};
  const FireworkComboParams& config = Animations().parameters.singleTripleExplosion;
  const ExplosionForces forces = Forces::singleTripleFireworkExplosionForceData;
  const float fusion = config.fusionDelay;

  const Meeting meeting = Start(combo, config, kReason, "triple_combo");
  After(kPullShare * fusion, [=, this] { PullIn(meeting, forces); });
  ShowEffect(&EffectPool::GetSingleTripleComboFusionFor, meeting, fusion, config.fusionDuration);
  After(fusion + kPushDelay, [=, this] {
    PushOut(meeting, forces);
    Highlight(meeting);
  });
  After(fusion + kBlastDelay, [=, this] {
    // The duration counts from the blast here. It has to cover the 0.4 s of the sweep with its
    // delay, or the effect goes back to the pool while its circle is still growing.
    ShowAreaBlast(&EffectPool::GetSingleTripleComboExplosionFor, meeting, kSweep,
                  meeting.config->explosionDuration);
    UnlockFirstTileAfter(kUnlockAfterBlast, meeting);
  });
  LaunchMissiles(meeting, combo.hits, config.homingFireworkStartDelay);
  EndAt(config.animationTime + kEndMargin, combo, kReason);
  return config.animationTime;
}

// Two double fireworks give one cross, not two, and no missiles, so the first hit is the one that
// is used.
float FireworkCombos::PlayDoubleDoubleCombo(const FireworkCombo& combo) {
  constexpr auto kReason = "combo double double";
  const FireworkComboParams& config = Animations().parameters.doubleDoubleExplosion;
  const float fusion = config.fusionDelay;

  const Meeting meeting = Start(combo, config, kReason, "double_double_combo");
  ShowEffect(&EffectPool::GetSingleDoubleComboFusionFor, meeting, fusion, config.fusionDuration);
  ShowEffect(&EffectPool::GetDoubleDoubleComboExplosionFor, meeting, fusion,
             config.explosionDuration);
  After(config.doubleFireworkStartDelay, [this, meeting, hit = combo.hits.at(0)] {
    LaunchRocketCross(meeting, hit);
    Highlight(meeting);
  });
  EndAt(kRocketCrossSeconds, combo, kReason);
  return config.animationTime;
}

// The blast waits 0.1 s for the pull, so the missiles and the cross are put off by the same
// kPullSeconds. A change to one of these delays without the others would take the flights out of
// step with the blast.
float FireworkCombos::PlayDoubleTripleCombo(const FireworkCombo& combo) {
  constexpr auto kReason = "combo double triple";
  constexpr float kPullSeconds = 0.1f, kEndShare = 0.99f;
  // Reaches 0.38 * 4 = 1.52: the eight neighbours, whose diagonal ones begin at 0.88, but not the
  // next ring at 1.86.
  constexpr AreaSweep kSweep{.scale = 4, .seconds = 0.3f};
  const FireworkComboParams& config = Animations().parameters.doubleTripleExplosion;
  const ExplosionForces forces = Forces::tripleFireworkExplosionForceData;
  const float fusion = config.fusionDelay;

  const Meeting meeting = Start(combo, config, kReason, "double_double_combo");
  ShowEffect(&EffectPool::GetSingleDoubleComboFusionFor, meeting, fusion, config.fusionDuration);
  After(fusion, [=, this] { PullIn(meeting, forces); });
  After(fusion + kPullSeconds, [=, this] {
    PushOut(meeting, forces);
    // With a fusion delay of 0.4 s and an explosionDuration of 1.2 s, the effect shows for 0.8 s,
    // from 0.5 s to 1.3 s.
    ShowAreaBlast(&EffectPool::GetDoubleTripleComboExplosionFor, meeting, kSweep,
                  meeting.config->explosionDuration - fusion);
    Highlight(meeting);
  });
  LaunchMissiles(meeting, std::span(combo.hits).subspan(1),
                 config.homingFireworkStartDelay + kPullSeconds);
  After(config.doubleFireworkStartDelay + kPullSeconds,
        [this, meeting, hit = combo.hits.at(0)] { LaunchRocketCross(meeting, hit); });
  // Lets the board go shortly before the caller's wait is over: for an animationTime of 2 s, at
  // 1.98 s.
  EndAt(kEndShare * config.animationTime, combo, kReason);
  return config.animationTime;
}

// Takes fusionDelay as the moment of the blast and starts the fusion effect 0.26 s earlier: for
// 0.5 s, at 0.24 s. The inner timers count from the blast, so the push comes 0.1 s into a sweep
// that lasts 0.33 s.
float FireworkCombos::PlayTripleTripleCombo(const FireworkCombo& combo) {
  constexpr auto kReason = "combo triple triple";
  constexpr float kChargeSeconds = 0.26f, kHighlightDelay = 0.06f, kPushDelay = 0.1f;
  constexpr float kUnlockAfterBlast = 0.33f, kEndMargin = 0.06f;
  // Reaches 0.38 * 7.6 = 2.89, which takes in the corners of the second ring at 2.63 and stops
  // short of the third ring at 3.1.
  constexpr AreaSweep kSweep{.scale = 7.6f, .seconds = 0.33f};
  const FireworkComboParams& config = Animations().parameters.tripleTripleExplosion;
  const ExplosionForces forces = Forces::tripleTripleFireworkExplosionForceData;
  const float blast = config.fusionDelay;

  const Meeting meeting = Start(combo, config, kReason, "triple_combo");
  // This blast has no wind-up of its own, so the fusion comes before it.
  ShowEffect(&EffectPool::GetSingleTripleComboFusionFor, meeting, blast - kChargeSeconds,
             config.fusionDuration);
  After(blast, [=, this] {
    PullIn(meeting, forces);
    ShowAreaBlast(&EffectPool::GetTripleTripleComboExplosionFor, meeting, kSweep,
                  meeting.config->explosionDuration - blast);
    After(kHighlightDelay, [=, this] { Highlight(meeting); });
    After(kPushDelay, [=, this] { PushOut(meeting, forces); });
    UnlockFirstTileAfter(kUnlockAfterBlast, meeting);
  });
  LaunchMissiles(meeting, combo.hits, config.homingFireworkStartDelay);
  EndAt(config.animationTime + kEndMargin, combo, kReason);
  return config.animationTime;
}

// Ends both pushes before it reads the positions, as a running push would go on moving the views.
// Each call needs one EndAt with the same reason and the same tiles, or the counter stays raised
// and the tiles stay locked.
FireworkCombos::Meeting FireworkCombos::Start(const FireworkCombo& combo,
                                              const FireworkComboParams& config, const char* reason,
                                              const char* sound) {
  DropView& first = *combo.first;
  DropView& second = *combo.second;
  Animations().push.EndPush(first);
  Animations().push.EndPush(second);
  // Holds a pointer into Animations().parameters, not a copy, so the parameters must outlive the
  // combo's timers.
  const Meeting meeting{&config, second.GetNode().Position(), first.tileIndex, second.tileIndex};

  gsc.locks.IncreaseAnimationCounter(reason);
  Animations().LockTiles(combo.tileViews);
  Animations().swaps.ShowComboSwipeAnimation(meeting.position, first.GetNode().Position());
  Lift(first, kMovingOrder);
  Lift(second, kRestingOrder);
  Sounds().Play(sound);

  After(config.mergeDelay, [=, this] { Merge(combo, meeting); });
  After(config.swapAnimationDuration, [this] { Animations().swaps.HideComboSwipeAnimation(); });
  return meeting;
}

// Moves the touched view onto the other while it swells and shrinks back. Each of the two loops
// takes half the time: for 0.2 s the scale is 2 at 0.1 s and back at 0.2 s, as the move ends. The
// callback holds both views by Ref, because `combo` is a reference that may be gone by then.
void FireworkCombos::Merge(const FireworkCombo& combo, Meeting meeting) {
  const float seconds = meeting.config->mergeDuration;
  Node& moving = combo.first->GetNode();
  Tween(moving).Move(meeting.position, seconds);
  Tween(moving)
      .Scale(kMergePulseScale, seconds / 2)
      .Loops(2, LoopType::Yoyo)
      .OnComplete([this, first = combo.first, second = combo.second] {
        gsc.blasts.SendToPool(first.Get());
        gsc.blasts.SendToPool(second.Get());
      });
}

// The timer keeps `reason` as a bare pointer, so the text must outlive the wait, as a string
// literal does.
void FireworkCombos::EndAt(float moment, const FireworkCombo& combo, const char* reason) {
  After(moment, [=, this] {
    for (const Ref<DropView>& view : {combo.first, combo.second}) {
      // A view that is in use may carry another drop by now, and a reset would wipe that drop's
      // state.
      if (!view->IsInUse()) view->ResetPowerUp();
    }
    Animations().UnlockTiles(combo.tileViews);
    gsc.locks.DecreaseAnimationCounter(reason);
  });
}

// Both moments count from the call, and `until` has to lie after `from`. The effect is taken from
// the pool when it starts, so none is held during the wait.
void FireworkCombos::ShowEffect(EffectGetter get, Meeting meeting, float from, float until) {
  After(from,
        [=, this] { ReturnEffectAfter(*this, (Pool().*get)(meeting.position), until - from); });
}

// Unlike ShowEffect, this starts at once and takes a length. It must be at least sweep.delay +
// sweep.seconds, since the end of the sweep still switches off the effect's circle.
void FireworkCombos::ShowAreaBlast(EffectGetter get, Meeting meeting, AreaSweep sweep,
                                   float seconds) {
  TileAt(meeting.secondTile).SetLastLockTime();
  Node& explosion = (Pool().*get)(meeting.position);
  SweepArea(*this, explosion, sweep);
  ReturnEffectAfter(*this, explosion, seconds);
}

// Uses the same table as the push that follows, with the direction reversed, so one set of forces
// serves both.
void FireworkCombos::PullIn(Meeting meeting, ExplosionForces forces,
                            const DropViews& blastedDrops) {
  Animations().push.MakeExplosion(meeting.secondTile, forces, blastedDrops, /*reversed=*/true);
}

void FireworkCombos::PushOut(Meeting meeting, ExplosionForces forces) {
  Animations().push.MakeExplosion(meeting.secondTile, forces, {}, /*reversed=*/false,
                                  /*willShake=*/true);
}

// Copies the hits into the timer: a span doesn't own them, and the list it points into may be gone
// when the missiles leave.
void FireworkCombos::LaunchMissiles(Meeting meeting, std::span<const FireworkHit> hits,
                                    float moment) {
  After(moment, [this, meeting, hits = FireworkHits(hits.begin(), hits.end())] {
    Animations().flights.HomingVolley(meeting.position, meeting.config->missiles, hits,
                                      meeting.config->homingFireworkSpawnCycleDelay);
  });
}

// One hit is enough for the whole cross, as the horizontal flight takes none.
void FireworkCombos::LaunchRocketCross(Meeting meeting, FireworkHit hit) {
  const FireworkComboParams& config = *meeting.config;
  FireworkFlights& flights = Animations().flights;
  TileAt(meeting.secondTile).SetLastLockTime();
  flights.HorizontalFireWork(meeting.position, config.rightFireworkPosOffset,
                             config.leftFireworkPosOffset, meeting.secondTile);
  flights.VerticalFireWork(meeting.position, config.upFireworkPosOffset,
                           config.downFireworkPosOffset, hit, meeting.secondTile);
}

void FireworkCombos::Highlight(Meeting meeting) {
  Animations().HighlightSingleTileView(&TileAt(meeting.secondTile));
}

// Gives the touched firework's old cell a timer of its own, apart from EndAt, which unlocks the
// combo's whole list.
void FireworkCombos::UnlockFirstTileAfter(float seconds, Meeting meeting) {
  After(seconds, [=, this] { gsc.tileLocks.UnlockTile(meeting.firstTile); });
}

TileView& FireworkCombos::TileAt(int tileIndex) const { return *Board().tileViews.at(tileIndex); }

// Gives each drop its own timer and skips empty entries. The index is noted now and compared
// later: a drop noted on tile 12 that is on tile 20 by then is left alone.
void FireworkCombos::BlastDropsAt(float moment, const DropViews& drops, float destroySeconds) {
  for (const Ref<DropView>& drop : drops) {
    if (!drop) continue;
    After(moment, [=, this, tileIndex = drop->tileIndex] {
      // Another blast may have taken the drop meanwhile, and its view may be in use elsewhere.
      if (drop->IsInUse() && drop->tileIndex == tileIndex) BlastDrop(*drop, destroySeconds);
    });
  }
}

// The order of the cases matters: a locked drop is put back into the rules and the view registry
// instead of being blasted, even if it is a power-up or a colour drop. A power-up goes off only if
// it is blastable, and other kinds are left as they are.
void FireworkCombos::BlastDrop(DropView& drop, float destroySeconds) {
  if (drop.isLocked) {
    Rules().SetDropAs(drop.tileIndex, drop.dropType);
    Board().RegisterDropViewForTileIndex(drop.tileIndex, &drop);
  } else if (drop.IsPowerUp()) {
    if (drop.isBlastable) gsc.powerUps.OnPowerUpTriggered(drop, false);
  } else if (drop.IsColorDrop()) {
    BlastColorDrop(drop, destroySeconds);
  }
}

// Resin or ivy takes the blast in the drop's place, resin first if both are there. The method then
// returns, so neither the ice around nor the fading is reached.
void FireworkCombos::BlastColorDrop(DropView& drop, float destroySeconds) {
  if (drop.hasResin) return gsc.obstacles.CheckResin(&drop);
  if (Model().HasIvy(drop.tileIndex)) return gsc.obstacles.CheckIvy(drop.tileIndex);

  // Comes before the collector, so the ice around is checked even when the collector takes the
  // drop.
  gsc.obstacles.CheckIcesAround(drop.tileIndex);
  // A drop that the collector takes skips the fade and the return to the pool below.
  if (gsc.collectors.CheckOrangutanForDiscoDrop(&drop, /*clearData=*/true)) return;

  drop.DoFade(kFadeShare * destroySeconds, 0);
  Tween(drop.GetNode())
      .Scale(kBlastedDropScale, kShrinkShare * destroySeconds)
      .OnComplete([this, drop = Ref<DropView>(drop)] {
        // Its push is still running, and would drag the view's next drop back to this cell.
        Animations().push.EndPush(*drop);
        gsc.blasts.SendToPool(drop.Get());
      });
}

}  // namespace mv::BasicMatch3
