#include "level_entry/level_enter_event.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/tween/tween.h"
#include "engine/ui/builders.h"
#include "engine/ui/image.h"
#include "foundation/player/player_data_manager.h"

namespace mv {
namespace {

/// Below the hero panel, which the content's move makes room for.
constexpr float kStripY = -815;
constexpr float kFlagHeight = 210;
/// The flag reaches this far past the outer badges.
constexpr float kFlagMargin = 70;
constexpr std::string_view kFlagPicture = "events/acorn/flag";

// They grow in with a slight overshoot, the flag a moment after the badges.
constexpr float kGrowSeconds = 0.45f;
constexpr float kFlagAfterBadges = 0.1f;
constexpr float kShrinkSeconds = 0.25f;

/// How large each kind's badge stands on the flag.
struct BadgeSize {
  MVEventType type;
  float scale;
};
constexpr std::array kBadgeSizes{
    BadgeSize{MVEventType::Streak, 0.78f},
    BadgeSize{MVEventType::VictoryOrFireworkFest, 0.89f},
    BadgeSize{MVEventType::RescueMission, 0.75f},
    BadgeSize{MVEventType::HiddenTreasure, 0.9f},
};

float SlotX(int slot, int count) {
  return (slot - (count - 1) / 2.f) * LevelEnterEvent::kBadgeSpacing;
}

}  // namespace

float LevelEnterEvent::BadgeScale(MVEventType type) {
  const auto size = std::ranges::find(kBadgeSizes, type, &BadgeSize::type);
  return size == kBadgeSizes.end() ? 1.f : size->scale;
}

void LevelEnterEvent::OnCreate() {
  for (int count = 1; count <= kMostBadges; ++count) {
    const float width = count * kBadgeSpacing + 2 * kFlagMargin;
    Image& flag = AddImage(*this, fmt::format("Flag{}", count), kFlagPicture,
                           {.position = {0, kStripY}, .size = {width, kFlagHeight}});
    flag.preserveAspect = false;
    flag.GetNode().SetActive(false);
    flagContainers.at(count - 1) = flag.GetNode();
  }
}

void LevelEnterEvent::Init() {
  const int count = std::min(PlayerDataManager::Instance().GetLevelEnterEventCount(), kMostBadges);
  if (count > 0 && !eventActive_) {
    currentFlag_ = flagContainers.at(count - 1);
    eventActive_ = true;
    currentFlag_->SetActive(true);
    currentFlag_->SetLocalScale(0);
    Node& content = *levelEnterContainer;
    content.SetLocalPosition(content.LocalPosition() + Vec2{0, kFlagRoom});
  }
  badges_ = BuildLevelEnterBadgeNodes(GetNode(), PlayerDataManager::Instance().currentEvent);
  // The kitty bank's badge keeps a place of its own, off the flag, and shows by the level's type.
  std::erase_if(badges_, [](const BuiltLevelEnterBadge& badge) {
    return badge.type == MVEventType::KittyBank;
  });
  const int shown = std::ssize(badges_);
  for (int slot = 0; slot < shown; ++slot) {
    Node& badge = *badges_[slot].node;
    badge.SetLocalPosition({SlotX(slot, shown), kStripY});
    badge.SetLocalScale(0);
    badge.SetActive(true);
  }
}

void LevelEnterEvent::ScaleUpEvents(float delay) {
  CheckKittyBankBadge();
  if (!eventActive_) return;
  KillTweensOf(*currentFlag_);
  Tween(*currentFlag_).Scale(1, kGrowSeconds).Delay(delay + kFlagAfterBadges).Ease(Ease::OutBack);
  for (const BuiltLevelEnterBadge& badge : badges_) {
    if (!badge.node) continue;
    KillTweensOf(*badge.node);
    Tween(*badge.node).Scale(BadgeScale(badge.type), kGrowSeconds).Delay(delay).Ease(Ease::OutBack);
  }
}

void LevelEnterEvent::ScaleDownEvents() {
  if (!eventActive_) return;
  KillTweensOf(*currentFlag_);
  Tween(*currentFlag_).Scale(0, kShrinkSeconds).Ease(Ease::InBack);
  for (const BuiltLevelEnterBadge& badge : badges_) {
    if (!badge.node) continue;
    KillTweensOf(*badge.node);
    Tween(*badge.node).Scale(0, kShrinkSeconds).Ease(Ease::InBack);
  }
}

}  // namespace mv
