/*
 * Lays out the about popup, fills in its texts and wires its buttons. `Build` only makes the nodes
 * and keeps refs to them; `Init` needs those refs, so the factory given to the popup host calls
 * the two in that order. A tap on either policy button reports the click and then opens the page,
 * while closing is left to the callback that `Init` was given.
 */
#include "menu_pages/settings/about_popup_main_menu.h"

#include "backend/analytics/brontel_event_manager.h"
#include "backend/playfab_profile.h"
#include "engine/core/log.h"
#include "foundation/game_pages.h"
#include "foundation/localization/labels.h"
#include "foundation/screens/popup_host.h"
#include "foundation/widgets/kit.h"
#include "platform/platform.h"
#include "shell/main_menu/main_menu_popup_controller.h"
#include "shell/popups/outside_pages.h"

namespace mv {
namespace {

constexpr Vec2 kFrameSize{900, 1260};
// The illustration, the version and the id well hang from the top by their upper edges, at 50 to
// 370, 385 to 485 and 500 to 690 units down. A taller one has to push down those after it.
constexpr Place kIllustration{Anchor::Top, {0, -50}, {360, 320}, {0.5f, 1}};
constexpr Place kVersion{Anchor::Top, {0, -385}, {700, 100}, {0.5f, 1}};
// Clear of the buttons below it.
constexpr Place kIdWell{Anchor::Top, {0, -500}, {740, 190}, {0.5f, 1}};
constexpr Place kIdCaption{Anchor::Top, {0, -18}, {680, 70}, {0.5f, 1}};
constexpr Place kId{Anchor::Bottom, {0, 22}, {680, 84}, {0.5f, 0}};
// As wide as the body lets them be: the policies' names are long in some languages.
constexpr Vec2 kButtonSize{740, 140};
// Both buttons are 140 high and stand 160 apart, which leaves 20 between them.
constexpr Place kPrivacy{Anchor::Bottom, {0, 255}, kButtonSize};
constexpr Place kTerms{Anchor::Bottom, {0, 95}, kButtonSize};
/// In place of the id of a player who has never reached the server.
constexpr std::string_view kNoId = "-";

}  // namespace

AboutPopupMainMenu& AboutPopupMainMenu::Build(Node& layer) {
  const PopupFrame frame =
      AddPopupFrame(layer, "AboutPopup", kFrameSize, "Main_Menu_Settings_About");
  AddImage(frame.body, "Illustration", "settings/about_cat", kIllustration);
  auto& popup = frame.root.Add<AboutPopupMainMenu>();
  popup.closeButton = frame.close;
  // This text and the id's are made empty, and `Refresh` writes them.
  popup.versionText = AddLabel(frame.body, "Version", {}, kVersion, 72, TextStyles::kCounter);
  Image& well = AddPanel(frame.body, "IdWell", "ui/well_cream", kIdWell);
  AddLocalizedLabel(well, "IdCaption", "About_Popup_PlayerId", kIdCaption, 44,
                    TextStyles::kOnCream);
  popup.idText = AddLabel(well, "Id", {}, kId, 52, TextStyles::kOnCream);
  // An id is read out to the help desk letter by letter; nothing in it is markup.
  popup.idText->format.Edit().richText = false;
  popup.ppButton = AddStyledButton(frame.body, "Privacy", ButtonColor::Blue, "LoginScene_GDPR_PP",
                                   kPrivacy, {"settings/shield"});
  popup.tosButton = AddStyledButton(frame.body, "Terms", ButtonColor::Blue, "LoginScene_GDPR_ToS",
                                    kTerms, {"settings/scroll"});
  return popup;
}

void AboutPopupMainMenu::Init(const Referable& owner, Callback closeAction) {
  Refresh();
  // Each list is cleared before it is filled, so a second `Init` replaces the taps instead of
  // stacking them; a doubled tap would report and open a policy twice.
  closeButton->onClick.Clear();
  closeButton->onClick.Add(owner, std::move(closeAction));
  ppButton->onClick.Clear();
  ppButton->onClick.Add(*this, [this] { ShowPrivacy(); });
  tosButton->onClick.Clear();
  tosButton->onClick.Add(*this, [this] { ShowTerms(); });
}

void AboutPopupMainMenu::Refresh() {
  versionText->SetText("v" + ThePlatform().appVersion);
  const std::string& id = PlayfabProfile::Instance().playfabID;
  // The fallback keeps the well from standing blank while the id is empty. Nothing here watches
  // for an id to arrive, so the text changes only with another `Refresh`.
  idText->SetText(id.empty() ? std::string(kNoId) : id);
}

void AboutPopupMainMenu::ShowTerms() {
  BrontelEventManager::Instance().SettingsClickEvent("mm_settings_info_TOF");
  OpenOutsidePage(GamePage::Terms, GetNode());
}

void AboutPopupMainMenu::ShowPrivacy() {
  BrontelEventManager::Instance().SettingsClickEvent("mm_settings_info_PP");
  OpenOutsidePage(GamePage::Privacy, GetNode());
}

void RegisterAboutPopup(PopupHost& host, MainMenuPopupController& controller) {
  // The factory runs after this function has returned, so it captures a ref to the controller by
  // value. The close button asks the controller to hide the popup and does not touch the node
  // itself.
  host.Register(MVPopup::PopupType::AboutPopup,
                [owner = Ref<MainMenuPopupController>(controller)](Node& layer) -> Node& {
                  AboutPopupMainMenu& popup = AboutPopupMainMenu::Build(layer);
                  popup.Init(*owner, [owner] { owner->HideAboutPopup(); });
                  LogInfo("spawned popup : {}", popup.GetNode().name);
                  return popup.GetNode();
                },
                {.clickBlocker = false});
}

}  // namespace mv
