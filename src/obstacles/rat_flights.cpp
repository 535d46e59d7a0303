/*
 * Aims attacks at the rats and shows them landing. Aim gets a zone and a position for the damage,
 * and the RatHit it returns carries what Land needs later. For each aimed hit, the count for its
 * position has to be lowered once, by Land or by the caller. LandAndFlyOn adds the exit of a
 * pooled flyer and ends its wait for popups.
 */
#include "obstacles/rat_flights.h"

#include "battle/health_manager.h"
#include "battle/zone_position_manager.h"
#include "board_view/animations/board_animation_controller.h"
#include "engine/core/random.h"
#include "engine/effects/ribbon.h"
#include "play/animation_locks.h"
#include "play/board_camera.h"
#include "play/game_scene_controller.h"
#include "play/turn_end.h"
#include "pool/pool_manager.h"

namespace mv::BasicMatch3 {
namespace {

constexpr float kBurstSeconds = 1;
/// From the middle of the screen, to the right or mirrored.
constexpr Vec2 kOffScreen{15, 10};

constexpr Sorting kTrailSorting{Layer::HUD, 5};
constexpr float kTrailSeconds = 0.3f;
constexpr float kTrailWidth = 0.55f;

}  // namespace

void RatFlights::AddTrail(Node& tail, std::string_view wake, Color color) {
  Trail& trail = tail.Add<Trail>(kTrailSeconds, kTrailWidth, "fx/beam");
  trail.sorting = kTrailSorting;
  trail.material.Edit().kind = Material::Kind::Additive;
  trail.headColor = color;
  trail.tailColor = color.WithAlpha(0);
  AddParticles(tail, wake, kTrailSorting.layer, kTrailSorting.order);
}

RatHit RatFlights::Aim(int damage, RatDamageType type) const {
  const ZonePositionData target = gsc.hm.GetZoneByDamage(damage, type);
  return {target.zone, target.position, damage, type};
}

RatHit RatFlights::AimCaptive(int damage, RatDamageType type) const {
  RatHit hit = Aim(damage, type);
  // The zone and the damage stay as booked. Only the goal changes: with the camera at (0, 0) and
  // side -1 it becomes (-15, 10).
  if (gsc.turnEnd.successScreenFirstTime) {
    const float side = RulesRandom().Range(0, 2) == 1 ? -1 : 1;
    hit.to = gsc.camera.GetCameraPosition() + kOffScreen * Vec2{side, 1};
  }
  return hit;
}

void RatFlights::Land(const RatHit& hit, Node& burst, std::string_view sound) const {
  PlayEffect(burst, hit.to, kBurstSeconds, sound);
  Animations().OnHitTarget(hit.zone, hit.damage, hit.type);
  ZonePositionManager::Instance().DecreaseHitCountForPosition(hit.zone, hit.to);
}

void RatFlights::LandAndFlyOn(Node& flyer, const RatHit& hit, Node& burst, const FlyBy& way) const {
  Land(hit, burst, way.hitSound);
  // A reach over 1 goes past the rat. From a camera at (0, 0), a rat at (2, 4) and a reach of 2.5
  // give (5, 10).
  const Vec2 exit = Lerp(gsc.camera.GetCameraPosition(), hit.to, way.reach);
  // A picture that points up has heading 90, so an exit straight up, at 90 degrees, needs no turn.
  Tween(flyer).Rotate(AngleOf(exit - hit.to) - way.heading, way.turnSeconds);
  Tween(flyer)
      .Move(exit, way.seconds)
      .Delay(way.delay)
      .Ease(Ease::Linear)
      .OnComplete([this, lent = Ref(flyer), reason = way.reason] {
        // The exit outlasts this call, so the callback holds its own reason and not the reference
        // to way.
        Pool().DeactivateAnimationObject(lent);
        gsc.locks.DecreaseAnimationCounter(reason, LockList::Popups);
      });
}

}  // namespace mv::BasicMatch3
