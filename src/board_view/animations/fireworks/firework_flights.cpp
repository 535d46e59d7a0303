/*
 * Launches pooled missiles and rockets, tweens them to their goals and puts them away.
 * HomingFireWork hands over to LandMissile and LaunchRocket to FlyRocket, and both ways end in
 * Retire. Each launch raises an animation counter: a missile lowers its counter a second after
 * landing, while a rocket's is kept under a name unique to its node. The hit travels by value in
 * the landing callback, so the class stores nothing about a flight.
 */
#include "board_view/animations/fireworks/firework_flights.h"

#include <fmt/core.h>

#include "battle/health_manager.h"
#include "battle/zone_position_manager.h"
#include "board_view/animations/board_animation_controller.h"
#include "board_view/animations/fireworks/blast_effects.h"
#include "board_view/animations/fireworks/projectiles.h"
#include "board_view/tile_view.h"
#include "engine/audio/sound_manager.h"
#include "hud/tutorial/tutorial_controller.h"
#include "play/animation_locks.h"
#include "play/board_camera.h"
#include "play/game_scene_controller.h"
#include "pool/effect_components.h"
#include "pool/pool_manager.h"

namespace mv::BasicMatch3 {
namespace {

constexpr EffectTemplate kTemplates[] = {
    {"fireworks/missile", BuildMissile},
    {"fireworks/missile_hit", BuildBurstOnRat},
    {"fireworks/rocket", BuildRocket},
};

constexpr char kMissileReason[] = "homing missile attack";
constexpr float kBurstSeconds = 1;

// Shares of a missile's `flyDuration`.
constexpr float kPathShare = 0.8f;
// With a `flyDuration` of 1 s the missile lands at 0.8 s. The hold on CatControl lasts 0.4 s, or 2
// s in a tutorial, which outlasts the burst as well.
constexpr float kHeroWaitShare = 0.4f;
constexpr float kTutorialHeroWaitShare = 2;

constexpr float kMissileScale = 2;
constexpr float kLookAhead = 0.01f;

constexpr float kRocketRange = 15;
/// For an upward rocket that has no rat to hit.
constexpr float kStraySpeedFactor = 1.8f;

constexpr Vec2 kUp{0, 1};
constexpr Vec2 kRight{1, 0};

// The tests run in order, so the limits on x of 2.5 and 4 count only below y = -2: (3, -3) bends
// by (1, 2), but (3, -1) has already taken (1, 1).
Vec2 FirstBend(Vec2 from) {
  if (from.y > 0 && from.x > 3.76f) return {0.8f, 1};
  if (from.y >= -2) return {1, 1};
  if (from.x < 2.5f) return {2, 2};
  return from.x < 4 ? Vec2{1, 2} : Vec2{1.32f, 0.66f};
}

}  // namespace

std::vector<Vec2> HomingPath(Vec2 from, Vec2 to) {
  const Vec2 bend = from + FirstBend(from);
  // The last leg rises to the target from its lower right. From (1, -1) to (3, 4) the points are
  // (1, -1), (2, 0), (4, 1.5) and (3, 4).
  if (from.y <= 0) return {from, bend, to + Vec2{to.x > 2 ? 1 : 2, -2.5f}, to};
  if (from.x <= 0) return {from, bend, to};
  // The third point is the middle between bend and target, moved by 0.7 both ways: from (1, 1) to
  // (3, 5) the bend is (2, 2) and the third point (3.2, 4.2).
  return {from, bend, (to + bend) / 2.f + Vec2{0.7f, 0.7f}, to};
}

FireworkFlights::FireworkFlights(GameSceneController& controller) : LevelPart(controller) {
  Pool().UseTemplates(kTemplates);
}

void FireworkFlights::HomingFireWork(Vec2 from, float launchAngle, FireworkHit hit) {
  const HomingFireworkParams& config = Animations().parameters.homingFirework;
  gsc.locks.IncreaseAnimationCounter(kMissileReason, LockList::Popups);

  const Ref<Node> missile = Pool().GetFireworkTrailFor();
  missile->SetPosition(from);
  missile->SetLocalScale(1);
  missile->SetRotation(launchAngle);
  Sounds().Play("single_firework_flying");

  const float heroWait =
      gsc.tutorialController->HasTutorial() ? kTutorialHeroWaitShare : kHeroWaitShare;
  gsc.locks.HoldFor(heroWait * config.flyDuration, "firework hits", LockList::CatControl);

  // Once all rats are dead the target is the only waypoint, so the missile takes no bends.
  Tween(*missile)
      .Path(gsc.hm.allRatsDead ? std::vector{hit.to} : HomingPath(from, hit.to),
            kPathShare * config.flyDuration)
      .Ease(config.moveCurve)
      .FaceAlongPath(kLookAhead)
      .OnComplete([this, missile, hit] { LandMissile(*missile, hit); });
  Tween(*missile).Scale(kMissileScale, config.flyDuration).Ease(config.scaleCurve);
}

// Fires the first launch and calls itself after `gap` with the rest, so three launches go at 0,
// `gap` and 2 * `gap`. `launches` must not be empty, and `hits` needs an entry for each launch, or
// at(0) throws. The span is copied without its elements, so they must outlive the volley.
void FireworkFlights::HomingVolley(Vec2 origin, std::span<const MissileLaunch> launches,
                                   FireworkHits hits, float gap) {
  HomingFireWork(origin + launches.front().launchPosOffset, launches.front().launchAngle,
                 hits.at(0));
  if (launches.size() == 1) return;
  hits.erase(hits.begin());
  After(gap, [=, this] { HomingVolley(origin, launches.subspan(1), hits, gap); });
}

void FireworkFlights::LandMissile(Node& missile, FireworkHit hit) {
  Retire(missile, TrailOfMissile(missile),
         Animations().parameters.homingFirework.trailDestroyDelay);
  // The rats take every missile for a triple firework's, whatever launched it.
  Animations().OnHitTarget(hit.zone, hit.damageAmount, RatDamageType::TripleFirework);
  ZonePositionManager::Instance().DecreaseHitCountForPosition(hit.zone, hit.to);
  BurstOnRat(hit.to);
  // The counter goes up once for each missile, so a volley holds Popups until its last burst is
  // over.
  After(kBurstSeconds,
        [this] { gsc.locks.DecreaseAnimationCounter(kMissileReason, LockList::Popups); });
}

void FireworkFlights::HorizontalFireWork(Vec2 origin, Vec2 rightOffset, Vec2 leftOffset,
                                         int tileIndex) {
  Node& right = LaunchRocket(origin + rightOffset, kRight, tileIndex);
  Node& left = LaunchRocket(origin + leftOffset, -kRight, tileIndex);
  FlyRocket(right, right.Position() + kRight * kRocketRange);
  FlyRocket(left, left.Position() - kRight * kRocketRange);
}

void FireworkFlights::VerticalFireWork(Vec2 origin, Vec2 upOffset, Vec2 downOffset, FireworkHit hit,
                                       int tileIndex) {
  Node& up = LaunchRocket(origin + upOffset, kUp, tileIndex);
  Node& down = LaunchRocket(origin + downOffset, -kUp, tileIndex);
  FlyRocket(down, down.Position() - kUp * kRocketRange);

  const bool hasRat = hit.zone != 0;
  // The rocket keeps its own x and so flies straight. Without a rat its height is measured from
  // the camera's place for zone 1, not from the rocket.
  const Vec2 goal{up.Position().x,
                  hasRat ? ZonePositionManager::Instance().GetRatHitVerticalPosition(hit.zone)
                         : gsc.camera.GetPositionByZone(1).y + kRocketRange};
  // Without a rat both counters drop right at launch. This must follow the two LaunchRocket calls,
  // which raise them.
  if (!hasRat) {
    gsc.locks.DecreaseAnimationCounter(up.name);
    gsc.locks.DecreaseAnimationCounter(down.name);
  }
  FlyRocket(up, goal, hasRat ? 1 : kStraySpeedFactor, [this, hit, hasRat, goal] {
    if (hasRat) ZonePositionManager::Instance().DecreaseHitCountForPosition(hit.zone, goal.y);
    Animations().OnHitTarget(hit.zone, hit.damageAmount, RatDamageType::DoubleFireworkVertical);
    BurstOnRat(goal);
  });
}

Node& FireworkFlights::LaunchRocket(Vec2 start, Vec2 direction, int tileIndex) {
  const bool isVertical = direction.x == 0;
  Node& rocket = Pool().GetDoubleFireworkTrailFor();
  rocket.Require<TileIndexComponent>().tileIndex = tileIndex;
  if (isVertical) rocket.Add<VerticalFireworkIndicator>();

  // The pool ends the wait of this name, whether the rocket lands or a cheese stops it.
  rocket.name = fmt::format("{} {} missile attack {}", kRocketTriggerName,
                            isVertical ? "vertical" : "horizontal", rocket.InstanceId());
  gsc.locks.IncreaseAnimationCounter(rocket.name);

  rocket.SetPosition(start);
  // The art points up, so an upward rocket needs no turn and a sideways one a quarter turn.
  BodyOfRocket(rocket).SetRotation(AngleOf(direction) - AngleOf(kUp));
  return rocket;
}

// The tween is given a speed, not a time: 15 units at a speed of 10 take 1.5 s. `onLanding` may be
// empty.
void FireworkFlights::FlyRocket(Node& rocket, Vec2 goal, float speedFactor, Callback onLanding) {
  const DoubleFireworkParams& config = Animations().parameters.doubleFirework;
  Tween(rocket)
      .Move(goal, config.fireworkSpeed * speedFactor)
      .SpeedBased()
      .Ease(config.moveCurve)
      .OnComplete([this, rocket = Ref<Node>(rocket), delay = config.trailDestroyDelay, onLanding] {
        Retire(*rocket, TrailOfRocket(*rocket), delay);
        if (onLanding) onLanding();
      });
}

void FireworkFlights::Retire(Node& projectile, Node& trail, float trailSeconds) {
  // Going back under its hidden owner clears the trail, and frees the owner for the next flight.
  After(trailSeconds, [trail = Ref<Node>(trail), owner = Ref<Node>(trail.Parent()),
                       offset = trail.LocalPosition()] {
    trail->SetParent(*owner);
    trail->SetLocalPosition(offset);
    trail->SetLocalRotation(0);
    trail->SetLocalScale(1);
  });
  // The trail must leave before its projectile is deactivated, or it would vanish with it. The
  // callback above has already noted the old parent and offset, which this call changes.
  trail.SetParent(Animations().GetNode());
  Pool().DeactivateAnimationObject(projectile);
}

void FireworkFlights::BurstOnRat(Vec2 at) {
  Sounds().Play("firework_hitting_rat");
  Node& burst = Pool().GetFireworkExplosionFor();
  burst.SetPosition(at);
  ReturnEffectAfter(*this, burst, kBurstSeconds);
}

}  // namespace mv::BasicMatch3
