#include "foundation/widgets/scrolling.h"

#include "engine/ui/page_scroller.h"

namespace mv {

void MVNestedScrollRect::OnCreate() {
  childScrollRect_ = GetNode().Require<ScrollView>();
  if (!parentScrollRect_) SetEnabled(false);
}

void MVNestedScrollRect::OnBeginDrag(const PointerEvent& event) {
  const Vec2 travel = glm::abs(event.position - event.pressPosition);
  scrollingParent_ =
      childScrollRect_->ScrollsVertically() ? travel.x > travel.y : travel.x < travel.y;
  if (!scrollingParent_) return;
  childScrollRect_->SetEnabled(false);
  PassToParent(&DragHandler::OnBeginDrag, event);
}

void MVNestedScrollRect::OnDrag(const PointerEvent& event) {
  if (scrollingParent_) PassToParent(&DragHandler::OnDrag, event);
}

void MVNestedScrollRect::OnEndDrag(const PointerEvent& event) {
  if (TakeBackDrags()) PassToParent(&DragHandler::OnEndDrag, event);
}

void MVNestedScrollRect::OnDisable() {
  // Hidden in mid-drag, it hears of no end, and the parent would wait for one for ever.
  if (TakeBackDrags() && parentScrollRect_) PassToParent(&DragHandler::OnEndDrag, {});
}

bool MVNestedScrollRect::TakeBackDrags() {
  if (scrollingParent_) childScrollRect_->SetEnabled(true);
  return std::exchange(scrollingParent_, false);
}

void MVNestedScrollRect::PassToParent(void (DragHandler::*step)(const PointerEvent&),
                                      const PointerEvent& event) {
  (*parentScrollRect_.*step)(event);
  auto* pages = parentScrollRect_->GetNode().Get<PageScroller>();
  if (pages && pages->IsRunning()) (pages->*step)(event);
}

void SolidImage::LateUpdate() {
  if (startPosition_) GetNode().SetPosition(*startPosition_);
}

}  // namespace mv
