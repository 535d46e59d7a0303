// Binds the `Text` on its node to a key, and rewrites it whenever the language changes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace mv {

class Text;

struct TextReplacement {
  std::string find;
  std::string replace;

  /// Fills in "{amount}".
  static TextReplacement Amount(int amount) { return {"{amount}", std::to_string(amount)}; }
};

class LocalizationTMPComponent : public Component {
 public:
  explicit LocalizationTMPComponent(std::string_view key = "KEY") : key_(key) {}

  void OnCreate() override;
  void OnDestroy() override;

  const std::string& Key() const { return key_; }
  /// Shows `prefix`, the key's text, a blank and `append`. Whichever of the last three arguments is
  /// left empty keeps its earlier value.
  void SetKey(std::string_view keyInput, bool refreshAfter = true,
              std::optional<TextReplacement> replace = {}, std::string_view append = {},
              std::string_view prefix = {});
  /// These two show with the next refresh.
  void SetEditingAppend(std::string_view append);
  void SetEditingReplace(std::string_view find, std::string_view replace);

  void Refresh();
  /// Gives the text the present script's font and material. A style of its own making stays.
  void SetFontAndMaterial();

 private:
  std::string key_;
  std::string prefix_;
  std::string appendingString_;
  std::optional<TextReplacement> replacement_;
};

/// Binds `text` to `key` at once, whether it was bound before or not.
LocalizationTMPComponent& BindText(Text& text, std::string_view key,
                                   std::optional<TextReplacement> replace = {});

}  // namespace mv
