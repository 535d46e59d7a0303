// The tower's entry popup in the menu: its ways in lie inside the cream of its frame.

#include "backend/admost_manager.h"
#include "backend/online_game.h"
#include "backend/video/test_video.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "foundation/localization/languages.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/screens/scene_names.h"
#include "shell/main_menu/main_menu_scene.h"
#include "shell/main_menu/main_menu_scene_controller.h"
#include "support/menu_taps.h"
#include "support/no_timed_events.h"
#include "tower/fortune_tower_scene.h"

namespace mv {
namespace {

using menu_taps::Shown;
using menu_taps::Tap;

class TowerEntryPopup : public OnlineGame {
 protected:
  TowerEntryPopup() {
    NoTimedEvents();
    platform.settings.rewardedVideo = VideoSupply::Watched;
    PlayerDataManager::Instance().SetPlayerLevel(40, false);
    StartUp();
    TheWorld().RegisterScene(scenes::kMainMenu, BuildMainMenuScene);
    TheWorld().RegisterScene(scenes::kLevel, [](Node&) {});
    TheWorld().RegisterScene(scenes::kFortuneTower, BuildFortuneTowerScene);
    TheWorld().LoadScene(scenes::kMainMenu);
    AdmostManager::Instance().Initialize();
    RunInRealTime(3);
    RunFor(AdmostManager::kLoadDelaySeconds);
  }
};

// The popup's buttons lie inside the cream, clear of the rim, as in every other popup of the
// game, with the video entry offered and without it, in every language.
TEST_F(TowerEntryPopup, ItsButtonsLieInsideItsFrame) {
  Tap("FortuneTowerButton");
  RunFor(0.3f);
  TickUntil([] { return BackendClient::Instance().IsIdle(); }, "the server's answer");
  RunFor(1.5f);
  Node* popup = Shown("FortuneTowerPopup");
  ASSERT_NE(popup, nullptr);
  const auto world = [](const Node& node) { return node.Require<RectTransform>().WorldRect(); };
  const Rect cream = world(*popup->Find("Body"));
  for (const Language& language : kLanguages) {
    LocalizationManager::Instance().ChangeLanguage(language.code);
    RunFor(0.1f);
    for (const char* name : {"PlayWithGems", "PlayWithAds", "GemButton", "NextFreeEntry"}) {
      const Rect button = world(*popup->Find(name));
      EXPECT_TRUE(cream.Contains(button.min) && cream.Contains(button.max))
          << language.code << ": " << name << " reaches " << cream.min.y - button.min.y
          << " below the cream";
    }
  }
}

}  // namespace
}  // namespace mv
