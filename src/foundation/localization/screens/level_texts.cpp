/*
 * Fills in the texts of a level and its popups as each component starts. Most components pass
 * their own rows to `WriteTexts`; the quest unlock and free booster texts come from groups shared
 * with the main menu, so a change to those groups shows in both places.
 */
#include "foundation/localization/screens/level_texts.h"

namespace mv {

// The four free booster labels share one key, and the three finished quests another. Without Latin
// letters `dailyQuestTitle` shows the fixed words "Daily Quests", while `dailyQuestTitle2` shows
// its key's text in every language.
void LanguageMatch3::OnStart() {
  WriteTexts({
      {cantUseBoosterHere, "Match3_Cant_Use_Booster_Here"},
      {freeBooster1, "pre_Game_Booster_Panel_Booster1_Free"},
      {freeBooster2, "pre_Game_Booster_Panel_Booster1_Free"},
      {freeBooster3, "pre_Game_Booster_Panel_Booster1_Free"},
      {freeBooster4, "pre_Game_Booster_Panel_Booster1_Free"},
      {moves, "Match3_Moves"},
      {levels, "Match3_Level"},
      {.text = dailyQuestTitle, .key = "Match3_Summary_Daily_Quests", .nonLatin = "Daily Quests"},
      {dailyQuestTitle2, "Match3_Summary_Daily_Quests"},
      {soloDoneQuest, "Level_Summary_Next_Quest_Available_In"},
      {heroDoneQuest, "Level_Summary_Next_Quest_Available_In"},
      {clanDoneQuest, "Level_Summary_Next_Quest_Available_In"},
  });
  // The group supplies its own level numbers, so none are passed here.
  unlocksAtLevel.Write();
}

void LanguageOutOfMoves::OnStart() {
  WriteTexts({
      {outOfMoves, "Match3_Out_Of_Moves"},
      {playOn, "Match3_Out_Of_Moves_Play_On"},
  });
}

void LanguageSettingsPopup::OnStart() {
  WriteTexts({
      {ifYouQuitNow, "Match3_Settings_Popup_If_You_Quit"},
      {quitButton, "Match3_Settings_Popup_Quit"},
      {continueButton, "Match3_Settings_Popup_Continue"},
      {quitSign, "Match3_Settings_Popup_DontGiveUP"},
  });
}

void LanguageM3BoosterPopup::OnStart() {
  WriteTexts({
      {bestValue, "pre_Game_Buy_Booster_Popup_Best_Value"},
  });
}

void LanguageFreeBoosterPopup::OnStart() { texts.Write(); }

}  // namespace mv
