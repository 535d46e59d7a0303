/*
 * Buys boosters through the popup that opens when one has run out, and follows the way into the
 * bank and back. Each test opens the offer with a chosen number of gems, then checks gems, stock
 * and visible popups once the animations are over.
 */
#include "hud/boosters/hud_bottom_bar.h"
#include "hud/popups/gems/bank_flow.h"
#include "popup_fixture.h"

namespace mv::BasicMatch3 {
namespace {

class BoosterPurchase : public PopupTest {
 protected:
  void Offer(BoosterType type, int gems) {
    PlayWithGems(gems);
    Player().SetBoosterCount(type, 0);
    const HudBottomBar& bar = *Level().hudController->bottomBar;
    // A button's index is one below the value of its booster type.
    Popups().ShowBuyBoosterPopup(type, *bar.GetBoosterButtonByIndex(int(type) - 1));
    session.Wait(1.5f);
  }
  static int Stock(BoosterType type) { return Player().GetBoosterDataByType(type)->count; }
};

TEST_F(BoosterPurchase, APackIsPaidForOnceAndSavedWithItsGems) {
  const struct {
    BoosterType type;
    const char* button;
    int price, amount;
  } cases[] = {
      {BoosterType::HammerLevel1, "Buy3", 190, 3},
      {BoosterType::HammerLevel3, "Buy18", 1190, 18},
      {BoosterType::Paw, "Buy9", 690, 9},
  };
  for (const auto& c : cases) {
    Offer(c.type, 3000);
    Tap(c.button);
    // Only the first of the three taps may buy. For the first case that leaves 3000 - 190 = 2810
    // gems and 3 hammers.
    Tap("Buy9");
    Choose(c.button);
    EXPECT_EQ(Settle(), Rest::PlayersTurn);
    EXPECT_TRUE(IsLogged("buy_booster"));

    // The level is quit and run again, so that the counts below come from what was saved.
    session.Quit();
    session.Running();
    EXPECT_EQ(Player().GetGemCount(), 3000 - c.price);
    EXPECT_EQ(Stock(c.type), c.amount);
  }
}

TEST_F(BoosterPurchase, TheExactPriceLeadsToTheBankAndBackToTheOffer) {
  Offer(BoosterType::HammerLevel1, 190);
  Choose("Buy3");
  WaitUntil([&] { return IsShown("Bank"); });
  // Until the bank has grown in.
  session.Wait(1.3f);
  Choose("CloseButton");
  EXPECT_EQ(Stock(BoosterType::HammerLevel1), 0);

  // This adds to the count: 190 + 1 = 191. One gem above the price is enough to buy, while the
  // price itself led to the bank.
  Player().SetGemCount(1, false);
  session.Wait(0.7f);
  EXPECT_EQ(TextOf("GemCount"), "191");
  Choose("Buy3");
  EXPECT_EQ(Player().GetGemCount(), 1);
}

TEST_F(BoosterPurchase, BuyingTheBoosterInTheBankLeadsBackToTheBoard) {
  Offer(BoosterType::Paw, 0);
  Tap("Buy3");
  WaitUntil([&] { return IsShown("Bank"); });
  // Nothing is granted here; the call alone has to clear away the bank, the fade and the offer
  // beneath.
  Popups().Flow<BankFlow>().HideBankAfterPurchase();
  session.Wait(3);
  EXPECT_EQ(Settle(), Rest::PlayersTurn);
  for (const char* gone : {"Bank", "imgFade", "BuyBoosterPopup"})
    EXPECT_FALSE(IsShown(gone)) << gone;
}

}  // namespace
}  // namespace mv::BasicMatch3
