// The handles that some pooled effects offer their users.
#pragma once

#include <array>

#include "engine/scene/component.h"

namespace mv {
class ParticleSystem;
}

namespace mv::BasicMatch3 {

/// Marks a cell that a hammer is aimed at, by glowing edges.
class CrossHammerEffectArea : public Component {
 public:
  void HideAllEdgePS();
  /// These two hide the other pair.
  void ShowHorizontalEdgePS();
  void ShowVerticalEdgePS();
  /// These four add up.
  void HighlightTopEdgePS() { Highlight(topEdgePS); }
  void HighlightBottomEdgePS() { Highlight(bottomEdgePS); }
  void HighlightLeftEdgePS() { Highlight(leftEdgePS); }
  void HighlightRightEdgePS() { Highlight(rightEdgePS); }
  void FadeOutAllEdgeParticles();

  // Each on a child of its own. Without a left edge the area ignores every call.
  Ref<ParticleSystem> topEdgePS;
  Ref<ParticleSystem> bottomEdgePS;
  Ref<ParticleSystem> leftEdgePS;
  Ref<ParticleSystem> rightEdgePS;

 private:
  std::array<Ref<ParticleSystem>, 4> Edges() const;
  void Highlight(Ref<ParticleSystem> edge);
};

/// An explosion whose growing circle hits the tiles around it.
class AreaCollisionObject : public Component {
 public:
  /// Gives `effect` this component and, as its last child, a trigger that is switched off.
  static AreaCollisionObject& Build(Node& effect, float radius);

  /// Back to the middle and to the size that a sweep starts from.
  void ResetTrigger();

  Ref<Node> trigger;
};

/// Where a rocket was launched, which tells from which side it hits.
class TileIndexComponent : public Component {
 public:
  int tileIndex = 0;
};

/// Marks the rockets of a vertical double firework.
class VerticalFireworkIndicator : public Component {};

}  // namespace mv::BasicMatch3
