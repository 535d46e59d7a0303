// Buying an offer from its popup, against a real server: the server's grant pays it, the menu
// holds its loading popup while the grant waits for an unreachable server, and a store that fails
// says so.

#include <gmock/gmock.h>

#include "backend/online_game.h"
#include "backend/purchases/purchases.h"
#include "backend/store/test_store.h"
#include "engine/scene/world.h"
#include "engine/text/text.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/screens/popup_host.h"
#include "foundation/screens/scene_hand_over.h"
#include "foundation/screens/scene_names.h"
#include "shell/loading/loading_popup.h"
#include "shell/main_menu/events/main_menu_event_controller.h"
#include "shell/main_menu/main_menu_popup_controller.h"
#include "shell/main_menu/main_menu_scene.h"
#include "shell/main_menu/main_menu_scene_controller.h"
#include "support/menu_taps.h"
#include "support/no_timed_events.h"

namespace mv {
namespace {

using menu_taps::Shown;
using menu_taps::Tap;

class OfferPurchase : public OnlineGame {
 protected:
  OfferPurchase() {
    platform.store = std::make_unique<TestStore>();
    platform.settings.store = StoreSupply::Buys;
    TheWorld().RegisterScene(scenes::kMainMenu, BuildMainMenuScene);
    PlayerDataManager::Instance().SetPlayerLevel(40, false);
    StartUp();
    // The first return from a level: the adventurer pack opens.
    TheSceneHandOver().comesFromGameSceneFirstTime = 1;
    NoTimedEvents();
    TheWorld().LoadScene(scenes::kMainMenu);
    RunFor(3);  // until the menu takes taps
  }

