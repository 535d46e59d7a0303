// The bank popup's purchase, against a real server: the server pays the product with the popup's
// minutes of unlimited lives, the reward screen and the gift panel follow, and the popup hands
// back to its owner once.

#include "menu_pages/bank/popup_bank.h"

#include "backend/online_game.h"
#include "backend/purchases/purchases.h"
#include "backend/store/test_store.h"
#include "engine/engine.h"
#include "engine/text/text.h"
#include "engine/ui/builders.h"
#include "foundation/player/lives_manager.h"
#include "foundation/screens/popup_host.h"
#include "menu_pages/bank/purchase_succesful_screen.h"
#include "menu_pages/bank/shop_no_connection_popup.h"
#include "server/api/time_text.h"
#include "support/menu_taps.h"
#include "support/ui_fixture.h"

namespace mv {
namespace {

// Fixture for buying through a real PopupBank. The store and its setting are put in place before
// StartUp, and the player's level is set before the popup reads it. Open wires the owner's
// hand-backs to the counters below, so a test buys or closes first and then reads which hand-back
// came and how often.
class BankPopupBuying : public OnlineGame {
 protected:
  BankPopupBuying() {
    platform.store = std::make_unique<TestStore>();
    platform.settings.store = StoreSupply::Buys;
    PlayerDataManager::Instance().SetPlayerLevel(5, false);
    StartUp();
    // The server is given the platform clock's time. UnlimitedMinutes subtracts that same clock
    // from the end time the server granted, so the two must agree for the minutes to come out
    // right.
    ServerCall("/v1/test/clock", {{"time", api::IsoUtc(platform.clock->UnixMilliseconds())}});
  }

  // Builds the popup on a fresh canvas layer and wires its hand-backs before showing it. The run
  // of 1.5 seconds lets the opening finish, so that a tap or purchase afterwards meets a popup at
  // rest. The tower's callbacks are not wired here; tests that need them set their own.
  PopupBank& Open(ShopPopupType type) {
    Node& layer = AddStretch(AddCanvas(Scene(), "Canvas"), "Popups").GetNode();
    PopupHost::Of(layer).SetLayer(layer);
    PopupBank& bank = PopupBank::Build(layer, type);
    Node& owner = Scene();
    bank.owner.hpcRef.HideBankPopup.Set(owner, [this] { ++bankClosed; });
    bank.owner.hpcRef.RenderBoosterButtons.Set(owner, [this] { ++buttonsRedrawn; });
    bank.owner.hpcRef.HideBankAfterPurchase.Set(owner, [this] { ++hudBack; });
    bank.owner.pgbcRef.HideBank.Set(owner, [this] { ++backToBuyPanel; });
    bank.owner.pgbcRef.HideBankAfterPurchase.Set(owner, [this] { ++boosterBrought; });
    bank.Show();
    RunFor(1.5f);
    return bank;
  }

  /// Buys it, and taps through the reward screen to the gift panel.
  void BuyToTheGift(PopupBank& bank, std::string_view product) {
    bank.Buy(*api::ProductNamed(product));
    // pssRef is empty until the grant has brought the reward screen, so the wait follows the
    // server's answer and not a guessed time. The seven seconds after it are well past the 2.8 at
    // which a bundle pack's tap prompt comes.
    TickUntil([&] { return static_cast<bool>(bank.pssRef); }, "the reward screen");
    Settle();
    RunFor(7);
    bank.pssRef->ButtonTapped();
    RunFor(1);
  }

  // An end of 0 means no unlimited lives and gives 0 minutes. Otherwise the remaining milliseconds
  // are divided as a double, which keeps part minutes: an end 43,200,000 ms ahead gives 720.
  double UnlimitedMinutes() {
    const std::int64_t end = LivesManager::Instance().UnlimitedEndUnixMs();
    return end == 0 ? 0 : (end - platform.clock->UnixMilliseconds()) / 60'000.0;
  }

  /// A finger's tap, with the button's own press feedback.
  static void TapOn(Node& target) {
    // The centre is taken once, before the press, so the release lands on the same point even if
    // the button changes size under the finger. Each event gets a frame of its own, so the press
    // is handled before the release.
    const Vec2 at = ScreenRect(target).Center();
    TheEngine().input.Push({InputEvent::Kind::PointerDown, at, {}});
    Tick();
    TheEngine().input.Push({InputEvent::Kind::PointerUp, at, {}});
    Tick();
  }

