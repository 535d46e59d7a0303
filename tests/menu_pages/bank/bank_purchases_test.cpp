// The bank's rows bought through the stand-in store against a real server: each row sells its own
// product, the reward screen and the gift follow the grant, and nothing is credited twice.

#include "backend/online_game.h"
#include "backend/purchases/purchases.h"
#include "backend/store/test_store.h"
#include "engine/text/text.h"
#include "engine/ui/builders.h"
#include "foundation/general_helper.h"
#include "foundation/player/lives_manager.h"
#include "foundation/screens/popup_host.h"
#include "foundation/widgets/buttons.h"
#include "menu_pages/bank/inf_life_popup_view.h"
#include "menu_pages/bank/mv_bank.h"
#include "menu_pages/bank/mv_purchase_success_screen.h"
#include "menu_pages/bank/shop_bundles.h"
#include "menu_pages/bank/shop_no_connection_popup.h"
#include "server/api/time_text.h"

namespace mv {
namespace {

// Pairs each booster with its index in a product's booster list and in kProductBoosterIds. Both
// use this order, so a wrong index would compare one booster's count with another's.
constexpr std::array<std::pair<BoosterType, int>, 7> kBoosterOrder{{
    {BoosterType::HammerLevel1, 0},
    {BoosterType::HammerLevel2, 1},
    {BoosterType::HammerLevel3, 2},
    {BoosterType::Paw, 3},
    {BoosterType::Disco, 4},
    {BoosterType::Triple, 5},
    {BoosterType::Double, 6},
}};

class BankPurchases : public OnlineGame {
 protected:
  // The store and the player's level are set before StartUp. The server's clock is then put on the
  // test clock, because unlimited lives are compared in minutes and two differing clocks would
  // shift them.
  BankPurchases() {
    platform.store = std::make_unique<TestStore>();
    platform.settings.store = StoreSupply::Buys;
    PlayerDataManager::Instance().SetPlayerLevel(5, false);
    StartUp();
    ServerCall("/v1/test/clock", {{"time", api::IsoUtc(platform.clock->UnixMilliseconds())}});
  }

  // Opens a bank on a canvas of its own and runs past its opening. layer_ then points to the
  // newest popup layer, and closed counts the times a bank has handed back.
  MVBank& Spawn() {
    Node& canvas = AddCanvas(Scene(), "Canvas").GetNode();
    layer_ = AddStretch(canvas, "Popups").GetNode();
    PopupHost::Of(*layer_).SetLayer(*layer_);
    MVBank& bank =
        MVBank::SpawnBank(*layer_, 0.5f, BankPlace::Match3, Scene(), [this] { ++closed; });
    RunFor(1.5f);
    return bank;
  }

  static int Gems() { return PlayerDataManager::Instance().GetGemCount(); }
  static int Booster(BoosterType type) {
    return PlayerDataManager::Instance().GetBoosterDataByType(type)->count;
  }
  // An end of 0 means no unlimited lives were ever set. Otherwise this is the time left, 60,000 ms
  // to the minute: an end 1,800,000 ms ahead gives 30, and one already past gives a negative
  // number.
  double UnlimitedMinutes() {
    const std::int64_t end = LivesManager::Instance().UnlimitedEndUnixMs();
    return end == 0 ? 0 : (end - platform.clock->UnixMilliseconds()) / 60'000.0;
  }
  // The reference is empty until the screen has been made, so it is tested first.
  static bool IsShown(const Ref<MVPurchaseSuccessScreen>& screen) {
    return screen && screen->GetNode().IsActiveInHierarchy();
  }

