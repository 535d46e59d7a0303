// What groups interface nodes: for drawing order, for fading, and for clipping.
#pragma once

#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"

namespace mv {

/// Draws the images and texts below it in the order of the tree. Inside another canvas it stays in
/// that one's order, until it overrides the sorting; touches follow the same order.
class Canvas : public SortingGroup {
 public:
  Canvas();
  /// With overriding on.
  explicit Canvas(Sorting own);

  bool OverridesSorting() const { return breaksOut; }
  void SetOverrideSorting(bool overrides) { breaksOut = overrides; }
  void OverrideSorting(Sorting own);

  void OnCreate() override;
};

/// The top of an interface. Its rectangle is the virtual screen, in pixels, laid over the camera's
/// view; it follows both at the end of each tick.
class RootCanvas : public Canvas {
 public:
  using Canvas::Canvas;

  /// Follows them now: call it after moving the camera, before reading world positions.
  void Refit();

  void OnCreate() override;
  void OnEnable() override { Refit(); }
  void LateUpdate() override { Refit(); }

 private:
  Rect fittedView_{};
  Vec2 fittedScreen_{0, 0};
};

/// Refits every root canvas there is.
void RefitCanvases();

/// Draws `node` and all below it at `sorting`, and lets touches find it there, until `Unlift`.
void Lift(Node& node, Sorting sorting);
/// Back to how it was before the first `Lift`. Does nothing to a node that is not lifted.
void Unlift(Node& node);

/// Fades, disables or lets touches through its node and all below it.
class CanvasGroup : public AlphaGroup {
 public:
  explicit CanvasGroup(float startAlpha = 1) { alpha = startAlpha; }

  /// The tween belongs to `owner`, and its target is this group.
  TweenHandle Fade(const Object& owner, float to, float seconds);

  bool interactable = true;
  /// While false, touches pass through. The alpha has no say in that.
  bool blocksTaps = true;
};

/// Whether that flag is set in every group that acts on `node`.
bool GroupsAllow(const Node& node, bool CanvasGroup::*flag);

/// Cuts drawing and touches off at its node's rectangle.
class RectClip : public ClipRect {
 public:
  Rect ClipArea() const override { return RectOf(*this).LocalRect(); }
};

}  // namespace mv
