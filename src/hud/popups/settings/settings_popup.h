// The level's settings: a column of buttons that springs from the gear, and the question whether
// the player really means to quit.
#pragma once

#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/node.h"

namespace mv {
class Button;
class CanvasGroup;
class HudToggleButton;
class PleaPanel;
}  // namespace mv

namespace mv::BasicMatch3 {

class SettingsPopup : public Component {
 public:
  /// `settingsButtonPos` is in the world.
  void Show(Vec2 settingsButtonPos);
  /// Ends by destroying it.
  void Hide();
  void ShowQuitPopup();
  void ToggleSound();
  void ToggleMusic();

  void OnCreate() override;

  Ref<Button> closeButton;
  /// The question, and its two answers.
  Ref<PleaPanel> levelQuitPopup;
  Ref<Button> quitButton, continueButton;
  Delegate<> OnLevelQuitShown, OnLevelQuitHide;

 private:
  void BuildButtons();
  void BuildQuitPopup();
  void SpringOut();
  void SpinCloseButtonAway(float delay);
  void HideQuitPopup();

  Ref<CanvasGroup> buttonContainer_;
  std::vector<Ref<Node>> buttons_;
  Ref<HudToggleButton> musicButton_, soundButton_;
};

}  // namespace mv::BasicMatch3
