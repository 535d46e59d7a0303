/*
 * Each event button's wiggle follows one stored flag: 1 plays it, any other value takes it off.
 * Init seeds the flag when it is missing and connects the tap; taps and refreshes write the flag,
 * then go through CheckAnimate.
 */
#include "shell/main_menu/events/animate_event_buttons.h"

#include "engine/ui/button.h"
#include "platform/platform.h"

namespace mv {

void AttentionWiggle::Play() {
  // A second Play must not leave two loops turning the same node.
  Stop();
  Node& node = GetNode();
  loop_ = Sequence()
              .Append(Tween(node).Scale(kSwell, kSwellSeconds).Ease(Ease::OutQuad))
              .Append(Tween(node).PunchRotation(kShakeDegrees, kShakeSeconds, 6, 0.6f))
              .Append(Tween(node).Scale(1, kSwellSeconds).Ease(Ease::InOutSine))
              .AppendInterval(kRestSeconds)
              .Loops(kForever);
}

void AttentionWiggle::Stop() {
  loop_.Kill();
  // On a doomed node only the loop is ended; its pose is left alone.
  if (GetNode().IsDoomed()) return;
  GetNode().SetLocalRotation(0);
}

void AnimateEventButtons::Init() {
  if (!Prefs().HasKey(flagKey)) Prefs().SetInt(flagKey, 1);
  CheckAnimate();
  GetNode().Require<Button>().onClick.Add(*this, [this] { ButtonPressed(); });
}

void AnimateEventButtons::CheckAnimate() {
  AttentionWiggle* wiggle = GetNode().Get<AttentionWiggle>();
  if (!wiggle) return;
  if (Prefs().GetInt(flagKey) == 1) {
    wiggle->SetEnabled(true);
    wiggle->Play();
    return;
  }
  wiggle->SetEnabled(false);
  wiggle->Stop();
  // With the component gone, CheckAnimate returns early, so a later Refresh only stores its 1.
  wiggle->Destroy();
  GetNode().SetLocalScale(1);
}

void AnimateEventButtons::ButtonPressed() {
  Prefs().SetInt(flagKey, 0);
  CheckAnimate();
}

void AnimateEventButtons::Refresh() {
  Prefs().SetInt(flagKey, 1);
  CheckAnimate();
}

void StartAnimateEventButtons::OnStart() {
  After(kStartDelay, [this] {
    for (const Ref<AnimateEventButtons>& button : animateEventButtons) {
      if (button) button->Init();
    }
  });
}

}  // namespace mv
