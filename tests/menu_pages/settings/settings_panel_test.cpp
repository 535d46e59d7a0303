// The older settings panel, which only the developers' preview scene opens.

#include "app/settings_panel_preview_scene.h"
#include "engine/anim/animator.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "foundation/screens/scene_names.h"
#include "menu_pages/settings/legacy/settings_panel_controller.h"
#include "support/game_fixture.h"

namespace mv {
namespace {

// Loads the preview scene by itself and drives its settings controller by direct method calls,
// with no taps. The fixture registers the scene before loading it, runs 0.2 seconds and keeps a
// reference to the controller, and the tests all start from that state. They then flip the
// switches, time the closing against the controller's own duration, and compare the button's
// picture with the sprite names the controller holds.
class SettingsPanel : public GameTest {
 protected:
  SettingsPanel() {
    TheWorld().RegisterScene(scenes::kSettingsPanelPreview, BuildSettingsPanelPreviewScene);
    TheWorld().LoadScene(scenes::kSettingsPanelPreview);
    RunFor(0.2f);
    panel = *TheWorld()
                 .FindScene(scenes::kSettingsPanelPreview)
                 ->GetInChildren<SettingsPanelController>();
  }
  Ref<SettingsPanelController> panel;
};

TEST_F(SettingsPanel, EachSwitchShowsItsOtherSideAndBackAgain) {
  const struct {
    void (SettingsPanelController::*toggle)();
    Ref<Node> SettingsPanelController::*on;
    Ref<Node> SettingsPanelController::*off;
  } cases[] = {
      {&SettingsPanelController::ToggleSoundFX, &SettingsPanelController::_soundFXOn,
       &SettingsPanelController::_soundFXOff},
      {&SettingsPanelController::ToggleBackgroundMusic,
       &SettingsPanelController::_backgroundMusicOn, &SettingsPanelController::_backgrounMusicOff},
  };
  // Each case pairs a toggle with the two nodes it swaps, so one body serves both switches. The
  // switch must start on, or the two flips would prove the opposite order.
  for (const auto& c : cases) {
    Node& on = *((*panel).*c.on);
    Node& off = *((*panel).*c.off);
    ASSERT_TRUE(on.IsActiveSelf());
    ((*panel).*c.toggle)();
    EXPECT_FALSE(on.IsActiveSelf());
    EXPECT_TRUE(off.IsActiveSelf());
    ((*panel).*c.toggle)();
    EXPECT_TRUE(on.IsActiveSelf());
    EXPECT_FALSE(off.IsActiveSelf());
  }
}

TEST_F(SettingsPanel, ClosingPlaysItsStateAndHidesThePanelOnlyOnceThatHasPlayed) {
  panel->CloseSettingsPanel();
  EXPECT_EQ(panel->animator->CurrentState(), "In Game Settings Close");
  // The panel's own closing time is bracketed: still active 0.05 seconds before it, gone 0.05
  // seconds after it.
  RunFor(panel->_closeAnimationTime - 0.05f);
  EXPECT_TRUE(panel->GetNode().IsActiveSelf());
  RunFor(0.1f);
  EXPECT_FALSE(panel->GetNode().IsActiveSelf());
  EXPECT_THAT(errors.Take(), testing::IsEmpty());
}

TEST_F(SettingsPanel, TheButtonWearsTheCloseOrTheOpenPicture) {
  Image& button = *panel->_settingsButtonImage;
  panel->SetSettingsButtonImageToOpen();
  EXPECT_EQ(button.picture, FindPicture(panel->_openSettingsSprite));
  panel->SetSettingsButtonImageToClose();
  EXPECT_EQ(button.picture, FindPicture(panel->_closeSettingsSprite));
}

}  // namespace
}  // namespace mv
