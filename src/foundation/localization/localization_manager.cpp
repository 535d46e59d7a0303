/*
 * Keeps the text table, font and materials of the player's language in step. The stored code and
 * the code in use are separate: a damaged save can hold a code that is unknown, and the game then
 * runs on the English default. A switch loads the table first, then stores the code, sets the
 * materials and posts the notification, so listeners find everything already changed.
 */
#include "foundation/localization/localization_manager.h"

#include "engine/content/content.h"
#include "engine/engine.h"
#include "engine/text/font_list.h"
#include "foundation/backend_link.h"
#include "foundation/localization/language_table.h"
#include "foundation/localization/text_styles.h"
#include "foundation/notification_center.h"
#include "platform/platform.h"

namespace mv {
namespace {

constexpr std::string_view kEnglish = "en";
constexpr std::string_view kNoKey = "KEY";

/// Where each script's shiny material is, by `Script`. Its normal one comes next.
constexpr std::array kShinyMaterialIndex{2, 4, 6, 0, 8};

/// Ideographs and hangul fill their em, so a full outline would run them together.
constexpr TextStyle ForDenseScript(TextStyle style) {
  style.outlineWidth *= 0.85f;
  return style;
}

// The rows stay in pairs, shiny then normal, at the places kShinyMaterialIndex names.
// Script::Chinese has the value 2, its entry there is 6, and rows 6 and 7 here are the Chinese
// pair.
constexpr ScriptMaterials kMaterials{
    ForDenseScript(TextStyles::kShinyTitle),
    ForDenseScript(TextStyles::kTitle),  // Korean
    ForDenseScript(TextStyles::kShinyTitle),
    ForDenseScript(TextStyles::kTitle),  // Japanese
    TextStyles::kShinyTitle,
    TextStyles::kTitle,  // Russian
    ForDenseScript(TextStyles::kShinyTitle),
    ForDenseScript(TextStyles::kTitle),  // Chinese
    TextStyles::kShinyTitle,
    TextStyles::kTitle,  // Latin
};

// Turns the device's code into the game's own: "ja" becomes "jp". A language that is not in the
// list becomes English.
std::string_view CodeForDevice() {
  const auto found =
      std::ranges::find(kLanguages, ThePlatform().systemLanguage, &Language::isoCode);
  return found == kLanguages.end() ? kEnglish : found->code;
}

bool HasTable(std::string_view lang) { return LanguageTable::Exists(TheContent(), lang); }

}  // namespace

// The font names stand in the order of Script, because FontOf uses its value as the index.
LocalizationManager::LocalizationManager()
    : fonts_{"japanese", "cyrillic", "chinese", "korean", "latin"}, materials_(kMaterials) {}

void LocalizationManager::OnCreate() {
  if (GetLanguage() == kNoLanguageYet) SetLanguage(CodeForDevice());
  // An unknown stored code is left as it is, and curLanguage_ keeps its default "en". A known code
  // without a table is replaced by English in the preference too.
  if (FindLanguage(GetLanguage())) {
    if (!HasTable(GetLanguage())) SetLanguage(kEnglish);
    curLanguage_ = GetLanguage();
  }
  LoadTable(curLanguage_);
  SetCurrentMaterials();
}

std::string LocalizationManager::GetString(std::string_view key) const {
  // Until a table is loaded, keys come back unchanged and nothing is logged.
  if (!table_) return std::string(key);
  const auto found = table_->stringDic.find(key);
  if (found != table_->stringDic.end()) return found->second;
  // A text component that no key has been given yet shows its placeholder.
  if (key != kNoKey) LogError("There is no text \"{}\" in {}", key, curLanguage_);
  return std::string(key);
}

bool LocalizationManager::HasString(std::string_view key) const {
  return table_ && table_->stringDic.contains(key);
}

std::string LocalizationManager::GetLanguage() const {
  return Prefs().GetString(kLanguagePreference, kNoLanguageYet);
}

bool LocalizationManager::IsLatin() const {
  const std::string stored = GetLanguage();
  const Language* language = FindLanguage(stored);
  // The marker for no choice yet counts as Latin; any other unknown code does not.
  return language ? language->script == Script::Latin : stored == kNoLanguageYet;
}

void LocalizationManager::ChangeLanguage(std::string_view lang) {
  const bool isKnown = FindLanguage(lang) != nullptr;
  // A known language whose table is absent is shown and stored as English. An unknown code loads
  // the English table but leaves the stored code, the fonts and curLanguage_ alone.
  const std::string shown(isKnown && HasTable(lang) ? lang : kEnglish);
  LoadTable(shown);
  if (isKnown) SetLanguageAndSave(shown);
}

void LocalizationManager::SetLanguage(std::string_view lang) {
  Prefs().SetString(kLanguagePreference, std::string(lang));
  ThePlatform().events->Record(EventChannel::CrashMetadata, "Language", lang);
}

void LocalizationManager::SetLanguageAndSave(std::string_view lang) {
  // Must come before SetCurrentMaterials, which works out the script from it.
  curLanguage_ = lang;
  SetLanguage(lang);
  SetCurrentMaterials();
  Backend().SyncRemoteToLocal();
  // Posted last, so that a listener which asks for the font or the code gets the new one.
  NotificationCenter::Instance().PostNotification(*this, NotificationType::LocalizationChanged);
}

void LocalizationManager::SetMatReferences(const ScriptFonts& fonts, const ScriptMaterials& mats) {
  fonts_ = fonts;
  materials_ = mats;
  SetCurrentMaterials();
}

// Has to run after each change of curLanguage_ or fonts_, since script_ and the engine's fallback
// font are derived from them.
void LocalizationManager::SetCurrentMaterials() {
  const Language* language = FindLanguage(curLanguage_);
  script_ = language ? language->script : Script::Latin;
  FontPreference& preference = TheEngine().Service<FontPreference>();
  preference.fallback = FontOf(script_);
  // A code that is none of ours shows the English table.
  preference.language = std::string(language ? language->isoCode : "en");
}

FontAndMaterial LocalizationManager::GetCurrentFont(bool getShiny) const {
  const int shiny = kShinyMaterialIndex[static_cast<int>(script_)];
  // The normal material sits right after the shiny one: for Korean, 0 is shiny and 1 is normal.
  return {FontOf(script_), materials_[getShiny ? shiny : shiny + 1]};
}

bool LocalizationManager::IsMatShiny(const TextStyle& mat) const {
  // Compares by value with the shiny row of every script, not just the present one, so a style
  // taken before a switch is still recognised.
  return std::ranges::any_of(kShinyMaterialIndex, [&](int i) { return materials_[i] == mat; });
}

bool LocalizationManager::IsScriptMaterial(const TextStyle& mat) const {
  return std::ranges::find(materials_, mat) != materials_.end();
}

const std::string& LocalizationManager::FontOf(Script script) const {
  return fonts_[static_cast<int>(script)];
}

void LocalizationManager::LoadTable(std::string_view lang) {
  table_ = TheContent().Get<LanguageTable>(lang);
}

std::string Localized(std::string_view key) {
  return LocalizationManager::Instance().GetString(key);
}

std::string Localized(std::string_view key, int amount) {
  return ReplaceAll(Localized(key), "{amount}", std::to_string(amount));
}

std::string ReplaceAll(std::string_view text, std::string_view find, std::string_view replacement) {
  std::string result;
  // An empty search string would match at the start forever, so the loop does not begin and the
  // text comes back unchanged.
  for (std::size_t at; !find.empty() && (at = text.find(find)) != text.npos;) {
    result.append(text.substr(0, at)).append(replacement);
    // Only the local view moves on. For "{amount} of {amount}" and 5, the result grows to "5" and
    // then "5 of 5", and the empty rest is appended at the end.
    text.remove_prefix(at + find.size());
  }
  return result.append(text);
}

}  // namespace mv
