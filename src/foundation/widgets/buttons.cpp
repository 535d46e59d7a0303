/*
 * Turns taps into clicks, and clicks into feedback, closing or a lock. `MVButton` holds each
 * accepted tap back for a moment, while the helper components add their own handlers to the
 * `onClick` of the button beside them. The order of those handlers matters, because a press
 * animation is refused while another one plays.
 */
#include "foundation/widgets/buttons.h"

#include "engine/ui/image.h"
#include "foundation/screens/popup_host.h"
#include "foundation/widgets/animations.h"

namespace mv {
namespace {

constexpr float kClickDelay = 0.1f;

Button& ButtonBeside(const Component& component) { return component.GetNode().Require<Button>(); }

}  // namespace

void MVButton::OnPointerClick(const PointerEvent&) {
  if (IsAnimationOn()) return;
  pendingClick_ = After(kClickDelay, [this] { Click(); });
  if (realTime) pendingClick_.RealTime();
}

void MVButtonClicked::MVClicked() const { Animations::ButtonPress(butImage->GetNode()); }

void ButtonSelfAnimate::OnCreate() {
  ButtonBeside(*this).onClick.Add(*this, [this] { MvClicked(); });
}

void ButtonSelfAnimate::MvClicked() const {
  const TweenHandle press = Animations::ButtonPress(otherObject ? *otherObject : GetNode());
  // Held still with the game's clock, it would also silence every later press.
  if (const auto* button = GetNode().Get<MVButton>(); button && button->realTime) press.RealTime();
}

void OnClickBeforeItsPress(MVButton& button, const Referable& owner, Callback handler) {
  ButtonSelfAnimate* press = button.GetNode().Get<ButtonSelfAnimate>();
  // Removed and added again, the feedback moves to the end: "press, A" becomes "A, handler,
  // press".
  if (press) button.onClick.Remove(*press);
  button.onClick.Add(owner, std::move(handler));
  if (press) {
    button.onClick.Add(*press, [press = Ref<ButtonSelfAnimate>(*press)] { press->MvClicked(); });
  }
}

void CloseButton::OnCreate() {
  // Feedback that came first would hold this one back, and the closing with it.
  if (auto* other = GetNode().Get<ButtonSelfAnimate>()) ButtonBeside(*this).onClick.Remove(*other);
  ButtonBeside(*this).onClick.Add(*this, [this] {
    // The parent goes when the squeeze ends, on an `MVButton` about 0.1 + 0.2 = 0.3 s after the
    // tap.
    Animations::ButtonPress(GetNode(), [node = &GetNode()] { node->Parent()->SetActive(false); });
  });
}

void OneClickButton::OnEnable() {
  Button& button = ButtonBeside(*this);
  button.interactable = true;
  button.transition = ButtonTransition::None;
  // This runs at each showing, so without the removal the handlers would pile up.
  button.onClick.Remove(*this);
  button.onClick.Add(*this, [this] { ButtonBeside(*this).interactable = false; });
}

// On the host of its own scene, which may not be the newest.
void BackActionHelper::OnEnable() {
  // The click is emitted directly, without the delay of an `MVButton`.
  PopupHost::Of(GetNode()).AddNewBackButtonAction(*this,
                                                  [this] { ButtonBeside(*this).onClick.Emit(); });
}

void BackActionHelper::OnDisable() {
  // Without a host there is nothing to unregister from.
  if (PopupHost* host = PopupHost::ExistingOf(GetNode())) host->RemoveBackButtonAction(*this);
}

}  // namespace mv
