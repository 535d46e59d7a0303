// The orangutans of a level, as the turn's end sees them.
#pragma once

#include "obstacles/collectors/collector_controller.h"

namespace mv::BasicMatch3 {

class OrangutanController : public CollectorController {
 public:
  explicit OrangutanController(GameSceneController& controller);

  void Initialize();
  /// One is full or still throwing, and the board has a tile to throw to.
  bool IsWaitingForAttack() const;
  void TryToThrowWaitingPowerUps();

  void HideTexts();
  /// Fades in the counters of those in the present zone.
  void TryToShowTexts();

 private:
  void CountForQuests() override;
};

}  // namespace mv::BasicMatch3
