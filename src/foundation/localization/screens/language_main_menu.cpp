/*
 * Writes the main menu's fixed texts from their keys, one group of rows for each part of the menu.
 * Everything passes through `Translate`, which `OnStart` calls and which can be called again to
 * rewrite all of it in the language of that moment. The groups do not depend on each other's
 * order; only the signal at the end has to stay last.
 */
#include "foundation/localization/screens/language_main_menu.h"

#include "foundation/localization/screens/tower_texts.h"

namespace mv {

void LanguageMainMenu::Translate() const {
  // The tower's component has no `OnStart`, so its texts wait for this call.
  if (lftRef) lftRef->Translate();
  freeBoosterPopup.Write();
  unlocksAtLevel.Write();
  chest.Write();
  TranslatePages();
  TranslateVideoPopups();
  TranslateSettings();
  TranslateProfile();
  TranslateHelpDesk();
  TranslateQuitPopup();
  // Comes after all the writing, so that listeners find the menu's own texts already in the new
  // language.
  translated.Emit();
}

// The "!" is joined to the looked-up words without a blank: "Free" would show as "Free!". The
// level's free booster labels use the same key without it.
void LanguageMainMenu::TranslatePages() const {
  WriteTexts({
      {.text = freeTextDailyGift, .key = "pre_Game_Booster_Panel_Booster1_Free", .after = "!"},
      {protectors, "protectors"},
      {elders, "elders"},
      {outlanders, "outlanders"},
      {inventoryBoosters, "boosters_Sign"},
      {inventoryStickers, "Inventory_Page_Stickers"},
  });
}

// Keys are handed to `Localized` exactly as spelt, so `laoding_Rewarded_Video` can only be respelt
// together with the stored texts.
void LanguageMainMenu::TranslateVideoPopups() const {
  WriteTexts({
      {loadingRewardedVideo, "laoding_Rewarded_Video"},
      {videoFailedSign, "video_Failed_Sign"},
      {videoTryAgain, "video_Try_Again"},
      {youNeedToWatchAll, "you_Need_TO_Watch_All"},
      {freeLifeAfterVideoDesc, "Free_Life_After_Video_Desc"},
  });
}

// Both connect buttons share one key, which the login scene uses as well; rewording it changes all
// three.
void LanguageMainMenu::TranslateSettings() const {
  WriteTexts({
      {settingsSign, "settings_Sign"},
      {settingsEditProfile, "Main_Menu_Settings_EditProfile"},
      {settingsHelpSupport, "Main_Menu_Settings_Help_Button"},
      {settingsLanguage, "language_Button"},
      {settingsRateUs, "Main_Menu_Settings_RateUs_Button"},
      {settingsFaceConnect, "life_Popup_FB_Connect"},
      {settingsGAConnect, "life_Popup_FB_Connect"},
      {settingsFacebookNoConn, "Button_NoConnection"},
      {communityTab, "Main_Menu_Settings_CommTab"},
      {communityFace, "Main_Menu_Settings_Comm_Face"},
      {communityInsta, "Main_Menu_Settings_Comm_Insta"},
      {communityTwit, "Main_Menu_Settings_Comm_Twit"},
      {communityYoutube, "Main_Menu_Settings_Comm_Youtube"},
      {communityWebsite, "Main_Menu_Settings_Comm_WebSite"},
  });
}

// The two popups share the keys of their name label and save button. The first one's sign also
// shares its key with the settings button `settingsEditProfile`.
void LanguageMainMenu::TranslateProfile() const {
  WriteTexts({
      {editProfileSign, "Main_Menu_Settings_EditProfile"},
      {editProfileDisplayName, "Main_Menu_Settings_Profile_DisplayName"},
      {editProfileSave, "Main_Menu_Save_Button"},
      {enterNameSign, "Main_Menu_Settings_Profile_EnterYourName"},
      {enterNameDisplayName, "Main_Menu_Settings_Profile_DisplayName"},
      {enterNameSave, "Main_Menu_Save_Button"},
  });
}

// Three keys are each written to two texts, such as `Support_Popup_Articles` to `articles` and
// `supportPopupArticles`, so these pairs always read alike.
void LanguageMainMenu::TranslateHelpDesk() const {
  WriteTexts({
      {articles, "Support_Popup_Articles"},
      {myTickets, "Support_Popup_MyTickets"},
      {createTicket, "Support_Popup_SendTicket"},
      {supportPopupSign, "Support_Popup_Sign"},
      {supportPopupArticles, "Support_Popup_Articles"},
      {supportPopupMyTickets, "Support_Popup_MyTickets"},
      {supportPopupSendTicket, "Support_Popup_SendTicket"},
  });
}

void LanguageMainMenu::TranslateQuitPopup() const {
  WriteTexts({
      {quitDesc, "Quit_Popup_Desc"},
      {quitSign, "Quit_Popup_Quit_Sign"},
      {quitYes, "Yes"},
      {quitNo, "No"},
  });
}

}  // namespace mv
