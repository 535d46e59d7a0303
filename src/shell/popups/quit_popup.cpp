/*
 * Builds the main menu's quit question and registers its builder with the popup host. The popup
 * decides nothing itself: the yes button calls `QuitYesClicked` through the controller's
 * `mmscRef`, while no and the cross share the controller's `HideQuitPopup`. The component sits on
 * the frame's root, so the node handed back to the host carries both the picture and the buttons.
 */
#include "shell/popups/quit_popup.h"

#include "foundation/localization/labels.h"
#include "foundation/screens/popup_host.h"
#include "foundation/widgets/kit.h"
#include "shell/main_menu/main_menu_popup_controller.h"
#include "shell/main_menu/main_menu_scene_controller.h"

namespace mv {
namespace {

constexpr Vec2 kFrameSize{900, 1120};
// The picture reaches up behind the ribbon's tails.
constexpr Place kIllustration{Anchor::Top, {0, -70}, {440, 400}, {0.5f, 1}};
constexpr Place kDescription{Anchor::Top, {0, -480}, {740, 200}, {0.5f, 1}};
constexpr float kDescriptionSize = 56;
// The two buttons stand 390 apart and are 370 wide, which leaves a gap of 20 between them.
constexpr Place kYes{Anchor::Bottom, {-195, 110}, {370, 150}};
constexpr Place kNo{Anchor::Bottom, {195, 110}, {370, 150}};

}  // namespace

QuitPopup& QuitPopup::Build(Node& layer, MainMenuPopupController& controller) {
  const PopupFrame frame = AddPopupFrame(layer, "QuitPopup", kFrameSize, "Quit_Popup_Quit_Sign");
  AddImage(frame.body, "Illustration", "menu/sleeping_cat", kIllustration);
  AddLocalizedParagraph(frame.body, "Description", "Quit_Popup_Desc", kDescription,
                        kDescriptionSize);
  auto& popup = frame.root.Add<QuitPopup>();
  // Each listener keeps its own copy of this `Ref` and reads `mmscRef` at the click, not while the
  // popup is built.
  const Ref<MainMenuPopupController> owner = controller;
  popup.yes = AddStyledButton(frame.body, "Yes", ButtonColor::Red, "Yes", kYes);
  popup.yes->onClick.Add(popup, [owner] { owner->mmscRef->QuitYesClicked(); });
  popup.no = AddStyledButton(frame.body, "No", ButtonColor::Green, "No", kNo);
  popup.no->onClick.Add(popup, [owner] { owner->HideQuitPopup(); });
  frame.close.onClick.Add(popup, [owner] { owner->HideQuitPopup(); });
  return popup;
}

void RegisterQuitPopup(PopupHost& host, MainMenuPopupController& controller) {
  host.Register(MVPopup::PopupType::QuitPopup,
                [owner = Ref<MainMenuPopupController>(controller)](Node& layer) -> Node& {
                  return QuitPopup::Build(layer, *owner).GetNode();
                });
}

}  // namespace mv
