// The player's language: its texts by key, and the font and materials of its script.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/text/text_format.h"
#include "foundation/localization/languages.h"
#include "foundation/singleton.h"

namespace mv {

struct LanguageTable;

/// Names from content/fonts: Japanese, Russian, Chinese, Korean, Latin.
using ScriptFonts = std::array<std::string, 5>;
/// A shiny and then a normal one each for Korean, Japanese, Russian, Chinese and Latin.
using ScriptMaterials = std::array<TextStyle, 10>;

struct FontAndMaterial {
  std::string font;
  TextStyle material;
};

class LocalizationManager : public Singleton<LocalizationManager> {
 public:
  LocalizationManager();

  /// On the first run, takes the device's language.
  void OnCreate() override;

  /// A key that the table lacks stands for itself, and is logged as an error.
  std::string GetString(std::string_view key) const;
  /// For tables that run until a key is missing: asks without logging.
  bool HasString(std::string_view key) const;

  /// The stored code, which an old or damaged save may have set to anything.
  std::string GetLanguage() const;
  /// The code whose fonts are in use.
  const std::string& CurLanguage() const { return curLanguage_; }
  /// Goes by the stored language.
  bool IsLatin() const;

  /// Switches the texts, stores the choice and posts `LocalizationChanged`. An unknown code only
  /// switches the texts to English.
  void ChangeLanguage(std::string_view lang);
  /// Only stores the choice.
  void SetLanguage(std::string_view lang);
  /// All of `ChangeLanguage` but switching the texts.
  void SetLanguageAndSave(std::string_view lang);

  /// Replaces the game's own fonts and materials, which it starts with.
  void SetMatReferences(const ScriptFonts& fonts, const ScriptMaterials& mats);
  void SetCurrentMaterials();
  FontAndMaterial GetCurrentFont(bool getShiny) const;
  bool IsMatShiny(const TextStyle& mat) const;
  /// Whether it is one of the ten, and so has a counterpart in each script.
  bool IsScriptMaterial(const TextStyle& mat) const;
  const std::string& FontOf(Script script) const;

 private:
  void LoadTable(std::string_view lang);

  const LanguageTable* table_ = nullptr;
  std::string curLanguage_ = "en";
  Script script_ = Script::Latin;
  ScriptFonts fonts_;
  ScriptMaterials materials_;
};

/// The text of `key` in the player's language.
std::string Localized(std::string_view key);
/// The same, with its "{amount}" filled in.
std::string Localized(std::string_view key, int amount);

/// `text` with every `find` replaced. What is put in is not searched again.
std::string ReplaceAll(std::string_view text, std::string_view find, std::string_view replacement);

}  // namespace mv
