/*
 * Builds a panel with two on/off switches and closes it with an animation. A switch is a button
 * with an "On" and an "Off" child, one of them active, and a toggle swaps them without touching
 * any sound setting. The panel also changes the picture of an outside button, so the ref to that
 * button has to be set before either picture call.
 */
#include "menu_pages/settings/legacy/settings_panel_controller.h"

#include "engine/anim/animator.h"
#include "foundation/widgets/kit.h"

namespace mv {
namespace {

constexpr char kClips[] = "menu/settings_panel";
constexpr char kCloseState[] = "In Game Settings Close";
constexpr Place kPanel{Anchor::Center, {0, 0}, {560, 420}};
constexpr Vec2 kSwitchSize{170, 170};

/// Shows whichever side was hidden.
void Flip(Node& on, Node& off) {
  // Only `on` is read, so the two sides come out opposite whatever `off` was.
  const bool wasOn = on.IsActiveSelf();
  on.SetActive(!wasOn);
  off.SetActive(wasOn);
}

/// A round switch whose two sides are its child "On" and its child "Off".
MVButton& AddSwitch(Node& panel, std::string name, Vec2 at, const char* onIcon,
                    const char* offIcon) {
  MVButton& button = AddRoundButton(panel, std::move(name), ButtonColor::Blue, onIcon,
                                    {Anchor::Center, at, kSwitchSize});
  Node& icon = *button.GetNode().Find("Icon");
  // `Build` looks this side up by its new name.
  icon.name = "On";
  // Stretched over the whole button, so that while it shows, the blue face is hidden along with
  // the icon.
  Image& off = AddImage(button, "Off", "ui/round_grey", Place::Stretch());
  AddImage(off, "OffIcon", offIcon, Place::Stretch(38));
  off.GetNode().SetActive(false);
  return button;
}

}  // namespace

SettingsPanelController& SettingsPanelController::Build(Node& parent, Image& settingsButton) {
  Node& panel = AddPanel(parent, "SettingsPanel", "ui/popup_frame", kPanel).GetNode();
  auto& controller = panel.Add<SettingsPanelController>();
  controller.animator = panel.Add<Animator>(kClips);
  MVButton& sound = AddSwitch(panel, "SoundFX", {-120, 0}, "popups/sound_on", "popups/sound_off");
  controller._soundFXOn = sound.GetNode().Find("On");
  controller._soundFXOff = sound.GetNode().Find("Off");
  sound.onClick.Add(controller, [&controller] { controller.ToggleSoundFX(); });
  MVButton& music =
      AddSwitch(panel, "BackgroundMusic", {120, 0}, "popups/music_on", "popups/music_off");
  controller._backgroundMusicOn = music.GetNode().Find("On");
  controller._backgrounMusicOff = music.GetNode().Find("Off");
  music.onClick.Add(controller, [&controller] { controller.ToggleBackgroundMusic(); });
  // The ref comes first, as the next call changes the picture through it.
  controller.SetSettingsButtonImageRef(settingsButton);
  controller.SetSettingsButtonImageToClose();
  return controller;
}

void SettingsPanelController::ToggleSoundFX() { Flip(*_soundFXOn, *_soundFXOff); }

void SettingsPanelController::ToggleBackgroundMusic() {
  Flip(*_backgroundMusicOn, *_backgrounMusicOff);
}

void SettingsPanelController::SetSettingsButtonImageToClose() {
  _settingsButtonImage->SetPicture(_closeSettingsSprite);
}

void SettingsPanelController::SetSettingsButtonImageToOpen() {
  _settingsButtonImage->SetPicture(_openSettingsSprite);
}

void SettingsPanelController::SetSettingsButtonImageRef(Image& image) {
  _settingsButtonImage = image;
}

void SettingsPanelController::CloseSettingsPanel() {
  animator->Play(kCloseState);
  // The node has to stay active while the clip plays, so the hiding waits `_closeAnimationTime`,
  // 0.4 s unless changed. A longer clip would be cut short.
  After(_closeAnimationTime, [this] { GetNode().SetActive(false); });
}

}  // namespace mv
