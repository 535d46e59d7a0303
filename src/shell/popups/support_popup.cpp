/*
 * Builds the help popup and registers it with the menu's host. Its three choices share one column
 * and one shape and differ in a `Choice` each. Articles and tickets open a part of the support
 * desk's page through `OpenOutsidePage`, and the third starts a mail; all three pass the popup's
 * root as the screen that asked. The cross goes to the controller instead, since hiding the popup
 * is its task.
 */
#include "shell/popups/support_popup.h"

#include "foundation/localization/labels.h"
#include "foundation/screens/popup_host.h"
#include "foundation/support_desk.h"
#include "foundation/widgets/kit.h"
#include "menu_pages/settings/support_mail.h"
#include "shell/main_menu/main_menu_popup_controller.h"
#include "shell/popups/outside_pages.h"

namespace mv {
namespace {

constexpr Vec2 kFrameSize{900, 1240};
constexpr Place kIllustration{Anchor::Top, {0, -60}, {400, 360}, {0.5f, 1}};
constexpr Place kDescription{Anchor::Top, {0, -420}, {740, 120}, {0.5f, 1}};
constexpr float kDescriptionSize = 50;
constexpr Vec2 kButtonSize{600, 150};
// The height of the top button above the frame's bottom edge; the others are counted down from it.
constexpr float kFirstButtonY = 430;
// With buttons 150 high, this leaves 25 between two of them.
constexpr float kButtonSpacing = 175;

// What sets one button apart from the next: its node's name, its label's key, its colour and its
// icon. Size and position come from `AddChoice`.
struct Choice {
  const char* name;
  const char* key;
  ButtonColor color;
  const char* icon;
};
constexpr Choice kArticles{"Articles", "Support_Popup_Articles", ButtonColor::Blue,
                           "settings/articles"};
constexpr Choice kMyTickets{"MyTickets", "Support_Popup_MyTickets", ButtonColor::Purple,
                            "settings/tickets"};
constexpr Choice kSendTicket{"SendTicket", "Support_Popup_SendTicket", ButtonColor::Green,
                             "settings/mail"};

// `row` counts down from 0 at the top, which gives heights of 430, 255 and 80 for the three rows.
// A fourth would land at 430 - 525 = -95, below the frame's edge, so the first button would have
// to be raised for it.
MVButton& AddChoice(RectTransform& body, const Choice& choice, int row) {
  return AddStyledButton(body, choice.name, choice.color, choice.key,
                         {Anchor::Bottom, {0, kFirstButtonY - kButtonSpacing * row}, kButtonSize},
                         {choice.icon});
}

/// The desk's page, opened at one of its parts; without a desk, the notice says so.
void OpenDesk(std::string_view section, Node& from) {
  // The address is asked for at each click, not when the popup is built. The notice that may come
  // back is ignored, as nothing here waits for it.
  OpenOutsidePage(SupportDesk::Instance().PageUrl(section), from);
}

}  // namespace

SupportPopup& SupportPopup::Build(Node& layer, MainMenuPopupController& controller) {
  const PopupFrame frame = AddPopupFrame(layer, "SupportPopup", kFrameSize, "Support_Popup_Sign");
  AddImage(frame.body, "Illustration", "settings/help_desk", kIllustration);
  AddLocalizedParagraph(frame.body, "Description", "Support_Popup_Desc", kDescription,
                        kDescriptionSize);
  auto& popup = frame.root.Add<SupportPopup>();
  const Ref<MainMenuPopupController> owner = controller;
  // Handed on as `from`, so that a notice about a missing page is sorted over this popup and not
  // under it.
  const Ref<Node> root = frame.root;
  popup.articles = AddChoice(frame.body, kArticles, 0);
  // Neither this listener nor the next two hide the popup themselves, so a player can go from one
  // choice to another.
  popup.articles->onClick.Add(popup, [root] { OpenDesk(SupportDesk::kArticles, *root); });
  popup.myTickets = AddChoice(frame.body, kMyTickets, 1);
  popup.myTickets->onClick.Add(popup, [root] { OpenDesk(SupportDesk::kTickets, *root); });
  popup.sendTicket = AddChoice(frame.body, kSendTicket, 2);
  popup.sendTicket->onClick.Add(popup, [root] { SendSupportMail(*root); });
  frame.close.onClick.Add(popup, [owner] { owner->HideSupportPopup(); });
  return popup;
}

void RegisterSupportPopup(PopupHost& host, MainMenuPopupController& controller) {
  // The builder holds its own `Ref` to the controller, so the host can call it after this function
  // has returned.
  host.Register(MVPopup::PopupType::SupportPopup,
                [owner = Ref<MainMenuPopupController>(controller)](Node& layer) -> Node& {
                  return SupportPopup::Build(layer, *owner).GetNode();
                },
                {.clickBlocker = false});
}

}  // namespace mv
