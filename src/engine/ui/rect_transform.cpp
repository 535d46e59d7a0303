/*
 * Keeps interface rectangles anchored to their parents' rectangles. Each one holds a copy of its
 * parent's rectangle, and changes of anchor, pivot, size or that copy pass through `Reshape`,
 * which restores the anchored position and spreads a changed rectangle to the children. They
 * reshape in turn, so a resize travels down the tree until rectangles stop changing. Revisions
 * count these changes for layouts to compare.
 */
#include "engine/ui/rect_transform.h"

#include "engine/scene/draw_revision.h"

namespace mv {

/// Applies `change` with the anchored position held still.
template <class Change>
void RectTransform::Reshape(Change change) {
  // All three are read before the change, because they depend on the values it replaces.
  const Vec2 oldAnchorPoint = AnchorPoint();
  const Vec2 position = AnchoredPosition();
  const Rect oldRect = LocalRect();
  change();
  DrawRevision::Bump();
  // If the anchor point moves from 0 to 100, a node anchored at 10 moves from 10 to 110.
  if (AnchorPoint() != oldAnchorPoint) SetAnchoredPosition(position);
  if (LocalRect() != oldRect) SpreadResize();
}

void RectTransform::SpreadResize() {
  ++revision_;
  // Lets a layout on the parent notice that one of its items changed size.
  if (RectTransform* parent = ParentTransform()) ++parent->revision_;
  for (const auto& child : GetNode().Children()) {
    if (auto* rect = child->Get<RectTransform>()) {
      rect->Reshape([&] { rect->parentRect_ = LocalRect(); });
    }
  }
}

Vec2 RectTransform::AnchorPoint() const {
  // The pivot chooses a point between the anchors: with anchors at 0 and 1, a pivot of 0.5 and a
  // parent from 0 to 200, it is 100.
  return parentRect_.min + parentRect_.Size() * glm::mix(anchor_.min, anchor_.max, pivot_);
}

RectTransform* RectTransform::ParentTransform() const {
  const Node* parent = GetNode().Parent();
  return parent ? parent->Get<RectTransform>() : nullptr;
}

Rect RectTransform::ReadParentRect() const {
  const RectTransform* parent = ParentTransform();
  // Without a parent rectangle every anchor falls on the parent's origin.
  return parent ? parent->LocalRect() : Rect{{0, 0}, {0, 0}};
}

Vec2 RectTransform::AnchoredPosition() const { return GetNode().LocalPosition() - AnchorPoint(); }

void RectTransform::SetAnchoredPosition(Vec2 position) {
  GetNode().SetLocalPosition(AnchorPoint() + position);
}

void RectTransform::SetAnchor(Anchor anchor) {
  Reshape([&] { anchor_ = anchor; });
}

void RectTransform::SetPivot(Vec2 pivot) {
  Reshape([&] { pivot_ = pivot; });
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
  Reshape([&] { sizeDelta_ = sizeDelta; });
}

void RectTransform::SetOffsets(Vec2 offsetMin, Vec2 offsetMax) {
  SetSizeDelta(offsetMax - offsetMin);
  // Comes after the size, which it uses: offsets 0 and 400 with a pivot of 0.5 give the position
  // 200.
  SetAnchoredPosition(offsetMin + sizeDelta_ * pivot_);
}

Rect RectTransform::WorldRect() const {
  const Affine& toWorld = GetNode().ToWorld();
  // Adding the absolute axes gives the upright box around a turned rectangle: 100 by 50 turned by
  // 90 degrees becomes 50 by 100.
  const Vec2 size = glm::abs(toWorld.xAxis * Size().x) + glm::abs(toWorld.yAxis * Size().y);
  return Rect::Around(toWorld.Point(LocalRect().Center()), size);
}

TweenHandle RectTransform::TweenAnchoredY(const Object& owner, float to, float seconds) {
  const Ref<RectTransform> self = this;
  const auto set = [self](float y) {
    // Read at each step, so that something else may move x during the tween.
    const Vec2 position = self->GetNode().LocalPosition();
    self->GetNode().SetLocalPosition({position.x, self->AnchorPoint().y + y});
  };
  return MakeTween<float>(
      owner.GetHandle(), GetNode().GetHandle(), [self] { return self->AnchoredPosition().y; }, set,
      to, seconds);
}

TweenHandle RectTransform::TweenSizeDelta(const Object& owner, Vec2 to, float seconds) {
  const Ref<RectTransform> self = this;
  return MakeTween<Vec2>(
      owner.GetHandle(), GetNode().GetHandle(), [self] { return self->SizeDelta(); },
      [self](Vec2 size) { self->SetSizeDelta(size); }, to, seconds);
}

void RectTransform::OnCreate() {
  parentRect_ = ReadParentRect();
  // Children whose rectangles were created first took an empty parent rectangle, and this hands
  // them the real one.
  SpreadResize();
}

void RectTransform::OnParentChanged(Node& /*oldParent*/, bool keptWorldPose) {
  if (keptWorldPose) {
    const Vec2 size = Size();
    parentRect_ = ReadParentRect();
    // Takes up the difference between the parents, so the size stays: 100 under a new span of 300
    // needs a delta of -200. The rectangle is unchanged, so the children need no word of it.
    sizeDelta_ = size - AnchorSpan();
  } else {
    Reshape([&] { parentRect_ = ReadParentRect(); });
  }
}

}  // namespace mv
