// The languages that the game speaks.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace mv {

/// In the order of `ScriptFonts`.
enum class Script { Japanese, Russian, Chinese, Korean, Latin };

/// The preference that holds the chosen language's code.
inline constexpr std::string_view kLanguagePreference = "cur_language";
/// Stands for the code while none is stored.
inline constexpr std::string_view kNoLanguageYet = "enFirstTime";

struct Language {
  /// As it is stored, and as its table is named.
  std::string_view code;
  /// As the device names it.
  std::string_view isoCode;
  Script script = Script::Latin;
};

inline constexpr std::array kLanguages{
    Language{"en", "en"},
    Language{"tr", "tr"},
    Language{"de", "de"},
    Language{"fr", "fr"},
    Language{"pt", "pt"},
    Language{"es", "es"},
    Language{"it", "it"},
    Language{"ru", "ru", Script::Russian},
    Language{"jp", "ja", Script::Japanese},
    Language{"kr", "ko", Script::Korean},
    Language{"ch", "zh", Script::Chinese},
};

/// Null for a code that is none of ours.
constexpr const Language* FindLanguage(std::string_view code) {
  const auto found = std::ranges::find(kLanguages, code, &Language::code);
  return found == kLanguages.end() ? nullptr : &*found;
}

}  // namespace mv
