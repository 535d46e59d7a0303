// An older settings panel with a sound and a music switch of its own, which shows only which way
// each is set. No screen of the game opens it; the developers' preview scene shows it.
#pragma once

#include <string>

#include "engine/scene/node.h"

namespace mv {

class Animator;
class Image;

class SettingsPanelController : public Component {
 public:
  /// The panel, open, under `parent`; `settingsButton` is the button that it dresses.
  static SettingsPanelController& Build(Node& parent, Image& settingsButton);

  /// Each shows its switch's other side.
  void ToggleSoundFX();
  void ToggleBackgroundMusic();
  void SetSettingsButtonImageToClose();
  void SetSettingsButtonImageToOpen();
  void SetSettingsButtonImageRef(Image& image);
  /// Plays the closing and then hides the panel.
  void CloseSettingsPanel();

  Ref<Node> _soundFXOn, _soundFXOff, _backgroundMusicOn, _backgrounMusicOff;
  Ref<Image> _settingsButtonImage;
  std::string _closeSettingsSprite = "ui/cross";
  std::string _openSettingsSprite = "hud/gear";
  float _closeAnimationTime = 0.4f;
  Ref<Animator> animator;
};

}  // namespace mv
