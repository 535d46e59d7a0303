// What fireworks shoot: missiles that curve up to a rat, and pairs of rockets that sweep a row or a
// column. Neither breaks anything itself. The tiles report the rockets that enter them, and the
// rats' health was charged when the hit was chosen.
#pragma once

#include <span>
#include <vector>

#include "board_view/animations/animation_parameters.h"
#include "play/level_part.h"

namespace mv::BasicMatch3 {

/// The hit that one missile or rocket carries.
struct FireworkHit {
  /// Where a missile lands. A rocket flies straight up instead.
  Vec2 to{};
  /// 0 for no rat.
  int zone = 0;
  int damageAmount = 0;
};
using FireworkHits = std::vector<FireworkHit>;

/// The waypoints of a missile. It sets out up and to the right, less so near the screen's edge.
std::vector<Vec2> HomingPath(Vec2 from, Vec2 to);

class FireworkFlights : public LevelPart {
 public:
  explicit FireworkFlights(GameSceneController& controller);

  void HomingFireWork(Vec2 from, float launchAngle, FireworkHit hit);
  /// One missile for each launch, the first now and the others `gap` seconds apart.
  void HomingVolley(Vec2 origin, std::span<const MissileLaunch> launches, FireworkHits hits,
                    float gap);

  void HorizontalFireWork(Vec2 origin, Vec2 rightOffset, Vec2 leftOffset, int tileIndex);
  /// The upward rocket carries the hit.
  void VerticalFireWork(Vec2 origin, Vec2 upOffset, Vec2 downOffset, FireworkHit hit,
                        int tileIndex);

  /// Gives a projectile back to the pool, and leaves its trail to fade where it is.
  void Retire(Node& projectile, Node& trail, float trailSeconds);

 private:
  void LandMissile(Node& missile, FireworkHit hit);
  Node& LaunchRocket(Vec2 start, Vec2 direction, int tileIndex);
  void FlyRocket(Node& rocket, Vec2 goal, float speedFactor = 1, Callback onLanding = {});
  void BurstOnRat(Vec2 at);
};

}  // namespace mv::BasicMatch3
