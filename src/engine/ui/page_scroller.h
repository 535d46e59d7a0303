// A row of pages, each the size of the window, that snaps to one of them.
#pragma once

#include "engine/ui/scroll_view.h"

namespace mv {

/// Sits beside a horizontal `ScrollView`, whose content's children are the pages. Disabling that
/// view stops swiping, but not the requests below.
class PageScroller : public DragHandler {
 public:
  explicit PageScroller(int startingPage = 0) : page_(startingPage) {}

  int CurrentPage() const { return page_; }
  int PageCount() const;
  /// True while it glides to the current page.
  bool IsMoving() const { return gliding_; }

  /// Also when that is the current page. Pages that do not exist are ignored.
  virtual void GoToPage(int page);
  /// These two are what a swipe calls. Beyond the ends they do nothing.
  virtual void NextPage();
  virtual void PreviousPage();
  /// Shows the page at once, and tells nobody.
  void JumpToPage(int page);

  void OnBeginDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnCreate() override;
  void OnDisable() override { dragging_ = false; }
  void LateUpdate() override;

  /// A glide moves, each second, by this many times the distance that is left.
  float transitionSpeed = 7.5f;
  /// A drag turns the page if it is this long, in pixels, or ends this fast, in pixels a second.
  float swipeDistance = 200;
  float swipeSpeed = 600;

  /// With the new page, whenever it sets off for one: also back to the same page after a drag.
  Signal<int> onPageChanged;

 private:
  void GlideTo(int page);
  void ArrangePages();
  void Glide();
  float PageX(int page) const;
  int Revision() const;

  Ref<ScrollView> view_;
  Ref<RectTransform> window_;
  int page_;
  int arrangedRevision_ = -1;
  bool dragging_ = false;
  bool gliding_ = false;
};

}  // namespace mv
