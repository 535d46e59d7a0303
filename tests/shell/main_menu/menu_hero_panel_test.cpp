// The menu fills the level-enter popup's heroes from the level it leads to.

#include "engine/scene/world.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/screens/scene_names.h"
#include "level_entry/hero_selection_panel.h"
#include "level_entry/level_enter_popup.h"
#include "menu_pages/story/story_chapters.h"
#include "platform/platform.h"
#include "shell/main_menu/main_menu_animation_controller.h"
#include "shell/main_menu/main_menu_scene.h"
#include "shell/main_menu/main_menu_scene_controller.h"
#include "support/game_fixture.h"

namespace mv {
namespace {

class MenuHeroPanel : public GameTest {
 protected:
  MenuHeroPanel() {
    TheWorld().RegisterScene(scenes::kMainMenu, BuildMainMenuScene);
    TheWorld().RegisterScene(scenes::kLevel, [](Node&) {});
  }
};

// Level 21 opens the second chapter's chest, which holds the start-up queue, and with it the
// panel's own filling, until it is closed.
TEST_F(MenuHeroPanel, TheHeroesAreOnThePopupWhileTheQueueStillWaits) {
  PlayerDataManager& player = PlayerDataManager::Instance();
  player.ResetPrefs();
  Prefs().DeleteKey(ChapterChestKey(2));
  player.SetPlayerLevel(21, false);
  TheWorld().LoadScene(scenes::kMainMenu);
  RunFor(1);
  MainMenuSceneController* menu = MainMenuSceneController::Current();
  ASSERT_TRUE(menu && menu->levelEnterPopup);
  ASSERT_FALSE(menu->mmacRef->canInitHeroSelectionPanel);

  const HeroSelectionPanel& panel = *menu->levelEnterPopup->heroSelectionPanelRef;
  EXPECT_TRUE(panel.IsInitialized());
  EXPECT_EQ(panel.catGroupNum, 2) << "level 21 is the second clan's";
  EXPECT_EQ(panel.FrontCat(), CatType::Sphynx);
  EXPECT_EQ(player.GetSelectedCat().catType, CatType::Sphynx);
}

}  // namespace
}  // namespace mv
