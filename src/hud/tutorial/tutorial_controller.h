// Walks the player through a level's tutorial steps, and says what the step on show allows.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace mv::BasicMatch3 {

class GameSceneController;

// TODO(hud): no step is ever shown.
class TutorialController : public Component {
 public:
  void Initialize(GameSceneController& /*gsc*/) {}
  /// Once the HUD has made its rats.
  void SetRats() {}

  /// Steps are left.
  bool HasTutorial() const { return false; }
  /// A step is showing.
  bool IsTutorialActive() const { return false; }
  /// True if the next step's moment had come.
  bool ShowCurrentTutorial() { return false; }
  void HideCurrentTutorial() {}
  void ShowNextArrow() {}
  void RemoveSteps() {}

  bool CanSwap() const { return true; }
  bool CanDoubleClick() const { return true; }
  bool IsPawBoosterActive() const { return false; }
  bool CanEnableBoosterButtons() const { return true; }
  bool CanEnableTouchHelper() const { return true; }
  int GetHighlightedBoosterButtonIndex() const { return -1; }
  bool IsValidIndex(int /*tileIndex*/) const { return true; }
  /// Null while no step confines the swap.
  const std::vector<int>* GetActiveTiles() const { return nullptr; }
};

}  // namespace mv::BasicMatch3
