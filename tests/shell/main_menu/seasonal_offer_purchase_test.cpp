// The seasonal offer bought from its popup, through the stand-in store and a real server.

#include <gmock/gmock.h>

#include "backend/online_game.h"
#include "backend/purchases/purchases.h"
#include "backend/store/test_store.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/screens/popup_host.h"
#include "foundation/screens/scene_hand_over.h"
#include "foundation/screens/scene_names.h"
#include "foundation/time/mv_time_manager.h"
#include "foundation/widgets/buttons.h"
#include "menu_pages/bank/mv_bank.h"
#include "shell/main_menu/events/halloween_symbol.h"
#include "shell/main_menu/main_menu_popup_controller.h"
#include "shell/main_menu/main_menu_scene.h"
#include "shell/main_menu/main_menu_scene_controller.h"
#include "shell/popups/halloween_offer_popup.h"
#include "support/menu_taps.h"
#include "support/no_timed_events.h"
#include "support/ui_fixture.h"

namespace mv {
namespace {

using Kind = InputEvent::Kind;

class SeasonalOfferPurchase : public OnlineGame {
 protected:
  SeasonalOfferPurchase() {
    platform.store = std::make_unique<TestStore>();
    platform.settings.store = StoreSupply::Buys;
    PlayerDataManager::Instance().SetPlayerLevel(27, false);
    StartUp();
  }

  /// The menu of a player back from a second level, with the offer switched on for five days more.
  MainMenuPopupController& Enter() {
    TheWorld().RegisterScene(scenes::kMainMenu, BuildMainMenuScene);
    TheWorld().RegisterScene(scenes::kLevel, [](Node&) {});
    PlayfabProfile::Instance().isBlackFridayOfferActive = 1;
    PlayfabProfile::Instance().seasonalOfferEnd =
        MVTimeManager::Instance().GetServerTime() + std::chrono::hours(5 * 24);
    TheSceneHandOver().comesFromGameSceneFirstTime = 2;
    // Only the offer waits in the queue.
    PlayfabProfile::Instance().gemGiftAmount = 0;
    NoTimedEvents();
    TheWorld().LoadScene(scenes::kMainMenu);
    RunInRealTime(3);
    return *MainMenuSceneController::Current()->mmpcRef;
  }

