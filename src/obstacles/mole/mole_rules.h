// How a mole is brought out, driven off, and sent after a rat.
#pragma once

#include "obstacles/idle_cycle.h"
#include "obstacles/rat_flights.h"

namespace mv::BasicMatch3 {

class MolePrefab;

class MoleRules : public ObstacleRules {
 public:
  explicit MoleRules(GameSceneController& controller);

  void CheckMole(int tileIndex);
  void CheckMolesAnimation();

 private:
  void DriveOff(MolePrefab& mole);
  void PlayMoleAnimation(const RatHit& hit);

  IdleCycle idle_{3.3333335f};
};

}  // namespace mv::BasicMatch3
