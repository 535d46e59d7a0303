/*
 * Keeps the text on its node in step with the language. The key, prefix, appended part and one
 * replacement are stored separately, and `Refresh` builds the whole string from them anew, so
 * nothing is ever patched into words already shown. Creation, a change of language and, by
 * default, `SetKey` lead to `Refresh`; the two `SetEditing...` methods only store.
 */
#include "foundation/localization/localization_tmp_component.h"

#include "engine/text/text.h"
#include "engine/text/text_effect.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/notification_center.h"

namespace mv {

void LocalizationTMPComponent::OnCreate() {
  NotificationCenter::Instance().AddObserver(*this, NotificationType::LocalizationChanged,
                                             [this](const Notification&) { Refresh(); });
  // The observer hears only of later changes, so the first words have to be written here.
  Refresh();
}

void LocalizationTMPComponent::OnDestroy() {
  if (NotificationCenter* center = NotificationCenter::TryInstance()) {
    center->RemoveObserver(*this, NotificationType::LocalizationChanged);
  }
}

void LocalizationTMPComponent::SetKey(std::string_view keyInput, bool refreshAfter,
                                      std::optional<TextReplacement> replace,
                                      std::string_view append, std::string_view prefix) {
  // An empty argument means "keep", so this method cannot clear a replacement, append or prefix
  // set earlier.
  if (replace) replacement_ = std::move(replace);
  if (!append.empty()) SetEditingAppend(append);
  if (!prefix.empty()) prefix_ = prefix;
  key_ = keyInput;
  if (refreshAfter) Refresh();
}

void LocalizationTMPComponent::SetEditingAppend(std::string_view append) {
  // The blank is stored with the words: "12" is kept as " 12", and `Refresh` adds nothing between
  // the parts.
  appendingString_ = fmt::format(" {}", append);
}

void LocalizationTMPComponent::SetEditingReplace(std::string_view find, std::string_view replace) {
  replacement_ = {std::string(find), std::string(replace)};
}

void LocalizationTMPComponent::Refresh() {
  Text* text = GetNode().Get<Text>();
  if (!text) return;
  // Also on the way back to Latin letters, or a title would stay dressed for the script before.
  if (GetNode().Get<TextEffect>()) SetFontAndMaterial();

  std::string shown = prefix_ + Localized(key_);
  // Works on the prefix and the key's text, but not on the appended part. With the text "Win
  // {amount}", `Amount(5)` and " now" appended, the result is "Win 5 now".
  if (replacement_) shown = ReplaceAll(shown, replacement_->find, replacement_->replace);
  text->SetText(shown + appendingString_);
}

void LocalizationTMPComponent::SetFontAndMaterial() {
  const LocalizationManager& localization = LocalizationManager::Instance();
  Text& text = GetNode().Require<Text>();
  // Shininess is read from the present style, so this must come before the style is replaced
  // below.
  const auto [font, material] = localization.GetCurrentFont(localization.IsMatShiny(text.style));
  text.format.Edit().font = font;
  if (localization.IsScriptMaterial(text.style)) text.style = material;
  if (!localization.IsLatin()) text.format.Edit().lineSpacing = 0;
}

LocalizationTMPComponent& BindText(Text& text, std::string_view key,
                                   std::optional<TextReplacement> replace) {
  // A text bound before keeps its component, and with it the earlier prefix and append, and the
  // replacement too if `replace` is empty.
  auto& binding = text.GetNode().GetOrAdd<LocalizationTMPComponent>();
  binding.SetKey(key, true, std::move(replace));
  return binding;
}

}  // namespace mv
