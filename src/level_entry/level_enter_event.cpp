#include "level_entry/level_enter_event.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/tween/tween.h"
#include "engine/ui/builders.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/player/player_data_manager.h"
#include "level_entry/level_enter_kitty_badge.h"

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

/// The row of badges keeps to this width, shrinking as a whole if it must.
constexpr float kRowWidth = 900;
constexpr float kBadgeGap = 16;

/// How far what a badge draws reaches to the left and to the right of its origin, in the badge's
/// own units: some of its pictures hang past its rectangle.
struct Reach {
  float left = LevelEnterEvent::kBadgeSpacing / 2;
  float right = LevelEnterEvent::kBadgeSpacing / 2;
};

/// Shown once the badge itself is: the strip may be built while its popup is hidden.
bool ShowsWithin(const Node& node, const Node& badge) {
  for (const Node* at = &node; at && at != &badge; at = at->Parent()) {
    if (!at->IsActiveSelf()) return false;
  }
  return true;
}

Reach DrawnReach(Node& badge) {
  const auto* rect = badge.Get<RectTransform>();
  if (!rect || rect->Size().x <= 0) return {};
  const Vec2 scale = badge.LocalScale();
  badge.SetLocalScale(1);
  const Rect own = rect->WorldRect();
  float min = own.min.x;
  float max = own.max.x;
  for (Image* image : badge.GetAllInChildren<Image>()) {
    if (!ShowsWithin(image->GetNode(), badge)) continue;
    const auto* part = image->GetNode().Get<RectTransform>();
    if (!part) continue;
    const Rect drawn = part->WorldRect();
    min = std::min(min, drawn.min.x);
    max = std::max(max, drawn.max.x);
  }
  badge.SetLocalScale(scale);
  const float perUnit = own.Size().x / rect->Size().x;
  const float origin = own.min.x + rect->Pivot().x * own.Size().x;
  if (perUnit <= 0) return {};
  return {(origin - min) / perUnit, (max - origin) / perUnit};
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
  LayOutBadges();
}

void LevelEnterEvent::LayOutBadges() {
  std::vector<Reach> reaches;
  float row = 0;
  for (const BuiltLevelEnterBadge& badge : badges_) {
    const Reach reach = DrawnReach(*badge.node);
    reaches.push_back(reach);
    row += (reach.left + reach.right) * BadgeScale(badge.type);
  }
  row += kBadgeGap * std::max<int>(std::ssize(badges_) - 1, 0);
  rowFit_ = row > kRowWidth ? kRowWidth / row : 1.f;
  float left = -row * rowFit_ / 2;
  for (std::size_t i = 0; i < badges_.size(); ++i) {
    const BuiltLevelEnterBadge& badge = badges_[i];
    const float scale = BadgeScale(badge.type) * rowFit_;
    const float x = left + reaches[i].left * scale;
    Node& node = *badge.node;
    if (auto* rect = node.Get<RectTransform>()) {
      rect->SetAnchor(Anchor::Center);
      rect->SetAnchoredPosition({x, kStripY});
    } else {
      node.SetLocalPosition({x, kStripY});
    }
    node.SetLocalScale(0);
    node.SetActive(true);
    left = x + reaches[i].right * scale + kBadgeGap * rowFit_;
  }
  // The flag reaches past the badges, however wide they are.
  if (currentFlag_) {
    RectTransform& flag = RectOf(*currentFlag_);
    const float width = std::max(flag.SizeDelta().x, row * rowFit_ + 2 * kFlagMargin);
    flag.SetSizeDelta({width, flag.SizeDelta().y});
  }
}

float LevelEnterEvent::GrownScale(const BuiltLevelEnterBadge& badge) const {
  return BadgeScale(badge.type) * rowFit_;
}

void LevelEnterEvent::ScaleUpEvents(float delay) {
  CheckKittyBankBadge();
  if (Node* kitty = GetNode().Find(LevelEnterKittyBadge::kNodeName)) {
    KillTweensOf(*kitty);
    Tween(*kitty).Scale(1, kGrowSeconds).Delay(delay).Ease(Ease::OutBack);
  }
  if (!eventActive_) return;
  KillTweensOf(*currentFlag_);
  Tween(*currentFlag_).Scale(1, kGrowSeconds).Delay(delay + kFlagAfterBadges).Ease(Ease::OutBack);
  for (const BuiltLevelEnterBadge& badge : badges_) {
    if (!badge.node) continue;
    KillTweensOf(*badge.node);
    Tween(*badge.node).Scale(GrownScale(badge), kGrowSeconds).Delay(delay).Ease(Ease::OutBack);
  }
}

void LevelEnterEvent::ScaleDownEvents() {
  // The kitty bank's badge stands off the flag, above the booster panel: the buy panel that takes
  // that place would run under it.
  if (Node* kitty = GetNode().Find(LevelEnterKittyBadge::kNodeName)) {
    KillTweensOf(*kitty);
    Tween(*kitty).Scale(0, kShrinkSeconds).Ease(Ease::InBack);
  }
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
