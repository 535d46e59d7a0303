/*
 * Builds a two-button popup and registers its builder with the popup host. Both buttons end in the
 * same controller call, which hides the popup and carries the player's answer as a bool: true for
 * play, false for okay. The cross has no call of its own but replays the okay button's click, so
 * whatever okay does, the cross does too.
 */
#include "shell/popups/coming_soon_popup.h"

#include "foundation/localization/labels.h"
#include "foundation/screens/popup_host.h"
#include "foundation/widgets/kit.h"
#include "shell/main_menu/main_menu_popup_controller.h"

namespace mv {
namespace {

constexpr Vec2 kFrameSize{900, 1240};
constexpr Place kIllustration{Anchor::Top, {0, -70}, {520, 420}, {0.5f, 1}};
// The first text runs from 500 to 690 below the top and the second starts at 700, which leaves 10
// between them.
constexpr Place kText1{Anchor::Top, {0, -500}, {760, 190}, {0.5f, 1}};
constexpr Place kText2{Anchor::Top, {0, -700}, {760, 150}, {0.5f, 1}};
constexpr float kText1Size = 56;
constexpr float kText2Size = 46;
// The buttons sit 195 to either side of the middle and are 370 wide, so their inner edges are 10
// from it, a gap of 20, and together they span 760, the width of the texts.
constexpr Place kPlay{Anchor::Bottom, {195, 110}, {370, 150}};
constexpr Place kOkay{Anchor::Bottom, {-195, 110}, {370, 150}};

constexpr float kGuardSeconds = 0.3f;

}  // namespace

ComingSoonPopup& ComingSoonPopup::Build(Node& layer, MainMenuPopupController& controller) {
  const PopupFrame frame = AddPopupFrame(layer, "ComingSoonPopup", kFrameSize, "MM_Coming_Soon");
  AddImage(frame.body, "Illustration", "menu/road_ahead", kIllustration);
  auto& popup = frame.root.Add<ComingSoonPopup>();
  popup.text1 =
      AddLocalizedParagraph(frame.body, "Text1", "randomLevelPopupText1", kText1, kText1Size);
  popup.text2 =
      AddLocalizedParagraph(frame.body, "Text2", "randomLevelPopupText2", kText2, kText2Size);
  popup.okay = AddStyledButton(frame.body, "Okay", ButtonColor::Blue, "okey", kOkay);
  popup.play = AddStyledButton(frame.body, "Play", ButtonColor::Green, "MM_Play_Button", kPlay);
  // The captions are found by name, so a styled button must have a child called "Label" by the
  // time it is returned.
  popup.text_okay = popup.okay->GetNode().Find("Label")->Get<Text>();
  popup.text_play = popup.play->GetNode().Find("Label")->Get<Text>();
  // One Ref, copied into both lambdas, since they run after the controller parameter has gone out
  // of scope.
  const Ref<MainMenuPopupController> owner = controller;
  popup.okay->onClick.Add(popup, [owner] { owner->HideComingSoonPopup(false); });
  popup.play->onClick.Add(popup, [owner] { owner->HideComingSoonPopup(true); });
  // The cross means "not now", as the okay does.
  frame.close.onClick.Add(popup, [&popup] { popup.okay->onClick.Emit(); });
  return popup;
}

void RegisterComingSoonPopup(PopupHost& host, MainMenuPopupController& controller) {
  host.Register(MVPopup::PopupType::ComingSoonPopup,
                [owner = Ref<MainMenuPopupController>(controller)](Node& layer) -> Node& {
                  return ComingSoonPopup::Build(layer, *owner).GetNode();
                },
                {.showGuardSeconds = kGuardSeconds, .lateReturn = true});
}

}  // namespace mv
