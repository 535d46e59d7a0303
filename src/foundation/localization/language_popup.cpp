/*
 * Builds the language popup and carries a choice from a button to the rest of the game. A press
 * only changes the popup's own pending code and the look of its buttons. Saving closes the popup,
 * then tells the backend, switches the language and has the menu translate itself, in that order.
 */
#include "foundation/localization/language_popup.h"

#include "foundation/backend_link.h"
#include "foundation/localization/labels.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/screens/language_main_menu.h"
#include "foundation/widgets/kit.h"

namespace mv {
namespace {

struct Choice {
  std::string_view code;
  /// In the language itself, for a player who cannot read the present one.
  std::string_view name;
};

// The order here is the order on screen. Each code must also be in kLanguages, because ScriptOf
// relies on finding it.
constexpr Choice kChoices[] = {
    {"en", "English"},   {"de", "Deutsch"}, {"es", "Español"},  {"fr", "Français"},
    {"pt", "Português"}, {"tr", "Türkçe"},  {"it", "Italiano"}, {"ru", "Русский"},
    {"ch", "简体中文"},  {"kr", "한국어"},  {"jp", "日本語"},
};

constexpr Vec2 kPopupSize{1000, 1400};
constexpr Vec2 kButtonSize{366, 132};
// The step from one button to the next, which leaves gaps of 50 across and 14 down between buttons
// of 366 by 132.
constexpr Vec2 kCellSize{416, 146};
/// Half of a flag hangs over its button's left end, so the buttons stand this far to the right.
constexpr float kFlagOverhang = 16;
constexpr float kFirstRowY = -116;
/// A button's face sits above the middle of its picture, which includes its lip and shadow.
constexpr float kFaceLift = 8;
constexpr float kFontSize = 43;
constexpr Vec2 kLabelOffsetMin{46, 32};
constexpr Vec2 kLabelOffsetMax{0, -16};

/// A chosen language's name makes room for the tick.
constexpr float kLatinLabelInset = 50;
constexpr float kOtherLabelShift = 30;

// These follow the order in which AddLanguageButton adds the children: label, tick, flag. Adding
// another child before them would make ShowChosen change the wrong node.
constexpr int kLabelChild = 0;
constexpr int kTickChild = 1;

// The code must be a known one, since the null that FindLanguage gives for others is dereferenced
// here.
Script ScriptOf(std::string_view code) { return FindLanguage(code)->script; }

/// Two to a row, and an odd last one in the middle.
Vec2 CellPosition(int index) {
  // With eleven choices, index 10 is alone and lands at x 16, y -116 - 5 * 146 = -846. Index 3 has
  // column 0.5 and lands at x 224, y -262. The halving of the index is an integer division, so
  // both buttons of a row share one y.
  const bool isAlone = index % 2 == 0 && index + 1 == std::ssize(kChoices);
  const float column = isAlone ? 0 : index % 2 - 0.5f;
  return {column * kCellSize.x + kFlagOverhang, kFirstRowY - index / 2 * kCellSize.y};
}

Button& AddLanguageButton(NodeArg parent, const Choice& choice, Vec2 position) {
  auto& button = AddButton(parent, fmt::format("Language_{}", choice.code), "ui/button_blue",
                           {Anchor::Top, position, kButtonSize});
  button.GetNode().Add<ButtonSelfAnimate>();
  button.GetNode().Require<Image>().borderScale = 0.78f;

  Text& label = AddLabel(button, "Label", choice.name, Place::Stretch(), kFontSize);
  // Each name is drawn in the font of its own script, whatever the present language is.
  label.format.Edit().font = LocalizationManager::Instance().FontOf(ScriptOf(choice.code));
  AddImage(button, "Tick", "ui/check", {Anchor::Right, {-42, kFaceLift}, {62, 62}});
  AddImage(button, "Flag", fmt::format("flags/{}", choice.code), {Anchor::Left, {10, 4}});
  return button;
}

void ShowChosen(Node& button, Script script, bool isChosen) {
  button.Require<Image>().SetPicture(isChosen ? "ui/button_green" : "ui/button_blue");
  button.Child(kTickChild).SetActive(isChosen);

  Node& label = button.Child(kLabelChild);
  label.Require<Text>().style = isChosen ? TextStyles::kOnGreen : TextStyles::kOnBlue;
  Vec2 min = kLabelOffsetMin, max = kLabelOffsetMax;
  // A Latin label gives up 50 at its right edge and becomes narrower. The others keep their width
  // and slide left by 30, from offsets 46 and 0 to 16 and -30.
  if (isChosen && script == Script::Latin) {
    max.x -= kLatinLabelInset;
  } else if (isChosen) {
    min.x -= kOtherLabelShift;
    max.x -= kOtherLabelShift;
  }
  RectOf(label).SetOffsets(min, max);
}

}  // namespace

void LanguagePopup::OnCreate() {
  const PopupFrame frame = AddPopupFrame(GetNode(), "Frame", kPopupSize, "language_Button");
  frame.close.onClick.Add(*this, [this] { Close(); });
  for (const Choice& choice : kChoices) {
    // The count before the push is this button's index, so the position has to be worked out
    // first.
    Button& button = AddLanguageButton(frame.body, choice, CellPosition(buttons_.size()));
    // The captured code is a view of a literal in kChoices, so it stays valid for as long as the
    // handler does.
    button.onClick.Add(*this, [this, code = choice.code] { Choose(code); });
    buttons_.push_back({choice.code, button});
  }
  AddStyledButton(frame.body, "SaveButton", ButtonColor::Green, "Main_Menu_Save_Button",
                  {Anchor::Bottom, {0, 130}})
      .onClick.Add(*this, [this] { SaveClicked(); });
}

// Each showing starts from the stored language, which drops a choice that was ticked but not
// saved.
void LanguagePopup::OnEnable() { Choose(LocalizationManager::Instance().GetLanguage()); }

void LanguagePopup::Init(const Referable& owner, Callback closeAction,
                         Ref<LanguageMainMenu> languageMainMenu) {
  closeAction_.Set(owner, std::move(closeAction));
  lmmRef_ = languageMainMenu;
}

void LanguagePopup::Choose(std::string_view code) {
  // An unknown code ticks English. That includes the marker stored before any language is chosen.
  lang_ = FindLanguage(code) ? code : "en";
  for (const LanguageButton& entry : buttons_) {
    ShowChosen(entry.button->GetNode(), ScriptOf(entry.code), entry.code == lang_);
  }
}

void LanguagePopup::SaveClicked() {
  Close();
  LocalizationManager& localization = LocalizationManager::Instance();
  // Saving the language already in use only closes the popup, with no reload and no message to the
  // backend.
  if (lang_ == localization.GetLanguage()) return;
  Backend().LanguageSelected(lang_);
  localization.ChangeLanguage(lang_);
  // Comes after the switch, so that the menu finds the new texts.
  if (lmmRef_) lmmRef_->Translate();
}

void LanguagePopup::Close() const { closeAction_(); }

void RegisterLanguagePopup(PopupHost& host, const PopupStyle& style,
                           Ref<LanguageMainMenu> languageMainMenu) {
  // The builder keeps a reference to the host, so it must not be run after the host is gone.
  const auto build = [&host, languageMainMenu](Node& layer) -> Node& {
    auto& popup = AddRect(layer, "LanguagePopup").GetNode().Add<LanguagePopup>();
    popup.Init(
        host, [&host] { host.Hide(PopupType::LanguagePopup); }, languageMainMenu);
    return popup.GetNode();
  };
  host.Register(PopupType::LanguagePopup, build, style);
}

}  // namespace mv
