/*
 * Scales many icons from one endless tween that lives on the scene's root. Join only puts an icon
 * on the waiting list; Step, which the tween calls with each new scale, takes it over to the
 * active list near the low point and gives all active icons the same size.
 */
#include "level_entry/booster_pulse.h"

#include <algorithm>

namespace mv {
namespace {

/// Close enough to the low point to join without a visible jump.
constexpr float kJoinTolerance = 0.005f;

Node& RootOf(Node& node) {
  Node* at = &node;
  while (at->Parent()) at = at->Parent();
  return *at;
}

bool Contains(const std::vector<Ref<Node>>& icons, const Node& icon) {
  return std::ranges::any_of(icons, [&icon](const Ref<Node>& each) { return each.Get() == &icon; });
}

}  // namespace

BoosterPulse& BoosterPulse::Of(Node& node) { return RootOf(node).GetOrAdd<BoosterPulse>(); }

void BoosterPulse::OnCreate() {
  // Runs even with no icons, so the first one to join may have to wait as well.
  TweenValue(kLow, kHigh, kSeconds, [this](float scale) { Step(scale); })
      .Loops(kForever, LoopType::Yoyo)
      .Ease(Ease::InOutSine);
}

void BoosterPulse::Join(Node& icon) {
  if (!Holds(icon)) waiting_.emplace_back(icon);
}

void BoosterPulse::Leave(Node& icon) {
  const auto same = [&icon](const Ref<Node>& each) { return each.Get() == &icon; };
  std::erase_if(active_, same);
  std::erase_if(waiting_, same);
  icon.SetLocalScale(1);
}

bool BoosterPulse::Holds(const Node& icon) const {
  return Contains(active_, icon) || Contains(waiting_, icon);
}

bool BoosterPulse::IsPulsing(const Node& icon) const { return Contains(active_, icon); }

void BoosterPulse::Step(float scale) {
  // An icon whose scene part has gone simply leaves: a destroyed one reads as null here.
  const auto gone = [](const Ref<Node>& icon) { return !icon; };
  // Has to come before the scaling below, which goes through every reference left in the list.
  std::erase_if(active_, gone);
  std::erase_if(waiting_, gone);
  // The band is 0.005 of a rise of 0.05, a tenth. With the sine easing, the pulse spends about 0.8
  // s of each 4 s cycle in it, so ordinary frames do not step over it.
  if (std::abs(scale - kLow) < kJoinTolerance) {
    active_.insert(active_.end(), waiting_.begin(), waiting_.end());
    waiting_.clear();
  }
  for (const Ref<Node>& icon : active_) icon->SetLocalScale(scale);
}

}  // namespace mv
