// Triggers tell a resting area when a moving or growing shape enters it.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace mv {

class TriggerShape;

/// A resting, upright box around its node, such as a tile.
class TriggerArea : public Component {
 public:
  explicit TriggerArea(Vec2 size) : size(size) {}

  /// In the node's units.
  Vec2 size;
  /// Once for each entry: a shape must leave, or be switched off, before it can enter again.
  Signal<TriggerShape*> entered;

  Rect WorldBounds() const;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// A shape that travels or grows with its node, such as a rocket or a blast. All the way between
/// two poses is tested, so no area is skipped at any speed, and areas are entered in the order the
/// shape reaches them. Its way begins where it is first seen after being switched on, so placing
/// it in the same step crosses nothing.
class TriggerShape : public Component {
 public:
  /// Its radius grows with the larger of the node's two scales.
  struct Circle {
    float radius;
  };
  /// Turned, it counts as the upright box around it.
  struct Box {
    Vec2 size;
  };

  explicit TriggerShape(Circle circle, Vec2 offset = {});
  explicit TriggerShape(Box box, Vec2 offset = {});

 private:
  friend class TriggerSweeper;

  /// A box grown by a radius stands for both kinds.
  struct Pose {
    Vec2 center;
    Vec2 halfSize;
    float radius = 0;
    bool operator==(const Pose&) const = default;
  };

  void OnEnable() override;
  void OnDisable() override;
  Pose WorldPose() const;

  Pose local_;
  Pose last_;
  bool isNew_ = true;
  std::vector<Ref<TriggerArea>> inside_;
};

class TriggerSweeper {
 public:
  /// Reports the entries since the last sweep.
  void Sweep();

 private:
  friend class TriggerArea;
  friend class TriggerShape;
  struct Entry;

  void FindEntries(TriggerShape& shape, std::vector<Entry>& entries) const;

  std::vector<TriggerArea*> areas_;
  std::vector<TriggerShape*> shapes_;
  bool isSweeping_ = false;
};

}  // namespace mv
