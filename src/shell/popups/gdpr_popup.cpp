/*
 * Builds the consent popup once, switched off, and then opens and closes it over a backdrop that
 * the host supplies. The buttons get no handlers here: the caller adds them through the references
 * that `Build` fills in. `backdrop_` keeps the host's handle, and zero stands for closed; `Open`
 * and `Close` both go by it, so repeated calls neither take a second backdrop nor give one back
 * twice.
 */
#include "shell/popups/gdpr_popup.h"

#include "foundation/localization/labels.h"
#include "foundation/screens/popup_host.h"
#include "foundation/widgets/animations.h"
#include "foundation/widgets/kit.h"

namespace mv {
namespace {

constexpr Vec2 kFrameSize{920, 1440};
// The picture reaches up behind the ribbon's tails.
constexpr Place kIllustration{Anchor::Top, {0, -60}, {480, 360}, {0.5f, 1}};
constexpr Place kDescription{Anchor::Top, {0, -430}, {770, 330}, {0.5f, 1}};
constexpr float kDescriptionSize = 50;
constexpr Vec2 kLinkSize{370, 116};
constexpr float kLinksHeight = 350;
// Each link stands this far to its side of the middle: 390 from one to the other, which leaves a
// gap of 20 between buttons 370 wide.
constexpr float kLinksApart = 195;
constexpr Place kAccept{Anchor::Bottom, {0, 110}};

// Lighter than the menu's popups' backdrop.
constexpr float kBackdropAlpha = 0.68f;
constexpr float kBackdropSeconds = 0.35f;
constexpr BackdropExit kBackdropExit{.delay = 0, .seconds = 0.5f};

}  // namespace

GDPRPopup& GDPRPopup::Build(PopupHost& host) {
  Node& layer = *host.Layer();
  Node& root = AddStretch(layer, "GDPRPopup").GetNode();
  const PopupFrame frame = AddPopupFrame(root, "Content", kFrameSize, "LoginScene_GDPR_Sign");
  frame.close.GetNode().SetActive(false);
  AddImage(frame.body, "Illustration", "startup/consent", kIllustration);
  AddLocalizedParagraph(frame.body, "Description", "LoginScene_GDPR_Desc", kDescription,
                        kDescriptionSize);

  auto& popup = root.Add<GDPRPopup>();
  popup.host_ = host;
  popup.content = frame.root;
  popup.terms = AddStyledButton(frame.body, "Terms", ButtonColor::Blue, "LoginScene_GDPR_ToS",
                                {Anchor::Bottom, {-kLinksApart, kLinksHeight}, kLinkSize});
  popup.privacy = AddStyledButton(frame.body, "Privacy", ButtonColor::Blue, "LoginScene_GDPR_PP",
                                  {Anchor::Bottom, {kLinksApart, kLinksHeight}, kLinkSize});
  popup.accept =
      AddStyledButton(frame.body, "Accept", ButtonColor::Green, "LoginScene_GDPR_Accept", kAccept);
  root.SetActive(false);
  return popup;
}

void GDPRPopup::Open() {
  GetNode().SetActive(true);
  KillTweensOf(GetNode());
  if (backdrop_ == 0) {
    // The empty handlers leave a tap on the backdrop and the back key without effect; the frame's
    // own close button is hidden for the same reason.
    backdrop_ = host_->Open(*this, {.node = GetNode(),
                                    .onBackdropTap = [] {},
                                    .onBack = [] {},
                                    .alpha = kBackdropAlpha,
                                    .fadeInSeconds = kBackdropSeconds});
  }
  // The start-up scene is never fitted to the screen, so the panel ends at its own size.
  Animations::ScalePanelUp(*content, 0, 1);
}

void GDPRPopup::Close() {
  if (backdrop_ == 0) return;
  Animations::ScalePanelDown(*content);
  // The exchange zeroes the handle as it passes it on, so `IsOpen` is false from here, while the
  // panel is still shrinking.
  host_->Close(std::exchange(backdrop_, 0), kBackdropExit);
  // No delay and half a second of clearing: the node goes off 0.5 s after the call. Switched off
  // at once, it would take the shrinking panel out of sight.
  After(kBackdropExit.delay + kBackdropExit.seconds, [this] { GetNode().SetActive(false); });
}

}  // namespace mv
