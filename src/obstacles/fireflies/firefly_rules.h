// How fireflies are hit and set free. They are drops, in a bubble of up to three skins.
#pragma once

#include "obstacles/idle_cycle.h"
#include "obstacles/obstacle_rules.h"

namespace mv::BasicMatch3 {

class FireflyRules : public ObstacleRules {
 public:
  using ObstacleRules::ObstacleRules;

  void CheckFireflies(int tileIndex);
  /// Every tick.
  void CheckFirefliesAnimation();
  /// The level is that before the hit.
  void PlayFireflyExplosion(const DropView& drop, int dropLevel);
  /// Books the damage of each insect that a drop of this type holds, and sends it off.
  void ReleaseInsects(DropType type, int tileIndex);

 private:
  static constexpr float kIdlePeriod = 4.333333f;

  void Burst(DropView& drop);
  bool IsResting(const DropView& drop) const;

  IdleCycle idle_{kIdlePeriod};
};

}  // namespace mv::BasicMatch3
