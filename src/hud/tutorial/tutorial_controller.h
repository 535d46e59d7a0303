// Walks the player through a level's tutorial steps, and says what the step on show allows.
#pragma once

#include <vector>

#include "board/model/game_view_model.h"
#include "play/game_scene_controller.h"

namespace mv::BasicMatch3 {

// TODO(hud): no step is ever shown.
class TutorialController : public Component {
 public:
  void Initialize(GameSceneController& gsc) {
    hasSteps_ = !gsc.GetViewModel().levelData.tutorialSteps.empty();
  }
  /// Once the HUD has made its rats.
  void SetRats() {}

  /// Steps are left.
  bool HasTutorial() const { return hasSteps_; }
  /// A step is showing.
  bool IsTutorialActive() const { return false; }
  /// True if the next step's moment had come.
  bool ShowCurrentTutorial() { return false; }
  void HideCurrentTutorial() {}
  void ShowNextArrow() {}
  void RemoveSteps() { hasSteps_ = false; }

  bool CanSwap() const { return true; }
  bool CanDoubleClick() const { return true; }
  bool IsPawBoosterActive() const { return false; }
  bool CanEnableBoosterButtons() const { return true; }
  bool CanEnableTouchHelper() const { return true; }
  int GetHighlightedBoosterButtonIndex() const { return -1; }
  bool IsValidIndex(int /*tileIndex*/) const { return true; }
  /// Null while no step confines the swap.
  const std::vector<int>* GetActiveTiles() const { return nullptr; }

 private:
  bool hasSteps_ = false;
};

}  // namespace mv::BasicMatch3