  // The first three count calls through hpcRef, the level's side, and the last two count calls
  // through pgbcRef, the buy panel's side. A test that opens the popup twice must reset those it
  // compares.
  int bankClosed = 0, buttonsRedrawn = 0, hudBack = 0, backToBuyPanel = 0, boosterBrought = 0;
};

// The kitty and the other offers are never sold here, and the server refuses this table for them.
TEST_F(BankPopupBuying, BundlePackSixBringsTheServersTwelveHoursAndTheClaimNothingMore) {
  PopupBank& bank = Open(ShopPopupType::BoosterMainMenu);
  bank.owner.pgbcRef.currentBuyBooster = BoosterType::Triple;
  BuyToTheGift(bank, "bundlepack6");

  ASSERT_TRUE(bank.infLivePopup->IsActiveSelf());
  // Twelve hours is 720 minutes, which is checked on both sides of the claim: a claim that granted
  // the time again would show about 1440 below.
  EXPECT_EQ(bank.purchaseGiftInfLivesText->GetText(), "12h");
  EXPECT_NEAR(UnlimitedMinutes(), 720, 1) << "stored with the grant, before the claim";
  EXPECT_EQ(PlayerDataManager::Instance().GetGemCount(), ServerGems());

  bank.HideInfLifePopup();
  bank.HideInfLifePopup();
  RunFor(2);
  EXPECT_NEAR(UnlimitedMinutes(), 720, 1) << "the claim grants nothing more";
  // The sum accepts either way back to the buy panel but only one of them, so a second claim that
  // handed back again would make it 2.
  EXPECT_EQ(backToBuyPanel + boosterBrought, 1) << "a second claim tap does nothing";
}

TEST_F(BankPopupBuying, BundlePackThreeBringsTheTripleAndClosesTheBuyPanel) {
  PopupBank& bank = Open(ShopPopupType::BoosterMainMenu);
  // The booster the player was about to buy is the one this pack contains, so the hand-back is
  // HideBankAfterPurchase and not HideBank.
  bank.owner.pgbcRef.currentBuyBooster = BoosterType::Triple;
  BuyToTheGift(bank, "bundlepack3");
  EXPECT_EQ(bank.purchaseGiftInfLivesText->GetText(), "2h");
  bank.HideInfLifePopup();
  RunFor(2);
  EXPECT_EQ(boosterBrought, 1);
  EXPECT_EQ(backToBuyPanel, 0);
}

TEST_F(BankPopupBuying, InALevelWithNoMovesLeftThePurchaseEndsWithTheBankClosed) {
  PopupBank& bank = Open(ShopPopupType::BoosterMatch3);
  // Two conditions compete here: the pack brings the hammer last asked for, which would lead to
  // HideBankAfterPurchase, but with 0 moves left the purchase has to end in HideBankPopup.
  bank.owner.hpcRef.remainingMoves = 0;
  bank.owner.hpcRef.lastBType = BoosterType::HammerLevel1;
  BuyToTheGift(bank, "bundlepack1");
  EXPECT_EQ(bank.purchaseGiftInfLivesText->GetText(), "30m");
  bank.HideInfLifePopup();
  RunFor(1);
  EXPECT_EQ(bankClosed, 1);
  EXPECT_EQ(buttonsRedrawn, 1);
  EXPECT_EQ(hudBack, 0) << "the hammer came with it, but the moves ran out";
}

TEST_F(BankPopupBuying, TheCloseButtonsTapHandsBackToTheTowerOnce) {
  PopupBank& bank = Open(ShopPopupType::FortuneTowerMainMenu);
  int towerBack = 0;
  bank.owner.mmecRef.FortuneTowerBankClosed.Set(Scene(), [&towerBack] { ++towerBack; });
  Node& close = *bank.GetNode().Find("CloseButton");
  // The second tap falls while the popup is already closing and must not call the owner again. The
  // popup counts as closed only after the following run, when its node is inactive.
  TapOn(close);
  TapOn(close);
  RunFor(1.5f);
  EXPECT_EQ(towerBack, 1);
  EXPECT_FALSE(bank.GetNode().IsActiveInHierarchy());
}

// With the server out of reach the popup holds the player only until its notice: then its close
// button and the back key work, and the grant that lands later goes the way of a grant whose screen
// is gone, with no reward screen and no hand-back of its purchase over the owner's screen.
TEST_F(BankPopupBuying, AfterItsNoticeItClosesAndALateGrantHandsNothingBack) {
  // The two openers report a close through different callbacks, the tower's and the level's, so
  // the checks below add towerBack and bankClosed: 0 means still open and 1 means closed once.
  const struct {
    ShopPopupType type;
    bool byBackKey;
  } cases[] = {{ShopPopupType::FortuneTOwerScene, false}, {ShopPopupType::BoosterMatch3, true}};
  int unclaimed = 0;
  Purchases::Instance().unclaimed.Add(Scene(), [&](const api::PurchaseGrant&) { ++unclaimed; });
  for (const auto& c : cases) {
    const std::string name = c.byBackKey ? "the back key" : "the close button";
    bankClosed = hudBack = 0;
    PopupBank& opened = Open(c.type);
    // A Ref and not a plain reference, because the popup may be gone by the time the late grant
    // has landed; the checks at the end test it first.
    const Ref<PopupBank> bank = opened;
    int towerBack = 0;
    bank->owner.ftcRef.FortuneTowerBankClosed.Set(Scene(), [&towerBack] { ++towerBack; });
    // This arms the hand-back for a purchased hammer, so that hudBack staying 0 shows it was held
    // back and not merely without cause.
    bank->owner.hpcRef.lastBType = BoosterType::HammerLevel1;
    const auto close = [&] {
      if (c.byBackKey) {
        menu_taps::PressBack();
      } else {
        TapOn(*bank->GetNode().Find("CloseButton"));
      }
      RunFor(1);
    };
    // The grant request has to be held before Buy sends it. The store's sale then goes through
    // while the server's answer stays out, which is the state the popup waits in.
    network->withheldPath = api::FunctionPath("GrantPurchase");
    const int gems = PlayerDataManager::Instance().GetGemCount();
    bank->Buy(*api::ProductNamed("bundlepack3"));
    TickUntil([] { return Purchases::Instance().IsWaitingForServer(); }, "the store's sale");
    RunFor(1);
    // The first attempt to close comes under the spinner and must do nothing; the same gesture is
    // repeated once the notice has been dismissed, and then it must close the popup.
    close();
    EXPECT_EQ(towerBack + bankClosed, 0) << name << ": under the spinner";
    RunFor(PopupBank::kServerWaitSeconds);
    Node* notice = Scene().Find("ShopNoConnectionPopup");
    ASSERT_NE(notice, nullptr) << name;
    notice->Require<ShopNoConnectionPopup>().HideSettingsPopup();
    RunFor(1);
    close();
    EXPECT_EQ(towerBack + bankClosed, 1) << name;

    // Holding is switched off before the kept request is let go. The gems rising by 1200 show that
    // the grant reached the player although the popup had closed.
    network->withheldPath.clear();
    network->SendWithheld();
    TickUntil([&] { return PlayerDataManager::Instance().GetGemCount() == gems + 1200; },
              "the late grant");
    // Eight seconds leave time for a reward screen or a hand-back to turn up, if one were wrongly
    // started.
    RunFor(8);
    // The counter is shared by both cases, so it stands at 1 after the first and 2 after the
    // second.
    EXPECT_EQ(unclaimed, c.byBackKey ? 2 : 1) << name;
    EXPECT_FALSE(bank && bank->pssRef) << name << ": a reward screen over the owner's screen";
    EXPECT_EQ(towerBack + bankClosed, 1) << name;
    EXPECT_EQ(hudBack, 0) << name << ": the hammer's hand-back after the close";
    if (bank) bank->GetNode().Destroy();
    RunFor(0.1f);
  }
}

TEST_F(BankPopupBuying, AFailingStoreGivesNothingAndLeavesThePopupUsable) {
  PopupBank& bank = Open(ShopPopupType::BoosterMainMenu);
  const int gems = PlayerDataManager::Instance().GetGemCount();
  platform.settings.store = StoreSupply::Fails;
  bank.Buy(*api::ProductNamed("gempack1"));
  // Nothing appears that could be waited for, so a fixed time passes before the checks that no
  // reward screen and no gems came.
  RunFor(3);
  Settle();
  EXPECT_FALSE(bank.pssRef);
  EXPECT_EQ(PlayerDataManager::Instance().GetGemCount(), gems);

  platform.settings.store = StoreSupply::Buys;
  // The same popup buys again, which would fail if the refused sale had left it waiting or locked.
  bank.Buy(*api::ProductNamed("gempack1"));
  TickUntil([&] { return static_cast<bool>(bank.pssRef); }, "the reward screen");
  Settle();
  EXPECT_EQ(PlayerDataManager::Instance().GetGemCount(), gems + 100);
}

}  // namespace
}  // namespace mv