  static void PassRewardScreens() { menu_taps::PassRewardScreens(); }
  static Node* Find(std::string_view name) {
    const Node* scene = TheWorld().FindScene(scenes::kMainMenu);
    return scene ? scene->Find(name) : nullptr;
  }
  static bool PopupShown() {
    const Node* popup = Find("HalloweenPopup");
    return popup && popup->IsActiveInHierarchy();
  }
  static bool ButtonOn() {
    const Node* button = Find(HalloweenSymbol::kNodeName);
    return button && button->IsActiveSelf();
  }
  void TapBuy() {
    const Vec2 at = ScreenRect(*Find("HalloweenPopup")->Find("Buy")).Center();
    TheEngine().input.Push({Kind::PointerDown, at, {}});
    Tick();
    TheEngine().input.Push({Kind::PointerUp, at, {}});
    Tick();
  }
};

TEST_F(SeasonalOfferPurchase, BoughtFromTheQueueItMovesTheQueueOnOnceAndNeverComesBack) {
  MainMenuPopupController& popups = Enter();
  ASSERT_TRUE(ButtonOn());
  std::string open;
  for (const auto& child : popups.host->Layer()->Children())
    if (child->IsActiveSelf()) open += child->name + " ";
  ASSERT_TRUE(PopupShown()) << open;
  int first = 0, second = 0;
  popups.host->Enqueue(Scene(), [&] { ++first; });
  popups.host->Enqueue(Scene(), [&] { ++second; });
  const int gems = ServerGems();
  const int product = 5000;

  TapBuy();
  TapBuy();  // a second tap while the first is on its way buys nothing more
  TickUntil([] { return Prefs().GetInt(MainMenuPopupController::_currentSpecialOffer) == 1; },
            "the grant");
  PassRewardScreens();
  RunInRealTime(2);
  Settle();
  EXPECT_EQ(ServerGems(), gems + product);
  EXPECT_EQ(PlayerDataManager::Instance().GetGemCount(), gems + product);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  EXPECT_FALSE(PopupShown());
  EXPECT_FALSE(ButtonOn());

  Restart();
  StartUp();
  Enter();
  EXPECT_FALSE(ButtonOn());
  EXPECT_FALSE(PopupShown());
  EXPECT_THAT(errors.Take(), ::testing::IsEmpty());
}

// The notice of a pack on its way goes as the grant comes, so that the player's next tap is the
// reward screen's.
TEST_F(SeasonalOfferPurchase, TheNoticeOfAPackOnItsWayClosesAsItsGrantComes) {
  Enter();
  ASSERT_TRUE(PopupShown());
  network->withheldPath = api::FunctionPath("GrantPurchase");
  TapBuy();
  TickUntil([] { return Purchases::Instance().IsWaitingForServer(); }, "the store's sale");
  RunFor(HallowenOffer::kServerWaitSeconds + 0.5f);
  ASSERT_NE(menu_taps::Shown("ShopNoConnectionPopup"), nullptr);
  network->withheldPath.clear();
  network->SendWithheld();
  TickUntil([] { return Prefs().GetInt(MainMenuPopupController::_currentSpecialOffer) == 1; },
            "the late grant");
  RunFor(0.5f);
  EXPECT_EQ(menu_taps::Shown("ShopNoConnectionPopup"), nullptr);
}

// A pack whose grant is late is bought all the same: the popup of a later visit sells no second
// pack of the one-time offer.
TEST_F(SeasonalOfferPurchase, APackOnItsWayFromAnEarlierVisitSellsNoSecondOne) {
  MainMenuPopupController::EndOffersOfUnclaimedPurchases();
  Enter();
  ASSERT_TRUE(PopupShown());
  network->withheldPath = api::FunctionPath("GrantPurchase");
  TapBuy();
  TickUntil([] { return Purchases::Instance().IsWaitingForServer(); }, "the store's sale");
  Enter();
  ASSERT_TRUE(PopupShown());
  TapBuy();
  RunInRealTime(2);
  EXPECT_EQ(platform.store->Unacknowledged().size(), 1u) << "a second pack was sold";
  network->withheldPath.clear();
  network->SendWithheld();
  TickUntil([] { return Prefs().GetInt(MainMenuPopupController::_currentSpecialOffer) == 1; },
            "the late grant");
  // The grant ended the offer under the open popup, which sells it no more.
  const int gems = PlayerDataManager::Instance().GetGemCount();
  if (PopupShown()) TapBuy();
  RunInRealTime(2);
  Settle();
  EXPECT_EQ(ServerGems(), gems);
}

// The server's answer may come after the player has closed the popup, whose close moved the queue
// on already; the reward screen of that late grant leaves the queue where it is.
TEST_F(SeasonalOfferPurchase, AGrantAfterItsPopupWasClosedLeavesTheQueueWhereItIs) {
  MainMenuPopupController& popups = Enter();
  ASSERT_TRUE(PopupShown());
  int first = 0, second = 0;
  popups.host->Enqueue(Scene(), [&] { ++first; });
  popups.host->Enqueue(Scene(), [&] { ++second; });
  popups.HidHalloweenPopup();
  EXPECT_EQ(first, 1);

  popups.ShowPurchaseSuccessPopup(MVPurchaseProducts::BlackFriday);
  PassRewardScreens();
  RunInRealTime(2);
  EXPECT_EQ(second, 0) << "the queue moved on twice for one popup";
  EXPECT_FALSE(ButtonOn());
  EXPECT_EQ(Prefs().GetInt(MainMenuPopupController::_currentSpecialOffer), 1);
}

// A late grant that the server refuses ends the purchase: its notice takes the place of the one
// that said the pack would come.
TEST_F(SeasonalOfferPurchase, ARefusedLateGrantsNoticeTakesThePlaceOfTheOneThatSaidItWouldCome) {
  Enter();
  ASSERT_TRUE(PopupShown());
  network->withheldPath = api::FunctionPath("GrantPurchase");
  TapBuy();
  TickUntil([] { return Purchases::Instance().IsWaitingForServer(); }, "the store's sale");
  RunFor(HallowenOffer::kServerWaitSeconds + 0.5f);
  ASSERT_THAT(menu_taps::NoticesShown(),
              ::testing::ElementsAre(Localized("seasonalOffer_Waiting")));
  network->withheldPath.clear();
  network->RefuseWithheld();
  TickUntil([] { return !Purchases::Instance().IsWaitingForServer(); }, "the refusal");
  RunFor(1);
  EXPECT_THAT(menu_taps::NoticesShown(), ::testing::ElementsAre(Localized("seasonalOffer_Failed")));
}

}  // namespace
}  // namespace mv
