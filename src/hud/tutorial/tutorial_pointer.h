// Shows the player what to do: an arrow that points, or a hand that swipes or taps. Each gesture
// replaces the last and repeats until it is hidden. Places are in the space of its node.
#pragma once

#include "engine/scene/node.h"

namespace mv {
class Skeleton;
}

namespace mv::BasicMatch3 {

class TutorialPointer : public Component {
 public:
  void PointDownAt(Vec2 target) { PointAt(target, -90); }
  void PointRightAt(Vec2 target) { PointAt(target, 0); }
  /// `handRotation` turns the hand about its fingertip, in degrees.
  void Swipe(Vec2 from, Vec2 to, float handRotation);
  void DoubleTap(Vec2 target);
  void Hide();

  /// It starts hidden.
  void OnCreate() override;

 private:
  void PointAt(Vec2 target, float degrees);
  Node& ShowHand(Vec2 place, float handRotation);

  Ref<Node> arrow_;
  Ref<Node> handTrail_;
  Ref<Node> doubleTapCircles_;
  Ref<Skeleton> handSkeleton_;
  TweenSequence swipe_;
};

}  // namespace mv::BasicMatch3
