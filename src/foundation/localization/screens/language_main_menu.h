// The main menu's fixed texts. The language is chosen there, so they can be written again.
#pragma once

#include "engine/core/signal.h"
#include "foundation/localization/screens/screen_texts.h"

namespace mv {

class LanguageFortuneTower;

class LanguageMainMenu : public Component {
 public:
  void Translate() const;
  void OnStart() override { Translate(); }

  /// After each `Translate`, for the parts of the menu that word their own texts: the tab bar's
  /// `LanguageUpdated` listens. The settings popup's connection description is bound to its key,
  /// and follows the language by itself.
  Signal<> translated;

  Ref<LanguageFortuneTower> lftRef;
  FreeBoosterTexts freeBoosterPopup;
  QuestUnlockTexts unlocksAtLevel;
  ChestTexts chest;

  Ref<Text> freeTextDailyGift, protectors, elders, outlanders, inventoryBoosters, inventoryStickers;

  Ref<Text> loadingRewardedVideo, videoFailedSign, videoTryAgain, youNeedToWatchAll,
      freeLifeAfterVideoDesc;

  Ref<Text> settingsSign, settingsEditProfile, settingsHelpSupport, settingsLanguage,
      settingsRateUs, settingsFaceConnect, settingsGAConnect, settingsFacebookNoConn, communityTab,
      communityFace, communityInsta, communityTwit, communityYoutube, communityWebsite;

  Ref<Text> editProfileSign, editProfileDisplayName, editProfileSave, enterNameSign,
      enterNameDisplayName, enterNameSave;

  Ref<Text> articles, myTickets, createTicket, supportPopupSign, supportPopupArticles,
      supportPopupMyTickets, supportPopupSendTicket;

  Ref<Text> quitDesc, quitSign, quitYes, quitNo;

 private:
  void TranslatePages() const;
  void TranslateVideoPopups() const;
  void TranslateSettings() const;
  void TranslateProfile() const;
  void TranslateHelpDesk() const;
  void TranslateQuitPopup() const;
};

}  // namespace mv
