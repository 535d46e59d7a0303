/*
 * Builds the two rating questions, wires their buttons to the menu's popup controller and carries
 * out the rating itself. Each question is made in two steps: `Build` lays out the nodes and fills
 * the references, then `Init` hangs the listeners on them, so `Init` has to come second. Yes on
 * the first question asks the controller for the second, and rate now there runs `RateUsClicked`.
 * That function can also be called without either popup, with the node of another screen.
 */
#include "shell/popups/rate_us_popups.h"

#include "backend/analytics/brontel_event_manager.h"
#include "engine/core/log.h"
#include "foundation/localization/labels.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/screens/popup_host.h"
#include "foundation/widgets/kit.h"
#include "shell/main_menu/main_menu_popup_controller.h"
#include "shell/popups/outside_pages.h"

namespace mv {
namespace {

constexpr Vec2 kFrameSize{900, 1140};
constexpr Place kIllustration{Anchor::Top, {0, -70}, {520, 440}, {0.5f, 1}};
constexpr Place kDescription{Anchor::Top, {0, -530}, {760, 220}, {0.5f, 1}};
constexpr float kDescriptionSize = 56;
constexpr Place kLeft{Anchor::Bottom, {-195, 110}, {370, 150}};
constexpr Place kRight{Anchor::Bottom, {195, 110}, {370, 150}};

// What the two questions have in common while they are built. `Build` copies the parts that are
// needed later into the component's own references.
struct Frame {
  PopupFrame frame;
  Text& desc;
};

// The frame, picture and description of either question. The buttons are left to the callers, as
// their names, colours and labels differ.
Frame BuildFrame(Node& layer, std::string name, std::string_view titleKey, std::string_view picture,
                 std::string_view descKey) {
  PopupFrame frame = AddPopupFrame(layer, std::move(name), kFrameSize, titleKey);
  AddImage(frame.body, "Illustration", picture, kIllustration);
  Text& desc =
      AddLocalizedParagraph(frame.body, "Description", descKey, kDescription, kDescriptionSize);
  return {frame, desc};
}

// The button must have a child called "Label" that carries a `Text`.
Text& LabelOf(MVButton& button) { return button.GetNode().Find("Label")->Require<Text>(); }
// Looks the cross up by name, since the components keep no reference to it. `popup` must be the
// frame's root, where "CloseButton" can be found.
MVButton& CloseOf(const Node& popup) { return popup.Find("CloseButton")->Require<MVButton>(); }

/// A button whose listeners are only these.
void Bind(MVButton& button, const Component& owner, Callback action) {
  // Without this, a second `Init` would leave the earlier listener in place and one click would
  // run both actions.
  button.onClick.Clear();
  button.onClick.Add(owner, std::move(action));
}

}  // namespace

RateUsPopupMainMenu& RateUsPopupMainMenu::Build(Node& layer) {
  const Frame built = BuildFrame(layer, "RateUsPopup", "Main_Menu_Rate_Popup_Having_Fun",
                                 "menu/happy_cat", "Main_Menu_Rate_Popup_DoYouLike");
  auto& popup = built.frame.root.Add<RateUsPopupMainMenu>();
  popup.title = built.frame.title;
  popup.desc = built.desc;
  popup.noButton = AddStyledButton(built.frame.body, "No", ButtonColor::Red, "No", kLeft);
  popup.yesButton = AddStyledButton(built.frame.body, "Yes", ButtonColor::Green, "Yes", kRight);
  popup.noText = LabelOf(*popup.noButton);
  popup.yesText = LabelOf(*popup.yesButton);
  return popup;
}

// Needs the buttons that `Build` has set. It may run again with another controller, because `Bind`
// replaces the listeners.
void RateUsPopupMainMenu::Init(MainMenuPopupController& controller) {
  popupController = controller;
  const Ref<MainMenuPopupController> owner = controller;
  // The listener does not hide this question itself; moving from one to the other is left to the
  // controller.
  Bind(*yesButton, *this, [owner] { owner->ShowRateUs2Popup(); });
  Bind(*noButton, *this, [owner] { owner->HideRateUsPopup(); });
  Bind(CloseOf(GetNode()), *this, [owner] { owner->HideRateUsPopup(); });
}

RateUs2PopupMainMenu& RateUs2PopupMainMenu::Build(Node& layer) {
  const Frame built = BuildFrame(layer, "RateUs2Popup", "Main_Menu_Settings_RateUs_Button",
                                 "menu/rating_stars", "Main_Menu_Rate_Popup_LetUsKnow");
  auto& popup = built.frame.root.Add<RateUs2PopupMainMenu>();
  popup.title = built.frame.title;
  popup.desc = built.desc;
  popup.noButton = AddStyledButton(built.frame.body, "Later", ButtonColor::Blue,
                                   "Main_Menu_Rate_Popup_Later", kLeft);
  popup.yesButton = AddStyledButton(built.frame.body, "RateNow", ButtonColor::Green,
                                    "Main_Menu_Rate_Popup_RateNow", kRight);
  popup.yesText = LabelOf(*popup.yesButton);
  return popup;
}

void RateUs2PopupMainMenu::Init(MainMenuPopupController& controller) {
  popupController = controller;
  const Ref<MainMenuPopupController> owner = controller;
  // The argument is worked out first, so the rating is stored and the page tried before the popup
  // is told to hide. The controller receives the notice, or null when the page opened. `from` is
  // the controller's node rather than this popup's, so the notice's parent and sorting are worked
  // out from there.
  Bind(*yesButton, *this, [owner] { owner->HideRateUs2Popup(RateUsClicked(owner->GetNode())); });
  Bind(*noButton, *this, [owner] { owner->HideRateUs2Popup(); });
  Bind(CloseOf(GetNode()), *this, [owner] { owner->HideRateUs2Popup(); });
}

// The player counts as having rated from the click on: the flag is set before the page is tried,
// and stays set when the notice comes instead.
ShopNoConnectionPopup* RateUsClicked(Node& from) {
  BrontelEventManager::Instance().SettingsClickEvent("mm_settings_rate_us");
  PlayerDataManager::Instance().SetDidPlayerRate();
  // The store's page stands in for its review form.
  return OpenOutsidePage(GamePage::Store, from);
}

void RegisterRateUsPopups(PopupHost& host, MainMenuPopupController& controller) {
  const Ref<MainMenuPopupController> owner = controller;
  host.Register(MVPopup::PopupType::RateUsPopup,
                [owner](Node& layer) -> Node& {
                  RateUsPopupMainMenu& popup = RateUsPopupMainMenu::Build(layer);
                  // Before the node goes back to the host, so that the popup is never handed over
                  // with dead buttons.
                  popup.Init(*owner);
                  LogInfo("spawned popup : {}", popup.GetNode().name);
                  return popup.GetNode();
                },
                {.clickBlocker = false});
  // The delay of 0.7 has to cover the first question's way out; if that motion is made longer,
  // this must grow with it.
  host.Register(MVPopup::PopupType::RateUs2Popup,
                [owner](Node& layer) -> Node& {
                  RateUs2PopupMainMenu& popup = RateUs2PopupMainMenu::Build(layer);
                  popup.Init(*owner);
                  LogInfo("spawned popup : {}", popup.GetNode().name);
                  return popup.GetNode();
                },
                {.showDelay = 0.7f, .clickBlocker = false});
}

}  // namespace mv
