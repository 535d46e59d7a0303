// What the `Language...` components share. Each holds a screen's fixed texts and writes them once
// from their keys; unlike bound texts, they stay as they are when the language changes.
#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>

#include "engine/scene/component.h"

namespace mv {

class Text;

struct ScreenText {
  /// Left null by a screen that has no such text.
  Ref<Text> text;
  std::string_view key;
  /// Fills in "{amount}".
  std::optional<int> amount{};
  /// What an animated title says instead, in a language without Latin letters.
  std::string_view nonLatin{};
  std::string_view before{};
  std::string_view after{};
};

void WriteTexts(std::initializer_list<ScreenText> rows);

// Groups of texts that stand both in the main menu and on another screen.

struct FreeBoosterTexts {
  void Write() const;

  Ref<Text> sign, claim;
  Ref<Text> tripleInfo, discoInfo, doubleInfo, twoSingleInfo;
  Ref<Text> hammer1Info, hammer2Info, hammer3Info, gloveInfo;
  Ref<Text> extraMovesInfo, fullEnergyInfo;
};

struct ChestTexts {
  void Write() const;

  Ref<Text> reward, tapToOpen, tapToContinue;
};

struct QuestUnlockTexts {
  void Write() const;

  Ref<Text> solo, hero, clan;
};

}  // namespace mv
