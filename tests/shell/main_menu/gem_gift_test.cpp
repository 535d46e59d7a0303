// A gift of gems from the server, from the administrator's grant to the menu that announces it.

#include "backend/online_game.h"
#include "engine/scene/world.h"
#include "engine/text/text.h"
#include "foundation/screens/scene_names.h"
#include "shell/main_menu/main_menu_animation_controller.h"
#include "shell/main_menu/main_menu_scene.h"

namespace mv {
namespace {

class GemGift : public OnlineGame {
 protected:
  /// The start-up, then the menu on its own.
  Node* GiftShownAfterStartUp() {
    StartUp();
    TheWorld().RegisterScene(scenes::kMainMenu, BuildMainMenuScene);
    TheWorld().LoadScene(scenes::kMainMenu);
    RunFor(2);
    Node* gift = TheWorld().FindScene(scenes::kMainMenu)->Find("AdminGiftPopup");
    return gift && gift->IsActiveInHierarchy() ? gift : nullptr;
  }
};

TEST_F(GemGift, TwentyFiveGemsOnTheServerShowAsTwentyFiveOnce) {
  PlayerDataManager::Instance().SetPlayerLevel(12, false);  // a player with an account
  StartUp();
  const int before = PlayerDataManager::Instance().GetGemCount();
  ASSERT_EQ(server.Admin({"grant-gifts", PlayfabProfile::Instance().playfabID, "25"}), 0);

  Restart();
  Node* gift = GiftShownAfterStartUp();
  ASSERT_NE(gift, nullptr);
  EXPECT_EQ(gift->Find("Amount")->Require<Text>().PlainText(), "25");
  EXPECT_EQ(PlayerDataManager::Instance().GetGemCount(), before + 25);

  // Killed before the player collects it: the gems stay, and the gift is not announced again.
  Restart();
  EXPECT_EQ(GiftShownAfterStartUp(), nullptr);
  EXPECT_EQ(MainMenuAnimationController::GemGiftAmount(), 0);
  EXPECT_EQ(PlayerDataManager::Instance().GetGemCount(), before + 25);
  EXPECT_EQ(ServerGems(), before + 25);
}

TEST_F(GemGift, AGiftMovedBeforeTheStartUpCopiesTheReadCountsStaysInTheRecord) {
  PlayerDataManager::Instance().SetPlayerLevel(12, false);
  StartUp();
  const int before = PlayerDataManager::Instance().GetGemCount();
  ASSERT_EQ(server.Admin({"grant-gifts", PlayfabProfile::Instance().playfabID, "25"}), 0);

  Restart();
  PlayfabProfile& profile = PlayfabProfile::Instance();
  MVPlayfabAPI::Instance().StartLogin(true);
  TickUntil([&] { return Has(NotificationType::PlayfabLoginSuccess); });
  profile.Init();
  profile.GetPlayerLevelAndCards(true);
  profile.GetUserInventory(true);
  // The gift's answer comes first; the start-up copies the counts of its reads after it.
  TickUntil([&] {
    return Count(NotificationType::PlayfabInventorySuccess) == 2 && profile.gemGiftAmount > 0;
  });
  PlayerDataManager::Instance().SyncBoostersWithPlayfab(profile.boosterItems, profile.gemCount);
  EXPECT_EQ(PlayerDataManager::Instance().GetGemCount(), before + 25);
}

}  // namespace
}  // namespace mv
