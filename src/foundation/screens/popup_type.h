// The popups that a popup host builds on demand, by kind. The numbers are stored and sent.
#pragma once

namespace mv::MVPopup {

/// There is no 0.
enum class PopupType {
  AboutPopup = 1,
  ConnectionErrorRef = 2,
  EditProfilePopupRef = 3,
  EnterYourNamePopupRef = 4,
  FreeBoosterPopup = 5,
  InfLifePopup = 6,
  LanguagePopup = 7,
  LifePopup = 8,
  PurchaseFail = 9,
  QuitPopup = 10,
  RateUs2Popup = 11,
  RateUsPopup = 12,
  SupportPopup = 13,
  VideoTryPopup = 14,
  KittyBankPopup = 15,
  HalloweenPopup = 16,
  BlackFridayPopup = 17,
  BundleErrorPopup = 18,
  ComingSoonPopup = 19,
  BundleRequiredPopup = 20,

  // Popups that come with the menu's scene rather than from the spawner by number. Their numbers
  // are the host's alone: never stored, never sent.
  SettingsPopup = 101,
  DailyQuestPopup,
  CatInfoPopup,
  FacebookFriendsPopup,
  SpecialOfferAdventurerPackPopup,
  CatDayPopup,
  AcornTreeStartPopup,
  FortuneTowerPopup,
  FortuneTowerInfoPopup,
  AccountSelectPopup = 150,
  SocialLinkResultPopup,
};

}  // namespace mv::MVPopup
