// The story page's list of chapters scrolls up and down inside the menu's row of pages. A drag
// that sets off to the right, nearly level, belongs to the pages instead, so that the player can
// swipe back to the heroes while touching the list; every other drag scrolls the list.
#pragma once

#include <optional>

#include "engine/ui/scroll_view.h"

namespace mv {

class PageScroller;

/// How a parent that the drag may belong to scrolls.
struct ParentAxes {
  bool horizontal = true;
  bool vertical = false;
};

/// Whether a drag whose first movement is (dx, dy) belongs to the parent: not when it goes left,
/// nor when it climbs more than 30 degrees above or below level.
bool IsParentDrag(Vec2 firstMovement, ParentAxes parent);

/// The page that a drag handed to the pages ends on, by the page it started on and the drag's last
/// sideways movement; nothing where it leaves the pages to snap back as they would.
std::optional<int> PageAfterParentDrag(int currentPage, float lastDx);

class NestedChildScrollRectStoryPage : public ScrollView {
 public:
  NestedChildScrollRectStoryPage() : ScrollView(ScrollAxes::Vertical) {}

  void OnCreate() override;
  void OnDragPrepare(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnDisable() override;

  /// The nearest scroll view above this one; the menu's pages.
  Ref<ScrollView> parentScroll;
  /// The pages' scroller, on the parent's node.
  Ref<PageScroller> ssbRef;
  bool draggingParent = false;

 private:
  void FindParents();
  void EndParentDrag(const PointerEvent& event);

  float lastDx_ = 0;
};

}  // namespace mv
