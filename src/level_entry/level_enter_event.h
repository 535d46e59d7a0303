// The strip of running timed events over the level-enter popup: a flag with a badge for each
// event that the level can advance. It grows in as the popup shows and shrinks as it hides.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/node.h"
#include "level_entry/level_enter_badges.h"

namespace mv {

class LevelEnterPopup;

class LevelEnterEvent : public Component {
 public:
  /// How far the popup's content moves up to make room for a flag.
  static constexpr float kFlagRoom = 120;
  /// A flag for each count of badges, from one to this many.
  static constexpr int kMostBadges = 4;
  /// How far apart the badges stand on the flag.
  static constexpr float kBadgeSpacing = 230;

  /// Fills the strip from the running events: the flag for as many badges as they show, and the
  /// badges on it, all at nothing for `ScaleUpEvents` to grow.
  void Init();
  /// The flag and the badges grow in, `delay` seconds on.
  void ScaleUpEvents(float delay);
  /// And shrink away.
  void ScaleDownEvents();
  /// The kitty bank's badge follows the level's type at every showing.
  void CheckKittyBankBadge();

  /// The size a badge of that kind grows to, where the row has room for it.
  static float BadgeScale(MVEventType type);
  /// The size it grows to on this strip: a row too wide for the popup shrinks as a whole.
  float GrownScale(const BuiltLevelEnterBadge& badge) const;

  bool IsEventActive() const { return eventActive_; }
  /// The flag in use; null without one.
  Node* CurrentFlag() const { return currentFlag_.Get(); }
  const std::vector<BuiltLevelEnterBadge>& Badges() const { return badges_; }

  void OnCreate() override;

  Ref<Node> levelEnterContainer;
  Ref<LevelEnterPopup> levelEnterPopup;
  /// For n badges, entry n - 1.
  std::array<Ref<Node>, kMostBadges> flagContainers;

 private:
  /// Side by side along the flag, centred, in the list's order.
  void LayOutBadges();

  bool eventActive_ = false;
  float rowFit_ = 1;
  Ref<Node> currentFlag_;
  std::vector<BuiltLevelEnterBadge> badges_;
};

}  // namespace mv
