/*
 * Turns rows of references and keys into words on screen. Each group's `Write` builds its rows
 * afresh and passes them to `WriteTexts`, which asks once for the language's script and then takes
 * the rows in order. Nothing is remembered between calls, so a later change of language needs
 * another call.
 */
#include "foundation/localization/screens/screen_texts.h"

#include "engine/text/text.h"
#include "foundation/localization/localization_manager.h"

namespace mv {

void WriteTexts(std::initializer_list<ScreenText> rows) {
  const bool isLatin = LocalizationManager::Instance().IsLatin();
  for (const ScreenText& row : rows) {
    if (!row.text) continue;
    std::string words = row.amount ? Localized(row.key, *row.amount) : Localized(row.key);
    // Replaces the looked-up words entirely, any filled-in amount included, but not `before` and
    // `after`.
    if (!isLatin && !row.nonLatin.empty()) words = row.nonLatin;
    // The parts are joined without blanks: `before` "1" and the words "h" give "1h".
    row.text->SetText(fmt::format("{}{}{}", row.before, words, row.after));
  }
}

void FreeBoosterTexts::Write() const {
  WriteTexts({
      {sign, "free_Booster_Popup_Sign"},
      {claim, "free_Booster_Popup_Claim_Button"},
      {tripleInfo, "free_Booster_Popup_Triple_Info"},
      {discoInfo, "free_Booster_Popup_Disco_Info"},
      {doubleInfo, "free_Booster_Popup_Double_Info"},
      {twoSingleInfo, "free_Booster_Popup2_Single_Info"},
      {hammer1Info, "free_Booster_Popup_Hammer1_Info"},
      {hammer2Info, "free_Booster_Popup_Hammer2_Info"},
      {hammer3Info, "free_Booster_Popup_Hammer3_Info"},
      {gloveInfo, "free_Booster_Popup_Glove_Info"},
      {extraMovesInfo, "free_Booster_Popup_Extra_Moves_Info"},
      {fullEnergyInfo, "free_Booster_Popup_Full_Energy_Info"},
  });
}

void ChestTexts::Write() const {
  WriteTexts({
      {.text = reward, .key = "reward", .nonLatin = "REWARD!"},
      {tapToOpen, "tap_To_Open"},
      {tapToContinue, "Tap_To_Continue"},
  });
}

// The levels are fixed in these rows: "{amount}" in the `solo` text becomes 11. If quests come to
// unlock at other levels, these numbers must be changed as well.
void QuestUnlockTexts::Write() const {
  WriteTexts({
      {.text = solo, .key = "solo_Unlocks_At_level", .amount = 11},
      {.text = hero, .key = "hero_Unlocks_At_level", .amount = 21},
      {.text = clan, .key = "clan_Unlocks_At_level", .amount = 31},
  });
}

}  // namespace mv
