// What all flights from an obstacle to a rat have in common: `gsc.obstacles.flights`. The damage is
// booked as the flight is aimed, and shown as it lands.
#pragma once

#include <string_view>

#include "battle/rat_damage.h"
#include "foundation/sorting_layers.h"
#include "obstacles/obstacle_rules.h"

namespace mv::BasicMatch3 {

/// A hit that has been booked and is still to land.
struct RatHit {
  int zone = kNoZone;
  /// In the world.
  Vec2 to{0, 0};
  int damage = 0;
  RatDamageType type = RatDamageType::None;
};

/// How a creature strikes and leaves the screen.
struct FlyBy {
  /// The flight's reason in `LockList::Popups`.
  const char* reason;
  const char* hitSound;
  /// It flies on to this multiple of the rat's place, as seen from the middle of the screen.
  float reach = 2.5f;
  float seconds = 1;
  float delay = 0;
  float turnSeconds = 1;
  /// The way its picture points, in degrees.
  float heading = 90;
};

class RatFlights : public ObstacleRules {
 public:
  /// Over the rats and their bars.
  static constexpr Sorting kFlyerSorting{Layer::HUD, 6};

  using ObstacleRules::ObstacleRules;

  /// A band of light and a wake of particles, behind the flyer.
  static void AddTrail(Node& tail, std::string_view wake, Color color);

  RatHit Aim(int damage, RatDamageType type) const;
  /// The same for a freed captive, which flies off the screen once the win is being celebrated.
  RatHit AimCaptive(int damage, RatDamageType type) const;

  /// Shows the hit on the rat, with a pooled `burst` for a second, and gives the point back.
  void Land(const RatHit& hit, Node& burst, std::string_view sound) const;
  /// Lands, then flies the pooled `flyer` on and gives it back. That ends the wait for
  /// `way.reason`, which the caller added at take-off.
  void LandAndFlyOn(Node& flyer, const RatHit& hit, Node& burst, const FlyBy& way) const;
};

}  // namespace mv::BasicMatch3
