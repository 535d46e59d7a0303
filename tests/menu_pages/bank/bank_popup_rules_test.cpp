// The bank popup's rules that need no screen: the unlimited lives a purchase shows, and how the
// popup hands back to the screen that placed it.

#include <gtest/gtest.h>

#include "menu_pages/bank/popup_bank.h"

namespace mv {
namespace {

// The lookup's result is dereferenced unchecked, so the suffix has to name a product in the
// catalogue.
std::string Id(std::string_view suffix) { return api::StoreIdOf(*api::ProductNamed(suffix)); }

// The minutes are the full length and the shown number is the same length in its unit: 6 with "h"
// is 6 * 60 = 360, while 30 with "m" stays 30.
TEST(PopupBankGift, ThePopupsTableDecidesWhatTheGiftShows) {
  const struct {
    const char* product;
    int shown;
    std::string_view unit;
    int minutes;
  } cases[] = {
      {"bundlepack1", 30, "m", 30},  {"gempack1", 30, "m", 30},     {"gempack2", 1, "h", 60},
      {"bundlepack5", 6, "h", 360},  {"bundlepack6", 12, "h", 720}, {"kitty1", 12, "h", 720},
      {"blackfriday", 12, "h", 720},
  };
  for (const auto& c : cases) {
    const PurchaseGift gift = GiftOfProduct(Id(c.product));
    EXPECT_EQ(gift.shown, c.shown) << c.product;
    EXPECT_EQ(gift.unit, c.unit) << c.product;
    EXPECT_EQ(gift.minutes, c.minutes) << c.product;
  }
  EXPECT_EQ(GiftOfProduct(Id("bundlepack1")).Text(), "30m");
  EXPECT_EQ(GiftOfProduct(Id("kitty2")).Text(), "12h");
}

// The purchase counts as bringing the booster only if the product contains the one being chosen.
// The first bundle holds Disco but no Triple, so the same product returns to the buy panel in one
// case and reports the booster in another. Gem packs return to the buy panel here.
TEST(PopupBankHandBack, OnTheLevelEnterPopupWhatWasBoughtDecidesWhereItReturns) {
  const struct {
    BoosterType choosing;
    const char* product;
    BankHandBack expected;
  } cases[] = {
      {BoosterType::Triple, "bundlepack1", BankHandBack::BackToBuyPanel},
      {BoosterType::Triple, "bundlepack3", BankHandBack::BoosterBrought},
      {BoosterType::Double, "bundlepack2", BankHandBack::BackToBuyPanel},
      {BoosterType::Double, "gempack6", BankHandBack::BackToBuyPanel},
      {BoosterType::Double, "bundlepack6", BankHandBack::BoosterBrought},
      {BoosterType::Disco, "bundlepack1", BankHandBack::BoosterBrought},
      {BoosterType::Disco, "gempack1", BankHandBack::BackToBuyPanel},
  };
  for (const auto& c : cases) {
    // A fresh owner for each case, so that no earlier choice carries over.
    PopupBankOwner owner;
    owner.pgbcRef.currentBuyBooster = c.choosing;
    EXPECT_EQ(HandBackAfterPurchase(ShopPopupType::BoosterMainMenu, Id(c.product), owner),
              c.expected)
        << ToString(c.choosing) << " " << c.product;
  }
}

// Having no moves left outranks everything else: neither the product, nor the gem button flag, nor
// the booster last offered changes the result. Both values of the flag are tried with each product
// in the catalogue.
TEST(PopupBankHandBack, InTheLevelNoMovesLeftEndsEveryPurchaseWithTheBankClosed) {
  for (const api::Product& product : api::kProducts) {
    for (const bool fromGem : {false, true}) {
      PopupBankOwner owner;
      owner.hpcRef.remainingMoves = 0;
      owner.hpcRef.isBankOpenedFromGem = fromGem;
      owner.hpcRef.lastBType = BoosterType::HammerLevel1;
      EXPECT_EQ(HandBackAfterPurchase(ShopPopupType::BoosterMatch3, api::StoreIdOf(product), owner),
                BankHandBack::LevelOutOfMoves)
          << product.suffix;
    }
  }
}

// The moves are left at the owner's default, so the out-of-moves result stays out of the way here.
// Opening from the gem button outranks the booster: the first and last cases differ in that flag
// alone, and only the first reports the booster as brought.
TEST(PopupBankHandBack, InTheLevelTheBoosterOnOfferDecidesWhetherTheHudComesBack) {
  const struct {
    BoosterType offered;
    bool fromGem;
    const char* product;
    BankHandBack expected;
  } cases[] = {
      {BoosterType::HammerLevel1, false, "bundlepack1", BankHandBack::LevelBoosterBrought},
      {BoosterType::Paw, false, "gempack3", BankHandBack::LevelBankClosed},
      {BoosterType::HammerLevel3, false, "bundlepack2", BankHandBack::LevelBankClosed},
      {BoosterType::HammerLevel2, false, "bundlepack4", BankHandBack::LevelBoosterBrought},
      {BoosterType::HammerLevel1, true, "bundlepack1", BankHandBack::LevelFromGemButton},
  };
  for (const auto& c : cases) {
    PopupBankOwner owner;
    owner.hpcRef.lastBType = c.offered;
    owner.hpcRef.isBankOpenedFromGem = c.fromGem;
    EXPECT_EQ(HandBackAfterPurchase(ShopPopupType::BoosterMatch3, Id(c.product), owner), c.expected)
        << ToString(c.offered) << " " << c.product;
  }
}

}  // namespace
}  // namespace mv
