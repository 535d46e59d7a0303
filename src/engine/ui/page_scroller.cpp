/*
 * Lays pages side by side in a scroll view's content and moves that content so that the current
 * page fills the window. Requests and finished drags choose a page and start a glide, which
 * `LateUpdate` advances tick by tick unless a drag is under way. Pages are laid out again when the
 * window's or the children's revision changes.
 */
#include "engine/ui/page_scroller.h"

#include "engine/core/time.h"

namespace mv {
namespace {

// In pixels. Each step covers only a share of the distance left, so the glide needs a point at
// which it snaps to the end.
constexpr float kArrivalDistance = 0.5f;

}  // namespace

void PageScroller::OnCreate() {
  view_ = GetNode().Require<ScrollView>();
  window_ = RectOf(*this);
  view_->inertia = false;
  view_->pixelsPerWheelStep = 0;
}

int PageScroller::PageCount() const { return view_->content->GetNode().ChildCount(); }

void PageScroller::GoToPage(int page) { GlideTo(page); }
void PageScroller::NextPage() { GlideTo(page_ + 1); }
void PageScroller::PreviousPage() { GlideTo(page_ - 1); }

void PageScroller::GlideTo(int page) {
  if (page < 0 || page >= PageCount()) return;
  page_ = page;
  gliding_ = true;
  onPageChanged.Emit(page);
}

void PageScroller::JumpToPage(int page) {
  // The inner maximum keeps the upper bound at 0 when there are no pages, since `std::clamp` needs
  // ordered bounds.
  page_ = std::clamp(page, 0, std::max(PageCount() - 1, 0));
  gliding_ = false;
  ArrangePages();
}

void PageScroller::OnBeginDrag(const PointerEvent&) { dragging_ = view_->IsRunning(); }

void PageScroller::OnEndDrag(const PointerEvent& event) {
  // Ignores the end of a drag that began while the view was not running, or that disabling this
  // component cut short.
  if (!std::exchange(dragging_, false)) return;
  const Vec2 travel = event.position - event.pressPosition;
  const int direction = travel.x < 0 ? 1 : -1;
  // Positive while the pointer still moves the way it travelled: a velocity of -700 with direction
  // 1 gives 700. Flicking back at `swipeSpeed` or faster cancels even a long drag.
  const float speedOnwards = view_->velocity.x * -direction;
  const bool isSwipe = std::abs(travel.x) > std::abs(travel.y) && speedOnwards > -swipeSpeed &&
                       (std::abs(travel.x) >= swipeDistance || speedOnwards >= swipeSpeed);
  const int neighbour = page_ + direction;
  if (!isSwipe || !view_->IsRunning() || neighbour < 0 || neighbour >= PageCount()) {
    GlideTo(page_);
  } else if (direction > 0) {
    NextPage();
  } else {
    PreviousPage();
  }
  // `NextPage` and `PreviousPage` are virtual, and an override may not glide. The content then
  // still returns from where the drag left it.
  gliding_ = true;
}

int PageScroller::Revision() const {
  return window_->Revision() + view_->content->GetNode().ChildrenRevision();
}

float PageScroller::PageX(int page) const { return -window_->Size().x * page; }

void PageScroller::LateUpdate() {
  if (arrangedRevision_ != Revision()) ArrangePages();
  if (gliding_ && !dragging_) Glide();
}

void PageScroller::ArrangePages() {
  RectTransform& content = *view_->content;
  const float width = window_->Size().x;
  content.SetAnchor(Anchor::LeftEdge);
  content.SetPivot({0, 0.5f});
  content.SetSizeDelta({width * PageCount(), 0});
  // A glide or a drag under way keeps its position, and a glide then heads for the new target.
  if (!gliding_ && !dragging_) content.SetAnchoredPosition({PageX(page_), 0});
  for (int i = 0; i < PageCount(); ++i) {
    auto& page = content.GetNode().Child(i).GetOrAdd<RectTransform>();
    page.SetAnchor(Anchor::LeftEdge);
    page.SetOffsets({width * i, 0}, {width * (i + 1), 0});
  }
  arrangedRevision_ = Revision();
}

void PageScroller::Glide() {
  const float target = PageX(page_);
  // The share is clamped to 1 so that a high speed cannot overshoot. At 7.5, a tick of 0.02
  // seconds would close 15% of the gap.
  const float x =
      Lerp(view_->content->AnchoredPosition().x, target, Clamp01(transitionSpeed * kTickSeconds));
  gliding_ = std::abs(x - target) > kArrivalDistance;
  view_->content->SetAnchoredPosition({gliding_ ? x : target, 0});
  view_->StopMovement();
}

}  // namespace mv