  static int LocalGems() { return PlayerDataManager::Instance().GetGemCount(); }
  static bool LoadingShown() {
    const LoadingPopup* loading =
        TheWorld().FindScene(scenes::kMainMenu)->GetInChildren<LoadingPopup>();
    return loading && loading->GetNode().IsActiveInHierarchy();
  }
};

TEST_F(OfferPurchase, APackIsPaidByTheServerOnce) {
  ASSERT_NE(Shown("SpecialOfferPopup"), nullptr);
  const int before = LocalGems();
  Tap("SpecialOfferPopup/Pack2/Buy");
  TickUntil([&] { return LocalGems() == before + 950; }, "the grant");
  Settle();
  EXPECT_EQ(ServerGems(), before + 950);
  EXPECT_EQ(PlayerDataManager::Instance().GetBoosterDataByType(BoosterType::Disco)->count, 3);
  EXPECT_FALSE(LoadingShown());
  EXPECT_THAT(errors.Take(), ::testing::IsEmpty());
}

TEST_F(OfferPurchase, AnUnreachableServerHoldsTheMenuThenSaysTheGoodsWillCome) {
  network->withheldPath = api::FunctionPath("GrantPurchase");
  const int before = LocalGems();
  Tap("SpecialOfferPopup/Pack1/Buy");
  TickUntil([] { return Purchases::Instance().IsWaitingForServer(); }, "the store's sale");
  RunFor(0.5f);
  EXPECT_TRUE(LoadingShown());
  RunFor(MainMenuEventController::kBackendTimeoutSeconds);
  EXPECT_FALSE(LoadingShown());
  Node* notice = Shown("ShopNoConnectionPopup");
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(LocalGems(), before) << "nothing on the device alone";

  network->withheldPath.clear();
  network->SendWithheld();
  TickUntil([&] { return LocalGems() == before + 350; }, "the late grant");
  RunFor(0.5f);
  EXPECT_EQ(Shown("ShopNoConnectionPopup"), nullptr) << "the notice goes as the grant comes";
  Settle();
  EXPECT_EQ(ServerGems(), before + 350);
}

// The notice of a pack on its way gives the popup back to the player, whose second Buy must not
// sell a second pack of a one-time offer; the one grant then moves the queue on, once.
TEST_F(OfferPurchase, OnePackIsOnItsWayAtATimeAndItsGrantMovesTheQueueOnOnce) {
  ASSERT_NE(Shown("SpecialOfferPopup"), nullptr);
  PopupHost& host = *MainMenuSceneController::Current()->mmpcRef->host;
  int next = 0, after = 0;
  host.Enqueue(Scene(), [&] { ++next; });
  host.Enqueue(Scene(), [&] { ++after; });
  network->withheldPath = api::FunctionPath("GrantPurchase");
  const int before = LocalGems();
  Tap("SpecialOfferPopup/Pack1/Buy");
  TickUntil([] { return Purchases::Instance().IsWaitingForServer(); }, "the store's sale");
  RunFor(MainMenuEventController::kBackendTimeoutSeconds + 0.5f);
  Tap("ShopNoConnectionPopup/Ok");
  RunFor(1);
  Tap("SpecialOfferPopup/Pack2/Buy");
  RunFor(2);
  EXPECT_EQ(platform.store->Unacknowledged().size(), 1u) << "a second pack was sold";

  network->withheldPath.clear();
  network->SendWithheld();
  TickUntil([&] { return LocalGems() >= before + 350; }, "the late grant");
  menu_taps::PassRewardScreens();
  menu_taps::PassRewardScreens();
  RunFor(2);
  Settle();
  EXPECT_EQ(ServerGems(), before + 350);
  EXPECT_EQ(next, 1);
  EXPECT_EQ(after, 0);
  EXPECT_THAT(errors.Take(), ::testing::IsEmpty());
}

TEST_F(OfferPurchase, APackOnItsWayFromAnEarlierVisitSellsNoSecondOne) {
  MainMenuPopupController::EndOffersOfUnclaimedPurchases();
  network->withheldPath = api::FunctionPath("GrantPurchase");
  const int before = LocalGems();
  Tap("SpecialOfferPopup/Pack1/Buy");
  TickUntil([] { return Purchases::Instance().IsWaitingForServer(); }, "the store's sale");
  TheWorld().LoadScene(scenes::kMainMenu);
  RunFor(3);
  Tap("SpecialOfferPopup/Pack3/Buy");
  RunFor(2);
  EXPECT_EQ(platform.store->Unacknowledged().size(), 1u) << "a second pack was sold";
  network->withheldPath.clear();
  network->SendWithheld();
  TickUntil([&] { return LocalGems() >= before + 350; }, "the late grant");
  // The grant ended the offer under the open popup, which sells it no more.
  ASSERT_NE(Shown("SpecialOfferPopup"), nullptr);
  Tap("SpecialOfferPopup/Pack3/Buy");
  RunFor(2);
  Settle();
  EXPECT_EQ(ServerGems(), before + 350);
}

// Two offers' grants may come in the same moment, the popup of one of them closed already: the
// queue goes on once, for the popup that the grants close, whichever comes first.
TEST_F(OfferPurchase, TwoGrantsTogetherMoveTheQueueOnOnceInEitherOrder) {
  const std::array<MVPurchaseProducts, 2> pack{MVPurchaseProducts::AdventurerPack1,
                                               MVPurchaseProducts::CatDayOffer};
  const struct {
    const char* name;
    std::array<MVPurchaseProducts, 2> order;
  } cases[] = {{"the open popup's first", {pack[0], pack[1]}},
               {"the open popup's last", {pack[1], pack[0]}}};
  for (const auto& c : cases) {
    // The pack's popup opens again, as at the first return from a level.
    PlayfabProfile::Instance().SaveCustomParams(MainMenuEventController::kSoapParam, "0");
    Prefs().DeleteKey(MainMenuEventController::kSoapButtonKey);
    TheWorld().LoadScene(scenes::kMainMenu);
    RunFor(3);
    ASSERT_NE(Shown("SpecialOfferPopup"), nullptr) << c.name;
    MainMenuPopupController& popups = *MainMenuSceneController::Current()->mmpcRef;
    int next = 0, after = 0;
    popups.host->Enqueue(Scene(), [&] { ++next; });
    popups.host->Enqueue(Scene(), [&] { ++after; });
    for (const MVPurchaseProducts product : c.order) popups.ShowPurchaseSuccessPopup(product);
    menu_taps::PassRewardScreens();
    menu_taps::PassRewardScreens();
    RunFor(2);
    EXPECT_EQ(next, 1) << c.name;
    EXPECT_EQ(after, 0) << c.name;
  }
}

TEST_F(OfferPurchase, AFailedStoreSaysSoAndACancelSaysNothing) {
  const int before = LocalGems();
  platform.settings.store = StoreSupply::Cancels;
  Tap("SpecialOfferPopup/Pack3/Buy");
  RunFor(2);
  EXPECT_EQ(Shown("ShopNoConnectionPopup"), nullptr);
  platform.settings.store = StoreSupply::Fails;
  Tap("SpecialOfferPopup/Pack3/Buy");
  RunFor(2);
  ASSERT_NE(Shown("ShopNoConnectionPopup"), nullptr);
  EXPECT_EQ(LocalGems(), before);
  EXPECT_NE(Shown("SpecialOfferPopup"), nullptr) << "the offer stays open to try again";
}

// A late grant that the server refuses ends the purchase: its notice takes the place of the one
// that said the pack would come.
TEST_F(OfferPurchase, ARefusedLateGrantsNoticeTakesThePlaceOfTheOneThatSaidItWouldCome) {
  network->withheldPath = api::FunctionPath("GrantPurchase");
  Tap("SpecialOfferPopup/Pack1/Buy");
  TickUntil([] { return Purchases::Instance().IsWaitingForServer(); }, "the store's sale");
  RunFor(MainMenuEventController::kBackendTimeoutSeconds + 0.5f);
  ASSERT_THAT(menu_taps::NoticesShown(), ::testing::ElementsAre(Localized("offerPurchasePending")));
  network->withheldPath.clear();
  network->RefuseWithheld();
  TickUntil([] { return !Purchases::Instance().IsWaitingForServer(); }, "the refusal");
  RunFor(1);
  EXPECT_THAT(menu_taps::NoticesShown(), ::testing::ElementsAre(Localized("offerPurchaseFailed")));
}

}  // namespace
}  // namespace mv
