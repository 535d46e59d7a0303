// The fixed texts of the shop, its offers and the screens that hand out rewards.
#pragma once

#include "foundation/localization/screens/screen_texts.h"

namespace mv {

class LanguageShop : public Component {
 public:
  void OnStart() override;

  Ref<Text> textShop, moreOffers, shopPack1, shopPack2, shopPack3, shopPack4, shopPack5, shopPack6,
      shopMainPack1, shopMainPack2, infLifePopupDesc, infLifePopupSign, infLifePopupClaim;
};

class LanguageCatDayOffer : public Component {
 public:
  void OnStart() override;

  Ref<Text> catDayTitle1, catDayTitle11, catDayTitle2, off50, hoursH;
};

class LanguagePurchaseSuccess : public Component {
 public:
  void OnEnable() override;

  Ref<Text> titleCongrats, tapToContinue;
};

class LanguageChestReward : public Component {
 public:
  void OnStart() override;

  ChestTexts texts;
};

}  // namespace mv
