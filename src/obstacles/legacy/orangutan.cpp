/*
 * Counts collected drops down on a label, swaps the label for a check mark when the count is full,
 * and hands out power-ups through a callback. SetData has to come first, as it supplies the count,
 * the power-ups and the callback. CollectDrop leads to orangutanCanThrow, and GivePowerUp later
 * starts the refill that brings the label back.
 */
#include "obstacles/legacy/orangutan.h"

#include "engine/anim/skeleton.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "obstacles/orangutan/power_up_bag.h"

namespace mv::BasicMatch3 {
namespace {

constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.02f;
constexpr float kFadeSeconds = 0.01f;
constexpr float kRefillDelay = 0.93f;
constexpr float kRewardSeconds = 1;

}  // namespace

Orangutan::Orangutan(Text& counter, Node& checkMark)
    : countText_(counter), checkGreen_(checkMark) {}

void Orangutan::OnCreate() {
  skeleton_ = GetNode().GetInChildren<Skeleton>();
  AnimIdle(true);
}

void Orangutan::SetData(const OrangutanData& orangutanData, const Referable& owner,
                        Reward orangutanReward) {
  data = orangutanData;
  orangutanReward_.Set(owner, std::move(orangutanReward));
  remainingDropCount_ = data.dropCount;
  countText_->SetText(std::to_string(remainingDropCount_));
}

void Orangutan::PlayClip(std::string_view clip, bool force) {
  if (force) {
    skeleton_->Play(clip, Loop::Yes);
  } else {
    skeleton_->Queue(clip, Loop::Yes);
  }
}

void Orangutan::CollectDrop(int amount) {
  if (orangutanCanThrow) return;
  // With a count of 3 and one drop at a time, the label goes to 2, then to 1, and the third drop
  // shows the check mark. The stored count stays at 1 until the refill.
  if (remainingDropCount_ < 2) return TextUpdateZero();
  TextUpdate(remainingDropCount_);
  remainingDropCount_ -= amount;
}

void Orangutan::TextUpdate(int currentCount) {
  // The count is passed by value because CollectDrop lowers the field before this tween completes:
  // called with 3, it shows 2.
  Tween(countText_->GetNode()).Scale(kPulseScale, kPulseSeconds).OnComplete([this, currentCount] {
    countText_->SetText(std::to_string(currentCount - 1));
    Tween(countText_->GetNode()).Scale(1, kPulseSeconds);
  });
  AnimIdle(false);
}

void Orangutan::TextUpdateZero() {
  Tween(countText_->GetNode()).Scale(1, kPulseSeconds);
  Tween(*countText_).Fade(0, kFadeSeconds);
  checkGreen_->SetLocalScale(0);
  checkGreen_->SetActive(true);
  Tween(*checkGreen_).Scale(1.5f, 0.1f);
  orangutanCanThrow = true;
}

std::vector<DropType> Orangutan::DrawPowerUps() const {
  std::vector<DropType> kinds = ConstantPowerUps(data);
  const std::vector<DropType> bag = PowerUpBag(data);
  // Fills up to powerUpCount after the constant ones: with a count of 3 and one constant, two are
  // drawn. The bag is not used up, so a kind can repeat, and an empty bag ends the draw early.
  while (!bag.empty() && std::ssize(kinds) < data.powerUpCount)
    kinds.push_back(RulesRandom().Pick(bag));
  return kinds;
}

void Orangutan::GivePowerUp() {
  for (const DropType kind : DrawPowerUps()) {
    if (isOrangutanRewarding) break;
    createdPowerUp = kind;
    orangutanReward_(*this);
  }
  // Set after the loop, so that one call can hand out its whole list and the next second's calls
  // hand out nothing.
  isOrangutanRewarding = true;
  After(kRewardSeconds, [this] { isOrangutanRewarding = false; });
  After(kRefillDelay, [this] { RefillCounter(); });
  Tween(countText_->GetNode()).Scale(kPulseScale, 0.06f);
}

void Orangutan::RefillCounter() {
  // The label is still faded out, so the new number does not show until the check mark has shrunk
  // away.
  countText_->SetText(std::to_string(data.dropCount));
  Tween(*checkGreen_).Scale(0, 0.2f).OnComplete([this] {
    checkGreen_->SetActive(false);
    Tween(*countText_).Fade(1, kFadeSeconds);
    remainingDropCount_ = data.dropCount;
  });
}

}  // namespace mv::BasicMatch3
