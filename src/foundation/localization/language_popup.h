// The popup in which the player chooses the language.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/node.h"
#include "foundation/screens/popup_host.h"

namespace mv {

class Button;
class LanguageMainMenu;

/// It builds itself under its node, which is what to scale and to switch on and off.
class LanguagePopup : public Component {
 public:
  /// Saving and closing both run `closeAction`. The menu's texts, if given, follow a saved choice.
  /// `closeAction` is skipped once `owner` is gone.
  void Init(const Referable& owner, Callback closeAction,
            Ref<LanguageMainMenu> languageMainMenu = {});

  /// Ticks that language's button. Nothing else changes until the choice is saved.
  void Choose(std::string_view code);
  const std::string& Lang() const { return lang_; }
  void SaveClicked();

  void OnCreate() override;
  /// Ticks the present language.
  void OnEnable() override;

 private:
  struct LanguageButton {
    std::string_view code;
    Ref<Button> button;
  };
  void Close() const;

  std::vector<LanguageButton> buttons_;
  std::string lang_ = "en";
  Delegate<> closeAction_;
  Ref<LanguageMainMenu> lmmRef_;
};

/// Lets `host` build the popup as `PopupType::LanguagePopup`. Saving and closing both hide it.
void RegisterLanguagePopup(PopupHost& host, const PopupStyle& style,
                           Ref<LanguageMainMenu> languageMainMenu = {});

}  // namespace mv
