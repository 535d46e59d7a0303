// The snow areas of a level: what they hide, and their melting once they are full.
#pragma once

#include "obstacles/collectors/collector_controller.h"

namespace mv::BasicMatch3 {

class CreatedSnowData;
class SnowCreator;

/// Switches the floor of a snowed tile, and what stands on it. Does nothing on other tiles.
void SetElementsVisibilityUnderSnow(BoardView& board, int tileIndex, bool isVisible);

class SnowController : public CollectorController {
 public:
  explicit SnowController(GameSceneController& controller);

  void Initialize();
  /// An area is full and has not begun to melt.
  bool IsWaitingForRemove() const;
  /// The same, or a sign has only just shaken.
  bool IsWaitingForRemoveEndGame() const;
  /// Melts the full areas whose drops have all landed and whose sign stands still.
  void TryToRemove();

 private:
  void CountForQuests() override;
  void Melt(CreatedSnowData& snow);
  void ReturnToPlay(CreatedSnowData& snow);

  /// Null in a level without snow.
  Ref<SnowCreator> creator_;
};

}  // namespace mv::BasicMatch3
