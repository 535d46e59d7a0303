#include "level_flow/summary/summary_stars_panel.h"

#include <fmt/format.h>

#include "engine/ui/image.h"

namespace mv::BasicMatch3 {
namespace {

/// Warm like the rays: a white light over the dark backdrop reads as grey haze.
constexpr Color kStarGlow = Color::Hex(0xffd878);
constexpr float kStarsFadeSeconds = 0.3f;
constexpr float kStarMoveSeconds = 0.45f;
/// The stars' places in their panel are given small, as a sketch; this spreads them out.
constexpr float kStarSpread = 2.2f;

struct StarPose {
  Vec2 position;
  float scale;
  float degrees;
};

/// Where each star of a result moves to; a star that is not won stays where it was.
constexpr std::array<std::array<StarPose, 3>, 3> kStarPoses{{
    {{{{0, 116}, 1.2f, 0}, {}, {}}},
    {{{{-60, 132}, 1.1f, 15}, {{60, 125}, 1.2f, -6}, {}}},
    {{{{-120, 132}, 1.05f, 15}, {{0, 130}, 1.2f, 0}, {{120, 132}, 1.05f, -15}}},
}};
/// The middle of the sketch, which sits at the panel's middle.
constexpr Vec2 kSketchMiddle{0, 128};

}  // namespace

void SummaryStarsPanel::Build(Node& stage) {
  rays_ = AddImage(stage, "Rays", "success/glow", kPlace);
  panel_ = AddRect(stage, "Stars", kPlace).GetNode();
  for (int i = 0; i < kStarCount; ++i) {
    Image& slot = AddImage(*panel_, fmt::format("Star{}", i), "success/star_slot",
                           {.position = (kStarPoses[2][i].position - kSketchMiddle) * kStarSpread});
    Image& glow = AddImage(slot, "Glow", "ui/glow", {.size = {360, 360}});
    glow.color = kStarGlow;
    glow.GetNode().SetAsFirstSibling();
    Image& fill = AddImage(slot, "Fill", "success/star", Place::Stretch());
    fill.type = ImageType::Filled;
    fill.fillMethod = FillMethod::BottomToTop;
    glow.GetNode().SetActive(false);
    stars_[i] = {slot.GetNode(), fill, glow.GetNode()};
  }
}

void SummaryStarsPanel::Prepare(const std::array<float, kStarCount>& fill,
                                const std::array<float, kStarCount>& scale) {
  for (int i = 0; i < kStarCount; ++i) {
    stars_[i].fill->fillAmount = fill[i];
    stars_[i].body->SetLocalScale(scale[i]);
  }
}

void SummaryStarsPanel::Hide() {
  panel_->SetActive(false);
  rays_->GetNode().SetActive(false);
}

void SummaryStarsPanel::FadeEmptyStars(const Object& owner, int count) {
  if (count < 1 || count > kStarCount) return;
  for (int i = count; i < kStarCount; ++i) {
    owner.Tween(*stars_[i].body->Get<Image>()).Fade(0, kStarsFadeSeconds);
    owner.Tween(*stars_[i].fill).Fade(0, kStarsFadeSeconds);
  }
  owner.After(kStarsFadeSeconds, [this, count] {
    for (int i = 0; i < count; ++i) stars_[i].glow->SetActive(true);
  });
}

void SummaryStarsPanel::AnimateStars(const Object& owner, int count) {
  if (count < 1 || count > kStarCount) return;
  for (int i = 0; i < count; ++i) {
    const StarPose& pose = kStarPoses[count - 1][i];
    Node& star = *stars_[i].body;
    const float seconds = kStarMoveSeconds + 0.08f * i;
    owner.Tween(star)
        .MoveLocal((pose.position - kSketchMiddle) * kStarSpread, seconds)
        .Ease(Ease::OutBack);
    owner.Tween(star).Scale(pose.scale, seconds).Ease(Ease::OutBack);
    owner.Tween(star).RotateLocal(pose.degrees, seconds).Ease(Ease::OutQuad);
  }
  owner.Tween(rays_->GetNode()).Spin(-360, 24).Ease(Ease::Linear).Loops(-1);
}

}  // namespace mv::BasicMatch3
