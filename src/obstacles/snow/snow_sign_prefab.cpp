/*
 * Builds the signpost from pictures, a counter and a hidden check mark, and animates it as drops
 * arrive. SetData must run first, since the other methods use the parts that it creates. One
 * animator serves both the shake and the final fade, and is switched on only for them.
 */
#include "obstacles/snow/snow_sign_prefab.h"

#include "engine/anim/animator.h"
#include "engine/text/text.h"
#include "obstacles/collectors/collector_parts.h"

namespace mv::BasicMatch3 {
namespace {

constexpr Vec2 kIcon{-0.44f, 0.74f};
constexpr Vec2 kCounter{0.44f, 0.74f};

constexpr float kShakeSeconds = 0.66f;
constexpr float kCalmDownSeconds = 3.5f;

}  // namespace

void SnowSignPrefab::SetData(DropType dropType, int count) {
  Node& post = GetNode().AddChild("Post");
  AddPiece(post, "Board", "snow/sign", 0);
  dropImage = AddPiece(post, "Drop", OfColor("drops/", dropType), 1, kIcon).GetNode();
  dropImage->SetLocalScale(0.68f);
  countText = AddCounter(post, 2, kCounter);
  countText->SetText(std::to_string(count));
  checkMark_ = AddPiece(post, "CheckMark", "collectors/check", 3, kCounter).GetNode();
  // The check mark sits where the counter does, and stays at scale 0 until ShowSheckMark.
  checkMark_->SetLocalScale(0);
  AddHiddenEffect(GetNode(), "Powder", "snow/powder", 4, {0, 1.35f});
  animator_ = GetNode().Add<Animator>("snow_sign");
  animator_->SetEnabled(false);
}

void SnowSignPrefab::DisplayRemaining(int missing) {
  countText->SetText(std::to_string(missing));
  // A drop that lands during a shake changes the number but does not restart the animation.
  if (isCollecting) return;
  // Both flags rise together and fall apart: isCollecting after 0.66 seconds, isDestroying after
  // 3.5.
  isCollecting = isDestroying = true;
  animator_->SetEnabled(true);
  animator_->Play("SnowSignShake");
  After(kShakeSeconds, [this] {
    animator_->Reset();
    animator_->SetEnabled(false);
    isCollecting = false;
  });
  After(kCalmDownSeconds, [this] { isDestroying = false; });
}

void SnowSignPrefab::ShowSheckMark() {
  Tween(countText->GetNode()).Scale(0, 0.15f);
  // The mark starts to grow at 0.14 seconds, just as the counter finishes shrinking at 0.15.
  Tween(*checkMark_).Scale(0.4f, 0.15f).Delay(0.14f).Ease(Ease::OutBack);
}

void SnowSignPrefab::AnimateRemove() {
  animator_->SetEnabled(true);
  animator_->Play("SnowSignFadeOutSnow");
}

}  // namespace mv::BasicMatch3
