// A behaviour attached to a node. Derive from it, override the hooks you need, and add it with
// `node.Add<T>()`. An exception ends the one hook it comes from, and is logged.
#pragma once

#include <cstdint>

#include "engine/scene/object.h"

namespace mv {

class Node;

class Component : public Object {
 public:
  /// Available from `OnCreate` on, not in the constructor.
  Node& GetNode() const { return *node_; }

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled, on a node that is active in the hierarchy.
  bool IsRunning() const { return running_; }

  /// Takes this component off its node at the end of the tick.
  void Destroy();
  bool IsDoomed() const { return doomed_; }

  /// Inside `Node::Add`, whether the node is active or not.
  virtual void OnCreate() {}
  /// Each time it starts running.
  virtual void OnEnable() {}
  /// Once, in the tick after it first ran, before its first `Update`.
  virtual void OnStart() {}
  /// Every tick while it runs, in the order in which the components started running.
  virtual void Update() {}
  /// As `Update`, after the tweens: for clips and particles.
  virtual void Animate() {}
  /// As `Update`, after all movement: for layout and for following something.
  virtual void LateUpdate() {}
  /// Each time it stops running, also just before `OnDestroy`.
  virtual void OnDisable() {}
  /// Everything that is destroyed along with it is still there.
  virtual void OnDestroy() {}
  /// After its node was moved to another parent. `oldParent` is there for the call at least.
  virtual void OnParentChanged(Node& /*oldParent*/, bool /*keptWorldPose*/) {}

 private:
  friend class Node;
  friend class World;

  void RefreshRunning();

  Node* node_ = nullptr;
  std::uint32_t runCount_ = 0;
  bool enabled_ = true;
  bool running_ = false;
  bool created_ = false;
  bool started_ = false;
  bool doomed_ = false;
  bool finished_ = false;
  bool updates_ = false;
  bool animates_ = false;
  bool lateUpdates_ = false;
};

}  // namespace mv
