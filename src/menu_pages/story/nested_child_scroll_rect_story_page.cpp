#include "menu_pages/story/nested_child_scroll_rect_story_page.h"

#include <numbers>

#include "engine/ui/page_scroller.h"

namespace mv {
namespace {

constexpr float kMostParentDegrees = 30;

}  // namespace

bool IsParentDrag(Vec2 firstMovement, ParentAxes parent) {
  const float dx = firstMovement.x, dy = firstMovement.y;
  if (dx < 0) return false;
  const float degrees = std::atan2(std::abs(dy), dx) * 180 / std::numbers::pi_v<float>;
  if (degrees > kMostParentDegrees) return false;
  if (parent.horizontal && !parent.vertical) return std::abs(dx) > std::abs(dy);
  if (parent.vertical && !parent.horizontal) return std::abs(dy) > std::abs(dx);
  return true;
}

std::optional<int> PageAfterParentDrag(int currentPage, float lastDx) {
  const int step = lastDx > 0 ? -1 : lastDx < 0 ? 1 : 0;
  switch (currentPage) {
    case 4:
      return step < 0 ? 3 : 4;
    case 1:
      return currentPage + step;
    case 0:
      if (step < 0) return std::nullopt;
      return currentPage + step;
    default:
      return std::nullopt;
  }
}

void NestedChildScrollRectStoryPage::OnCreate() {
  ScrollView::OnCreate();
  FindParents();
}

void NestedChildScrollRectStoryPage::FindParents() {
  parentScroll = nullptr;
  for (Node* node = GetNode().Parent(); node; node = node->Parent()) {
    if (auto* view = node->Get<ScrollView>()) {
      parentScroll = *view;
      break;
    }
  }
  ssbRef = parentScroll ? parentScroll->GetNode().Get<PageScroller>() : nullptr;
}

void NestedChildScrollRectStoryPage::OnDragPrepare(const PointerEvent& event) {
  ScrollView::OnDragPrepare(event);
  if (parentScroll) parentScroll->OnDragPrepare(event);
}

void NestedChildScrollRectStoryPage::OnBeginDrag(const PointerEvent& event) {
  lastDx_ = 0;
  const Vec2 firstMovement = event.position - event.pressPosition;
  const ParentAxes axes = parentScroll ? ParentAxes{parentScroll->ScrollsHorizontally(),
                                                    parentScroll->ScrollsVertically()}
                                       : ParentAxes{};
  draggingParent = parentScroll && parentScroll->IsRunning() && IsParentDrag(firstMovement, axes);
  if (!draggingParent) {
    ScrollView::OnBeginDrag(event);
    return;
  }
  parentScroll->OnBeginDrag(event);
  if (ssbRef && ssbRef->IsRunning()) ssbRef->OnBeginDrag(event);
}

void NestedChildScrollRectStoryPage::OnDrag(const PointerEvent& event) {
  if (event.delta.x != 0) lastDx_ = event.delta.x;
  if (!draggingParent) {
    ScrollView::OnDrag(event);
    return;
  }
  parentScroll->OnDrag(event);
  if (ssbRef && ssbRef->IsRunning()) ssbRef->OnDrag(event);
}

void NestedChildScrollRectStoryPage::OnEndDrag(const PointerEvent& event) {
  if (!ssbRef) FindParents();
  ScrollView::OnEndDrag(event);
  if (parentScroll && draggingParent) EndParentDrag(event);
}

// The pages decide as after any swipe, and the list's own rule then has the last word, so that a
// drag that ends moving right always leaves the story for the heroes.
void NestedChildScrollRectStoryPage::EndParentDrag(const PointerEvent& event) {
  draggingParent = false;
  parentScroll->OnEndDrag(event);
  if (!ssbRef) return;
  // By the page the drag set off from, before the pages' own rule has chosen another.
  const std::optional<int> page = PageAfterParentDrag(ssbRef->CurrentPage(), lastDx_);
  if (ssbRef->IsRunning()) ssbRef->OnEndDrag(event);
  if (page && *page != ssbRef->CurrentPage()) ssbRef->GoToPage(*page);
}

void NestedChildScrollRectStoryPage::OnDisable() {
  ScrollView::OnDisable();
  // Switched off in mid-drag, it hears of no end, and the pages would wait for one for ever.
  if (std::exchange(draggingParent, false) && parentScroll) {
    parentScroll->OnEndDrag({});
    if (ssbRef && ssbRef->IsRunning()) ssbRef->OnEndDrag({});
  }
}

}  // namespace mv