  Ref<Node> layer_;
  int closed = 0;
};

TEST_F(BankPurchases, EveryRowCreditsExactlyItsCatalogueRowAndShowsIt) {
  constexpr std::array<std::string_view, 12> kRows{
      "bundlepack1", "bundlepack2", "bundlepack3", "bundlepack4", "bundlepack5", "bundlepack6",
      "gempack1",    "gempack2",    "gempack3",    "gempack4",    "gempack5",    "gempack6"};
  // Purchases pile up on one player from row to row, so each row is judged by the difference from
  // the balances read just before it.
  for (std::size_t i = 0; i < kRows.size(); ++i) {
    MVBank& bank = Spawn();
    // The loop reads the extended list, so it is opened first.
    bank.MoreOffersClicked();
    RunFor(2);
    ShopBundlePrefab& row = *bank.bundles->bundlePrefabsExtended.at(i);
    const api::Product& product = *api::ProductNamed(kRows[i]);
    // Stops at a row that sells something else, since the sums below are taken from the product
    // expected at this place.
    ASSERT_EQ(row.Product().suffix, kRows[i]) << i;
    const int gems = Gems(), serverGems = ServerGems();
    std::array<int, 7> boosters{};
    for (const auto& [type, at] : kBoosterOrder) boosters[at] = Booster(type);
    const double minutes = UnlimitedMinutes();

    row.buyButton->Click();
    TickUntil([&] { return IsShown(bank.successScreen); }, "the reward screen");
    EXPECT_EQ(Gems() - gems, product.gems) << kRows[i];
    EXPECT_EQ(ServerGems() - serverGems, product.gems) << kRows[i];
    for (const auto& [type, at] : kBoosterOrder) {
      EXPECT_EQ(Booster(type) - boosters[at], product.boosters[at]) << kRows[i] << " " << at;
      // Here the totals are compared, not the gain, so the server and the game have to agree on
      // everything bought so far.
      EXPECT_EQ(ServerBooster(api::kProductBoosterIds[at]), Booster(type)) << kRows[i];
    }
    // The minutes run down while the purchase is under way, hence the tolerance of one minute.
    EXPECT_NEAR(UnlimitedMinutes() - minutes, product.unlimitedMinutes, 1) << kRows[i];
    EXPECT_TRUE(bank.IsBackKeyHeld()) << kRows[i];

    const double credited = UnlimitedMinutes();
    bank.successScreen->ButtonTapped();
    RunFor(0.5f);
    ASSERT_TRUE(bank.infLifePopup) << kRows[i] << ": every bank product brings minutes";
    EXPECT_EQ(bank.infLifeTimeText->GetText(), InfLifeTimeText(product.unlimitedMinutes));
    // Each earlier row has closed its bank once, so the count still equals i until this row's gift
    // is taken.
    EXPECT_EQ(closed, static_cast<int>(i)) << "the gift comes before the hand-back";
    bank.HideInfLifePopup();
    RunFor(0.5f);
    EXPECT_EQ(closed, static_cast<int>(i) + 1) << kRows[i];
    // About one second has passed since the minutes were read, roughly 0.02 of a minute, so 0.1
    // leaves room for the clock but not for a second grant.
    EXPECT_NEAR(UnlimitedMinutes(), credited, 0.1) << "the claim grants nothing more";
    // Waits until the closed bank is destroyed, so that the next row starts with no bank standing.
    RunFor(MVBank::kDestroySeconds + 0.5f);
    EXPECT_EQ(MVBank::SpawnedBank(), nullptr);
  }
}

TEST_F(BankPurchases, BundleOneSurvivesAReloginAndIsCreditedOnce) {
  MVBank& bank = Spawn();
  const int gems = Gems();
  bank.bundles->bundlePrefabsMain.at(0)->buyButton->Click();
  TickUntil([&] { return IsShown(bank.successScreen); }, "the reward screen");
  // Lets outstanding work finish before the restart, so that what follows tests the resume and not
  // an interrupted grant.
  Settle();
  Restart();
  // Resuming comes before the new start-up, which is where a purchase still held as open could be
  // granted a second time. Twice would show as 300 gems and two of each booster.
  Purchases::Instance().ResumeUnacknowledged();
  StartUp();
  EXPECT_EQ(Gems(), gems + 150);
  for (const BoosterType type : {BoosterType::HammerLevel1, BoosterType::Paw, BoosterType::Disco})
    EXPECT_EQ(Booster(type), 1) << ToString(type);
  EXPECT_NEAR(UnlimitedMinutes(), 30, 1);
}

TEST_F(BankPurchases, AFailedPurchaseGivesNothingAndOnlyAStoreFaultSaysSo) {
  const struct {
    StoreSupply supply;
    bool notice;
  } cases[] = {
      {StoreSupply::Cancels, false}, {StoreSupply::Fails, true}, {StoreSupply::Silent, true}};
  // One bank serves all the cases, so each also shows that the failure before it left the bank
  // able to sell.
  MVBank& bank = Spawn();
  const int gems = Gems();
  for (const auto& c : cases) {
    platform.settings.store = c.supply;
    bank.bundles->bundlePrefabsMain.at(2)->buyButton->Click();
    // Waits beyond the store's time limit, because a silent store is only known to have failed
    // once that has run out.
    RunFor(Purchases::kStoreWaitSeconds + 1);
    Settle();
    EXPECT_EQ(static_cast<bool>(bank.notice), c.notice) << NameOf(c.supply);
    EXPECT_FALSE(bank.successScreen) << NameOf(c.supply);
    EXPECT_FALSE(bank.IsBackKeyHeld()) << NameOf(c.supply);
    EXPECT_EQ(Gems(), gems) << NameOf(c.supply);
    EXPECT_EQ(ServerGems(), gems) << NameOf(c.supply);
    // The notice is closed so that the next case cannot mistake it for its own.
    if (bank.notice) bank.notice->HideSettingsPopup();
    RunFor(1);
  }
  platform.settings.store = StoreSupply::Buys;
  bank.bundles->bundlePrefabsMain.at(2)->buyButton->Click();
  TickUntil([&] { return IsShown(bank.successScreen); }, "the bank still sells");
  EXPECT_EQ(Gems(), gems + 100);
}

// A row tapped twice before the store has asked the player is one purchase; once the store has
// answered, cancelled or sold, the bank sells again.
TEST_F(BankPurchases, ASecondTapWhileTheStoreIsAskedBuysNothingMore) {
  MVBank& bank = Spawn();
  const int gems = Gems();
  ShopBundlePrefab& row = *bank.bundles->bundlePrefabsMain.at(0);
  platform.settings.store = StoreSupply::Cancels;
  row.buyButton->Click();
  // Short enough that the store has not answered yet when the second tap comes.
  RunFor(0.05f);
  row.buyButton->Click();
  RunFor(3);
  Settle();
  EXPECT_EQ(Gems(), gems) << "cancelled";

  // The same row is used again, so this part also proves that the cancelled purchase no longer
  // blocks a tap.
  platform.settings.store = StoreSupply::Buys;
  row.buyButton->Click();
  RunFor(0.05f);
  row.buyButton->Click();
  TickUntil([&] { return IsShown(bank.successScreen); }, "the reward screen");
  // A second sale would arrive after the first reward screen, so time is allowed for it before the
  // gems are counted: 150, not 300.
  RunFor(3);
  Settle();
  EXPECT_EQ(Gems(), gems + 150);
  EXPECT_EQ(ServerGems(), gems + 150);
}

TEST_F(BankPurchases, TheBackKeyStaysOffFromTheSaleUntilTheRewardScreenIsTapped) {
  MVBank& bank = Spawn();
  // Holds back the grant, which keeps the purchase between the store's sale and the server's
  // answer for as long as the test needs.
  network->withheldPath = api::FunctionPath("GrantPurchase");
  bank.bundles->bundlePrefabsMain.at(3)->buyButton->Click();
  TickUntil([&] { return Purchases::Instance().IsWaitingForServer(); }, "the store's sale");
  RunFor(1);
  const auto pressBack = [this] {
    GeneralHelper::Instance().BackButtonPressed();
    RunFor(1);
  };
  pressBack();
  EXPECT_EQ(closed, 0) << "while the server is asked";
  // The path is cleared before the held call is sent, so that nothing further is held back.
  network->withheldPath.clear();
  network->SendWithheld();
  TickUntil([&] { return IsShown(bank.successScreen); }, "the reward screen");
  // Pressed twice, so that a first press which merely loosened the hold would be caught by the
  // second.
  pressBack();
  pressBack();
  EXPECT_EQ(closed, 0) << "on the reward screen";
  EXPECT_TRUE(IsShown(bank.successScreen));

  bank.successScreen->ButtonTapped();
  RunFor(1);
  EXPECT_FALSE(bank.IsBackKeyHeld());
  pressBack();
  EXPECT_EQ(closed, 1) << "the key takes the gift again, and the bank hands back";
}

TEST_F(BankPurchases, AServerOutOfReachShowsTheSpinnerThenANoticeAndTheRewardWhenItAnswers) {
  MVBank& bank = Spawn();
  const int gems = Gems();
  network->withheldPath = api::FunctionPath("GrantPurchase");
  bank.bundles->bundlePrefabsMain.at(4)->buyButton->Click();
  TickUntil([&] { return Purchases::Instance().IsWaitingForServer(); }, "the store's sale");
  RunFor(1);
  EXPECT_TRUE(layer_->Find("LoadingPopup"));
  EXPECT_FALSE(bank.notice);
  // Together with the second already run this goes past the server wait, where the spinner gives
  // way to the notice.
  RunFor(MVBank::kServerWaitSeconds);
  EXPECT_FALSE(layer_->Find("LoadingPopup"));
  ASSERT_TRUE(bank.notice);
  EXPECT_EQ(Gems(), gems) << "nothing before the server's answer";

  network->withheldPath.clear();
  network->SendWithheld();
  TickUntil([&] { return IsShown(bank.successScreen); }, "the reward screen");
  EXPECT_EQ(Gems(), gems + 1200);
}

// The bank's screens linger a moment after its close: a grant that lands then comes to the bank no
// more, and goes the way of one whose screen is gone, so that the menu still hears of it.
TEST_F(BankPurchases, AGrantThatLandsJustAfterTheCloseGoesTheWayOfOneWhoseScreenIsGone) {
  int unclaimed = 0;
  Purchases::Instance().unclaimed.Add(Scene(), [&](const api::PurchaseGrant&) { ++unclaimed; });
  // Both moments fall after the hand-back and before the bank is destroyed, one early and one late
  // in that gap.
  for (const float landsAfter : {0.1f, 1.0f}) {
    closed = unclaimed = 0;
    // Held by reference because the bank is destroyed during the test. The reference turns empty
    // then, which the assertion below relies on.
    const Ref<MVBank> bank = Spawn();
    const int gems = Gems();
    network->withheldPath = api::FunctionPath("GrantPurchase");
    bank->bundles->bundlePrefabsMain.at(4)->buyButton->Click();
    TickUntil([&] { return Purchases::Instance().IsWaitingForServer(); }, "the store's sale");
    // The notice has to come up first, since closing it is what leads back to the bank's own close
    // button.
    RunFor(MVBank::kServerWaitSeconds + 0.5f);
    ASSERT_TRUE(bank->notice) << landsAfter;
    bank->notice->HideSettingsPopup();
    RunFor(1);
    bank->closeButton->Click();
    RunFor(landsAfter);
    ASSERT_EQ(closed, 1) << landsAfter;
    ASSERT_TRUE(bank) << landsAfter << ": the grant was to land before the bank is gone";

    network->withheldPath.clear();
    network->SendWithheld();
    TickUntil([&] { return Gems() == gems + 1200; }, "the late grant");
    // Runs past the bank's destruction before counting, so that a second report or a second
    // hand-back would have shown itself.
    RunFor(MVBank::kDestroySeconds + 1);
    EXPECT_EQ(unclaimed, 1) << landsAfter;
    EXPECT_EQ(closed, 1) << landsAfter;
  }
}

}  // namespace
}  // namespace mv
