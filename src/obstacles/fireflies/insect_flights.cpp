/*
 * Flies freed insects from their tile to a rat and hands them to the shared rat flights for the
 * strike. The caller has aimed already, so both flights only carry the given hit to its end. Each
 * raises the popup counter as soon as it is called, before any delay. A firefly strikes on a timer
 * of its own, a butterfly when its move is complete.
 */
#include "obstacles/fireflies/insect_flights.h"

#include "engine/anim/animator.h"
#include "engine/audio/sound_manager.h"
#include "obstacles/fireflies/insect_looks.h"
#include "obstacles/obstacle_hits.h"
#include "play/animation_locks.h"
#include "play/game_scene_controller.h"
#include "pool/pool_manager.h"

namespace mv::BasicMatch3 {
namespace {

constexpr FlyBy kFirefly{.reason = "firefly attack", .hitSound = "bugs_hitting_rat2"};
constexpr float kFireflyGap = 0.01f;
constexpr float kBurstDelay = 0.083333336f;
// The move ends 0.083 + 1.133 = 1.217 s after the attack starts, about 0.067 s before the strike.
// A longer flight would need a later strike, since the two are timed apart.
constexpr float kFireflySeconds = 1.1333333f;
/// It hovers at the rat for a moment before it strikes.
constexpr float kFireflyStrikeDelay = 1.2833334f;

constexpr FlyBy kButterfly{.reason = "butterfly attack",
                           .hitSound = "bugs_hitting_rat2",
                           .reach = 1.4f,
                           .seconds = 0.6f,
                           .delay = 0.02f,
                           .turnSeconds = 0.2f,
                           .heading = 0};
constexpr float kButterflyDelay = 0.015f;
constexpr float kButterflySeconds = 0.8f;

}  // namespace

InsectFlights::InsectFlights(GameSceneController& controller) : ObstacleRules(controller) {
  // The pool needs these templates before either flight asks it for an insect.
  Pool().UseTemplates(InsectTemplates());
}

void InsectFlights::PlaySingleFireFlyAnimation(Vec2 from, const RatHit& hit, int delayIndex) {
  gsc.locks.IncreaseAnimationCounter(kFirefly.reason, LockList::Popups);
  const Ref<Node> firefly = Pool().GetSingleFireFlyFor();
  const bool isFirst = delayIndex == 0;
  firefly->SetPosition(from);
  firefly->SetRotation(0);
  firefly->Require<Animator>().Play(isFirst ? "Attack" : "Attack2");
  // The insects of one drop start 0.01 s apart, so the third waits 0.02 s. The position is set
  // above, because the attack reads it as its starting point.
  After(delayIndex * kFireflyGap, [=, this] { SingleFireFlyAttack(*firefly, hit, isFirst); });
}

void InsectFlights::SingleFireFlyAttack(Node& firefly, const RatHit& hit, bool isFirst) {
  const Vec2 from = firefly.Position();
  Sounds().Play("bug_flying");
  Tween(firefly).Move(hit.to, kFireflySeconds).Delay(kBurstDelay);
  // The heading is the angle at which the picture points when unrotated, so it is taken off the
  // angle of the path.
  Tween(firefly)
      .Rotate(AngleOf(hit.to - from) - kFirefly.heading, kFireflySeconds)
      .Ease(Ease::OutSine)
      .Delay(kBurstDelay);
  // One burst is enough for a bubble that several insects share. The start point is captured by
  // value, since the firefly is moving off by then, and the effect lasts 1.283 - 0.083 = 1.2 s, up
  // to the strike.
  if (isFirst) {
    After(kBurstDelay, [this, from] {
      PlayEffect(Pool().GetFireflyExplosionFor(1), from, kFireflyStrikeDelay - kBurstDelay);
    });
  }
  After(kFireflyStrikeDelay, [this, flyer = Ref(firefly), hit] {
    gsc.obstacles.flights.LandAndFlyOn(*flyer, hit, Pool().GetSingleFireflyExplosionFor(),
                                       kFirefly);
  });
}

void InsectFlights::PlayKamikazeButterflyAnimation(Vec2 from, const RatHit& hit) {
  gsc.locks.IncreaseAnimationCounter(kButterfly.reason, LockList::Popups);
  const Ref<Node> butterfly = Pool().GetButterflyFor();
  butterfly->SetPosition(from);
  // It starts facing up and turns to the rat within 0.2 s. Its heading is 0, so the angle of the
  // path needs no correction.
  butterfly->SetRotation(90);
  Sounds().Play("bug_flying");
  Tween(*butterfly).Rotate(AngleOf(hit.to - from), kButterfly.turnSeconds);
  Tween(*butterfly)
      .Move(hit.to, kButterflySeconds)
      .Ease(Ease::Linear)
      .Delay(kButterflyDelay)
      .OnComplete([=, this] {
        gsc.obstacles.flights.LandAndFlyOn(*butterfly, hit, Pool().GetButterflyExplosionFor(),
                                           kButterfly);
      });
}

}  // namespace mv::BasicMatch3
