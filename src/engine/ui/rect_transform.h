// The rectangle of an interface node, in pixels, anchored to the rectangle of its parent.
//
// The node's origin is the rectangle's pivot, and the node's local position is the only record of
// where it is: moving the node, by hand or by a tween, moves the rectangle. Sizes are always up to
// date, since resizing a rectangle resizes and moves its children at once.
#pragma once

#include "engine/scene/node.h"

namespace mv {

/// The part of the parent's rectangle that a rectangle holds on to, from (0, 0) at the bottom left
/// to (1, 1). Along an axis where `min` and `max` differ, it stretches with the parent.
struct Anchor {
  Vec2 min{0.5f, 0.5f};
  Vec2 max{0.5f, 0.5f};

  static constexpr Anchor At(Vec2 point) { return {point, point}; }
  bool operator==(const Anchor&) const = default;

  static const Anchor Center, Top, Bottom, Left, Right, TopLeft, TopRight, BottomLeft, BottomRight;
  /// The whole parent.
  static const Anchor Stretch;
  /// The parent's whole width.
  static const Anchor TopEdge, MiddleRow, BottomEdge;
  /// The parent's whole height.
  static const Anchor LeftEdge, MiddleColumn, RightEdge;
};

inline constexpr Anchor Anchor::Center = At({0.5f, 0.5f});
inline constexpr Anchor Anchor::Top = At({0.5f, 1});
inline constexpr Anchor Anchor::Bottom = At({0.5f, 0});
inline constexpr Anchor Anchor::Left = At({0, 0.5f});
inline constexpr Anchor Anchor::Right = At({1, 0.5f});
inline constexpr Anchor Anchor::TopLeft = At({0, 1});
inline constexpr Anchor Anchor::TopRight = At({1, 1});
inline constexpr Anchor Anchor::BottomLeft = At({0, 0});
inline constexpr Anchor Anchor::BottomRight = At({1, 0});
inline constexpr Anchor Anchor::Stretch{{0, 0}, {1, 1}};
inline constexpr Anchor Anchor::TopEdge{{0, 1}, {1, 1}};
inline constexpr Anchor Anchor::MiddleRow{{0, 0.5f}, {1, 0.5f}};
inline constexpr Anchor Anchor::BottomEdge{{0, 0}, {1, 0}};
inline constexpr Anchor Anchor::LeftEdge{{0, 0}, {0, 1}};
inline constexpr Anchor Anchor::MiddleColumn{{0.5f, 0}, {0.5f, 1}};
inline constexpr Anchor Anchor::RightEdge{{1, 0}, {1, 1}};

/// Under a node that has no rectangle, every anchor is that node's origin.
class RectTransform : public Component {
 public:
  /// Centred on wherever its node stands.
  explicit RectTransform(Vec2 size = {100, 100}) : sizeDelta_(size) {}

  Anchor GetAnchor() const { return anchor_; }
  Vec2 Pivot() const { return pivot_; }
  /// Where the pivot is, from the matching point between the anchors.
  Vec2 AnchoredPosition() const;
  /// How much larger it is than the span of its anchors: its size, unless it stretches.
  Vec2 SizeDelta() const { return sizeDelta_; }

  /// Each of these four leaves the other three as they are.
  void SetAnchor(Anchor anchor);
  void SetPivot(Vec2 pivot);
  void SetAnchoredPosition(Vec2 position);
  void SetSizeDelta(Vec2 sizeDelta);

  /// The bottom left corner from the lower anchor, and the top right one from the upper anchor.
  Vec2 OffsetMin() const { return AnchoredPosition() - sizeDelta_ * pivot_; }
  Vec2 OffsetMax() const { return OffsetMin() + sizeDelta_; }
  void SetOffsets(Vec2 offsetMin, Vec2 offsetMax);

  Vec2 Size() const { return sizeDelta_ + AnchorSpan(); }
  void SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }
  void SetWidth(float width) { SetSizeDelta({width - AnchorSpan().x, sizeDelta_.y}); }
  void SetHeight(float height) { SetSizeDelta({sizeDelta_.x, height - AnchorSpan().y}); }

  /// In its own node's space.
  Rect LocalRect() const { return {-Size() * pivot_, Size() * (1.f - pivot_)}; }
  /// The upright box around it, in world space.
  Rect WorldRect() const;

  /// These tweens belong to `owner`, and their target is the node: `KillTweensOf(node)` ends them.
  TweenHandle TweenAnchoredY(const Object& owner, float to, float seconds);
  TweenHandle TweenSizeDelta(const Object& owner, Vec2 to, float seconds);

  /// Changes whenever this rectangle or that of a child is resized.
  int Revision() const { return revision_; }

  void OnCreate() override;
  /// It keeps its anchored position and size delta, or with the world pose its place and its size.
  void OnParentChanged(Node& oldParent, bool keptWorldPose) override;

 private:
  Vec2 AnchorSpan() const { return parentRect_.Size() * (anchor_.max - anchor_.min); }
  Vec2 AnchorPoint() const;
  RectTransform* ParentTransform() const;
  Rect ReadParentRect() const;
  template <class Change>
  void Reshape(Change change);
  void SpreadResize();

  Anchor anchor_;
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 sizeDelta_;
  Rect parentRect_{{0, 0}, {0, 0}};
  int revision_ = 0;
};

/// The rectangle of a node, or of a component's node. Throws if there is none.
inline RectTransform& RectOf(const Node& node) { return node.Require<RectTransform>(); }
inline RectTransform& RectOf(const Component& component) { return RectOf(component.GetNode()); }

}  // namespace mv
