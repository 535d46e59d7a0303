/*
 * Builds the popup that asks for a connection, switched off, and shows and hides it over the
 * host's backdrop. It does not try to connect itself: the caller listens to `tryAgain` and calls
 * `Hide`. `backdrop_` is both the host's handle and the shown state, so a second `Show` or `Hide`
 * in a row does nothing.
 */
#include "shell/popups/internet_needed_popup.h"

#include "foundation/localization/labels.h"
#include "foundation/screens/popup_host.h"
#include "foundation/widgets/animations.h"
#include "foundation/widgets/kit.h"

namespace mv {
namespace {

constexpr Vec2 kFrameSize{900, 1200};
// The picture reaches up behind the ribbon's tails.
constexpr Place kIllustration{Anchor::Top, {0, -70}, {560, 440}, {0.5f, 1}};
constexpr Place kDescription{Anchor::Top, {0, -520}, {740, 260}, {0.5f, 1}};
constexpr float kDescriptionSize = 54;
constexpr Place kButton{Anchor::Bottom, {0, 110}};

}  // namespace

InternetNeededPopup& InternetNeededPopup::Build(PopupHost& host) {
  Node& root = AddStretch(*host.Layer(), "InternetNeededPopup").GetNode();
  const PopupFrame frame =
      AddPopupFrame(root, "InternetPopup", kFrameSize, "LoginScene_ConnectionError_Sign");
  // The frame comes with a close button, which is hidden here so that the button to try again is
  // the only one left.
  frame.close.GetNode().SetActive(false);
  AddImage(frame.body, "Illustration", "startup/no_connection", kIllustration);
  AddLocalizedParagraph(frame.body, "Description", "LoginScene_InternetNeeded_Desc", kDescription,
                        kDescriptionSize);

  auto& popup = root.Add<InternetNeededPopup>();
  popup.host_ = host;
  popup.internetPopup = frame.root;
  popup.tryAgain =
      AddStyledButton(frame.body, "TryAgain", ButtonColor::Green, "video_Try_Again", kButton);
  root.SetActive(false);
  return popup;
}

void InternetNeededPopup::Show() {
  if (backdrop_ != 0) return;
  GetNode().SetActive(true);
  // Both handlers are empty on purpose: a tap beside the panel and the back key reach the popup
  // and change nothing.
  backdrop_ = host_->Open(*this, {.node = GetNode(), .onBackdropTap = [] {}, .onBack = [] {}});
  Animations::ScalePanelUp(*internetPopup, 0, 1);
}

void InternetNeededPopup::Hide() {
  if (backdrop_ == 0) return;
  Animations::ScalePanelDown(*internetPopup);
  // The handle is zeroed in the same step, so `IsShown` is false at once and `Show` can open a new
  // backdrop.
  host_->Close(std::exchange(backdrop_, 0));
}

}  // namespace mv
