// A window onto content that is larger than it, moved by dragging, flicking and the wheel.
#pragma once

#include "engine/core/signal.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"

namespace mv {

enum class ScrollAxes { Horizontal, Vertical, Both };

/// What happens at the content's ends.
enum class ScrollMovement { Elastic, Clamped, Unrestricted };

/// Its node's rectangle is the window, and the content is a child. It runs on the real clock, and
/// leaves clipping to a `RectClip`. While it is disabled the content stays where it is.
class ScrollView : public DragHandler {
 public:
  explicit ScrollView(ScrollAxes scrollAxes = ScrollAxes::Vertical) : axes(scrollAxes) {}

  bool ScrollsHorizontally() const { return axes != ScrollAxes::Vertical; }
  bool ScrollsVertically() const { return axes != ScrollAxes::Horizontal; }
  bool IsDragging() const { return dragging_; }
  void StopMovement() { velocity = {0, 0}; }

  /// From (0, 0) with the content's bottom left in view to (1, 1) with its top right.
  Vec2 NormalizedPosition() const;
  void SetHorizontalPosition(float normalized) { SetNormalized(0, normalized); }
  void SetVerticalPosition(float normalized) { SetNormalized(1, normalized); }

  void OnDragPrepare(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(Vec2 steps) override;
  void OnCreate() override;
  void OnDisable() override;
  void LateUpdate() override;

  Ref<RectTransform> content;
  ScrollAxes axes;
  ScrollMovement movement = ScrollMovement::Elastic;
  bool inertia = true;
  /// The share of a flick's speed that is left after a second.
  float decelerationRate = 0.135f;
  /// Roughly the seconds it takes to spring back from beyond an end.
  float elasticity = 0.1f;
  float pixelsPerWheelStep = 120;
  /// Pixels a second.
  Vec2 velocity{0, 0};

  /// At the end of each tick in which the content moved, with the normalised position.
  Signal<Vec2> onValueChanged;

 private:
  Vec2 AxisMask() const;
  /// The local positions between which the content fills the window.
  Rect Range() const;
  Vec2 Overshoot(Vec2 position) const;
  void SetNormalized(int axis, float normalized);
  void Coast();

  Ref<RectTransform> window_;
  bool dragging_ = false;
  Vec2 grabOffset_{0, 0};
  Vec2 lastPosition_{0, 0};
  /// The revision of the window at which the content was last seen at rest; -1 while it moves.
  int restRevision_ = -1;
};

}  // namespace mv
