/*
 * Runs the short tweens that squeeze a pressed button, scale panels and fade a dark image. Opening
 * calls show the node at once and then animate it, while closing calls hide it from the tween's
 * completion. Button presses share one tween id, which works as a lock across buttons.
 */
#include "foundation/widgets/animations.h"

#include "engine/audio/sound_manager.h"
#include "engine/ui/image.h"

namespace mv::Animations {
namespace {

constexpr float kPressSeconds = 0.2f;
constexpr Vec2 kPressPunch{-0.1f, -0.1f};
constexpr float kPanelDelay = 0.1f;
constexpr float kGrowSeconds = 0.2f;
constexpr float kShrinkSeconds = 0.3f;
constexpr float kShrunkSize = 0.3f;
constexpr float kFadeSeconds = 0.2f;

}  // namespace

TweenHandle ButtonPress(Node& target, Callback onFinished) {
  if (IsTweening(TweenId(kButtonClickedId))) return {};
  Sounds().Play("ButtonClick");
  return target.Tween(target)
      .PunchScale(kPressPunch, kPressSeconds, /*vibrato=*/1, /*elasticity=*/0)
      .Id(kButtonClickedId)
      .OnComplete(std::move(onFinished));
}

void ScalePanelUp(Node& panel, float delay, float endSize) {
  panel.SetActive(true);
  // A shrink still under way would otherwise go on and hide the panel again.
  KillTweensOf(panel);
  panel.SetLocalScale(0);
  // By default it waits 0.1 s at scale 0 and is full size at 0.3 s.
  panel.Tween(panel).Scale(endSize, kGrowSeconds).Delay(delay + kPanelDelay).Ease(Ease::OutBack);
}

void ScalePanelDown(Node& panel, float startSize) {
  panel.SetLocalScale(startSize);
  // It stops at 0.3 and not at nothing, then vanishes 0.1 + 0.3 = 0.4 s after the call.
  panel.Tween(panel)
      .Scale(kShrunkSize, kShrinkSeconds)
      .Delay(kPanelDelay)
      .Ease(Ease::InBack)
      .OnComplete([self = &panel] { self->SetActive(false); });
}

void FadePanelIn(Image& image) {
  image.GetNode().SetActive(true);
  KillTweensOf(image);
  image.color = kClear;
  image.Tween(image).Color(kFadePanelColor, kFadeSeconds);
}

void FadePanelOut(Image& image) {
  image.GetNode().SetActive(true);
  image.color = kFadePanelColor;
  image.Tween(image).Color(kClear, kFadeSeconds).OnComplete([self = &image] {
    self->GetNode().SetActive(false);
  });
}

void FadePanelIn(Node& panel) { FadePanelIn(panel.Require<Image>()); }
void FadePanelOut(Node& panel) { FadePanelOut(panel.Require<Image>()); }

}  // namespace mv::Animations
