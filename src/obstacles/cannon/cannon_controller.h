// The cannons of a level, as the turn's end and the rats' deaths see them.
#pragma once

#include "obstacles/collectors/collector_controller.h"

namespace mv::BasicMatch3 {

class CannonController : public CollectorController {
 public:
  explicit CannonController(GameSceneController& controller);

  void Initialize();
  /// One is full, and neither firing nor plugged.
  bool IsWaitingForAttack() const;
  void TryToThrowWaitingPowerUps();
  void TryToDisableCannonByZone(int zone);
  /// After the window has moved, each cannon stands under another rat.
  void UpdateTargetZones();
};

}  // namespace mv::BasicMatch3
