/*
 * Runs two looping button effects on tweens. The glow starts and stops with its component and
 * swings between two colours. The shine is one tween per sweep, whose completion puts the streak
 * back and asks for the next, so a stop request is read between sweeps.
 */
#include "foundation/widgets/button_effects.h"

#include "engine/ui/builders.h"

namespace mv {
namespace {

/// Keeps the streak on the flat of the button's face, clear of its round ends and its lip.
constexpr Padding kShineMargins{.left = 44, .right = 44, .top = 16, .bottom = 38};
constexpr float kShineWidth = 130;
constexpr float kSweepSeconds = 0.7f;
constexpr float kSweepPause = 2.2f;

}  // namespace

void GlowButton::OnEnable() {
  Image& image = GetNode().Require<Image>();
  image.color = startColor;
  Tween(image).Color(endColor, duration).Ease(Ease::InSine).Loops(kForever, LoopType::Yoyo);
}

void GlowButton::OnDisable() {
  // The loop has no end of its own, so it is killed here.
  if (const Image* image = GetNode().Get<Image>()) KillTweensOf(*image);
}

MVButtonShine& MVButtonShine::AddTo(Node& button) {
  RectTransform& window = AddStretch(button, "ShineWindow", kShineMargins);
  window.GetNode().Add<RectClip>();
  window.GetNode().SetAsFirstSibling();

  auto& shine = button.Add<MVButtonShine>();
  // Half the window plus half the streak puts it just left of the clip: a window 300 wide gives
  // -(300 + 130) / 2 = -215, and the sweep ends at 215.
  shine.startPoint = -(window.Size().x + kShineWidth) / 2;
  const Place start{Anchor::MiddleColumn, {shine.startPoint, 0}, {kShineWidth, 0}};
  shine.shineImg = AddImage(window, "Shine", "ui/shine", start).GetNode();
  shine.speed = kSweepSeconds;
  shine.delay = kSweepPause;
  shine.autoStart = true;
  return shine;
}

void MVButtonShine::OnStart() {
  if (autoStart) AnimateShine();
}

void MVButtonShine::AnimateShine() {
  if (stopAnim) return KillTweensOf(*shineImg);
  Tween(*shineImg).MoveLocalX(-startPoint, speed).Delay(delay).OnComplete([this] {
    // Reset before the next delay, so the pause passes with the streak out of view.
    shineImg->SetLocalPosition({startPoint, shineImg->LocalPosition().y});
    AnimateShine();
  });
}

void MVButtonShine::StartWithDelay(float seconds) {
  After(seconds, [this] { AnimateShine(); });
}

}  // namespace mv
