/*
 * Writes the texts of the shop, its offers and the reward screens through `WriteTexts`. Three of
 * the components do so once, when they start; the purchase popup does so whenever it is enabled.
 */
#include "foundation/localization/screens/shop_texts.h"

namespace mv {

// The two `shopMainPack` texts reuse the keys of the first two packs, so a pack has the same name
// in both places.
void LanguageShop::OnStart() {
  WriteTexts({
      {textShop, "Match3_Shop_Title"},
      {moreOffers, "Main_Menu_Shop_MoreOffers"},
      {shopPack1, "Shop_Pack1"},
      {shopPack2, "Shop_Pack2"},
      {shopPack3, "Shop_Pack3"},
      {shopPack4, "Shop_Pack4"},
      {shopPack5, "Shop_Pack5"},
      {shopPack6, "Shop_Pack6"},
      {shopMainPack1, "Shop_Pack1"},
      {shopMainPack2, "Shop_Pack2"},
      {infLifePopupDesc, "UnlimitedLivesPopup_desc"},
      {infLifePopupSign, "UnlimitedLivesPopup_sign"},
      {infLifePopupClaim, "purchase_Success_Popup_Claim_Button"},
  });
}

void LanguageCatDayOffer::OnStart() {
  WriteTexts({
      {catDayTitle1, "catDayHappyMeow"},
      {catDayTitle11, "catDayHappyMeow"},
      {catDayTitle2, "catDayPack"},
      {off50, "catDay50Off"},
      {.text = hoursH, .key = "Hours_Short", .before = "1"},
  });
}

// Runs on each enabling, so a popup that is hidden and shown again takes up the language of that
// moment.
void LanguagePurchaseSuccess::OnEnable() {
  WriteTexts({
      {.text = titleCongrats, .key = "title_congrats", .nonLatin = "Congrats!"},
      {tapToContinue, "Tap_To_Continue"},
  });
}

void LanguageChestReward::OnStart() { texts.Write(); }

}  // namespace mv
