/*
 * Shows a rat's health as a fill, a colour and a number that move together. DrainTo runs one
 * tween, whose steps feed ShowShare and, when the whole number drops, ShowNumber. OnCreate makes
 * the images and the label, so it must run before DrainTo.
 */
#include "battle/rats/rat_health_bar.h"

#include "engine/ui/builders.h"

namespace mv::BasicMatch3 {
namespace {

constexpr float kDrainSeconds = 0.4f;
/// The number is in the bar's colour, so it stands on the frame's plaque beside the bar.
constexpr Vec2 kPlaqueCenter{-66, 1};
constexpr Vec2 kPlaqueWell{58, 38};
constexpr Vec2 kFillCenter{36, 0};
constexpr TextStyle kNumberStyle = TextStyle::Outlined(Color::Hex(0x24102e), 0.12f);

Color ColorOf(float share) {
  if (share > 0.75f) return Color::Bytes(125, 231, 11);
  if (share > 0.5f) return Color::Bytes(242, 229, 0);
  if (share > 0.25f) return Color::Bytes(233, 151, 0);
  return Color::Bytes(231, 11, 22);
}

}  // namespace

void RatHealthBar::OnCreate() {
  AddImage(*this, "Frame", "hud/health_frame");
  healthFillImage = AddImage(*this, "Fill", "hud/health_fill", {.position = kFillCenter});
  healthFillImage->SetFill(FillMethod::LeftToRight, 1);
  healthText = AddLabel(*this, "Health", "", {.position = kPlaqueCenter, .size = kPlaqueWell}, 46,
                        kNumberStyle);
  ShowShare(1);
  ShowNumber(initialHealth_);
}

void RatHealthBar::DrainTo(int health) {
  const float target = static_cast<float>(health) / std::max(initialHealth_, 1);
  // The fraction is cut off, so with 20 at first a share of 0.875 shows 17. During the run the
  // number only falls and never passes the goal; OnComplete then writes the exact value.
  const auto step = [this, health](float share) {
    ShowShare(share);
    const int number = static_cast<int>(initialHealth_ * share);
    if (number < shownNumber_ && number >= health) ShowNumber(number);
  };
  // A tween still running would write the same fill, so it stops first and the new one starts from
  // where it left off.
  drain_.Kill();
  drain_ = TweenValue(healthFillImage->fillAmount, target, kDrainSeconds, step)
               .Ease(Ease::Linear)
               .OnComplete([this, health] { ShowNumber(health); });
}

void RatHealthBar::ShowShare(float share) {
  healthFillImage->fillAmount = share;
  healthFillImage->color = ColorOf(share);
  healthText->color = healthFillImage->color;
}

void RatHealthBar::ShowNumber(int number) {
  shownNumber_ = number;
  healthText->SetText(std::to_string(number));
}

}  // namespace mv::BasicMatch3
