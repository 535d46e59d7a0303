/*
 * Passes drags that run across a nested scroll view up to the view around it, and pins a node to
 * its place in the world. The direction is judged once, as a drag begins; scrollingParent_ then
 * routes the later steps.
 */
#include "foundation/widgets/scrolling.h"

#include <utility>

#include "engine/ui/page_scroller.h"

namespace mv {

constexpr float kHandBackSeconds = 0.1f;

void MVNestedScrollRect::OnCreate() {
  childScrollRect_ = GetNode().Require<ScrollView>();
  // With no parent to pass drags to, the component switches itself off.
  if (!parentScrollRect_) SetEnabled(false);
}

void MVNestedScrollRect::OnBeginDrag(const PointerEvent& event) {
  const Vec2 travel = glm::abs(event.position - event.pressPosition);
  // In a vertical child, a travel of 30 by 10 goes to the parent; equal travel stays with the
  // child.
  const bool across =
      childScrollRect_->ScrollsVertically() ? travel.x > travel.y : travel.x < travel.y;
  if (!across) return;
  // The hand-back of the drag before must not cut this one off halfway.
  handBack_.Kill();
  scrollingParent_ = true;
  childScrollRect_->SetEnabled(false);
  PassToParent(&DragHandler::OnBeginDrag, event);
}

void MVNestedScrollRect::OnDrag(const PointerEvent& event) {
  if (scrollingParent_) PassToParent(&DragHandler::OnDrag, event);
}

void MVNestedScrollRect::OnEndDrag(const PointerEvent& event) {
  if (!scrollingParent_) return;
  handBack_.Kill();
  handBack_ = After(kHandBackSeconds, [this] { scrollingParent_ = false; });
  childScrollRect_->SetEnabled(true);
  PassToParent(&DragHandler::OnEndDrag, event);
}

void MVNestedScrollRect::OnDisable() {
  // Hidden in mid-drag, it hears of no end, and the parent would wait for one for ever.
  handBack_.Kill();
  // Clears the flag as it tests it, so the parent is sent an empty end event only if a drag was
  // being passed up.
  if (!std::exchange(scrollingParent_, false)) return;
  childScrollRect_->SetEnabled(true);
  if (parentScrollRect_) PassToParent(&DragHandler::OnEndDrag, {});
}

void MVNestedScrollRect::PassToParent(void (DragHandler::*step)(const PointerEvent&),
                                      const PointerEvent& event) {
  (*parentScrollRect_.*step)(event);
  // A pager on the parent's node needs the same steps, and gets each one after the scroll view.
  auto* pages = parentScrollRect_->GetNode().Get<PageScroller>();
  if (pages && pages->IsRunning()) (pages->*step)(event);
}

void SolidImage::LateUpdate() {
  if (startPosition_) GetNode().SetPosition(*startPosition_);
}

}  // namespace mv
