// The fixed texts of a level and of its popups.
#pragma once

#include "foundation/localization/screens/screen_texts.h"

namespace mv {

class LanguageMatch3 : public Component {
 public:
  void OnStart() override;

  // `OnStart` reads these references once, so they have to be set before it runs; one set later
  // keeps whatever words it already had.
  Ref<Text> cantUseBoosterHere, freeBooster1, freeBooster2, freeBooster3, freeBooster4, moves,
      levels, dailyQuestTitle, dailyQuestTitle2, soloDoneQuest, heroDoneQuest, clanDoneQuest;
  // Holds references of its own, separate from those in the main menu's group of the same type.
  QuestUnlockTexts unlocksAtLevel;
};

class LanguageOutOfMoves : public Component {
 public:
  void OnStart() override;

  Ref<Text> outOfMoves, playOn;
};

class LanguageSettingsPopup : public Component {
 public:
  void OnStart() override;

  Ref<Text> ifYouQuitNow, quitButton, continueButton, quitSign;
};

class LanguageM3BoosterPopup : public Component {
 public:
  void OnStart() override;

  Ref<Text> bestValue;
};

// Only gives the shared group a start of its own, for the popup outside the main menu.
class LanguageFreeBoosterPopup : public Component {
 public:
  void OnStart() override;

  FreeBoosterTexts texts;
};

}  // namespace mv
