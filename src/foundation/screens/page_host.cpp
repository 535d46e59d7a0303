/*
 * Hosts pages in a horizontal scroll view, building them at once or when first shown. Page changes
 * from the scroller and from Show meet in Report, which signals the old page's hiding, builds the
 * new page and signals its showing.
 */
#include "foundation/screens/page_host.h"

#include <fmt/format.h>

#include <stdexcept>

namespace mv {

PageHost& PageHost::Build(NodeArg parent, std::string name, const Place& place) {
  ScrollView& view = AddScrollView(parent, std::move(name), place, ScrollAxes::Horizontal);
  // Must come before the host, whose OnCreate requires the scroller.
  view.GetNode().Add<PageScroller>();
  return view.GetNode().Add<PageHost>();
}

void PageHost::OnCreate() {
  scroller = GetNode().Require<PageScroller>();
  reported_ = scroller->CurrentPage();
  usualSpeed_ = scroller->transitionSpeed;
  // It also reports a glide back to the same page.
  scroller->onPageChanged.Add(*this, [this](int page) { Report(page); });
}

int PageHost::AddPage(std::string name, PageBuilder builder, PageBuild when) {
  AddRect(*GetNode().Require<ScrollView>().content, std::move(name));
  // The entry and the content's child share one index, so nothing else may add children to the
  // content.
  entries_.push_back({.builder = std::move(builder)});
  const int index = PageCount() - 1;
  if (when == PageBuild::AtOnce) Built(index);
  return index;
}

PageHost::Entry& PageHost::At(int index) {
  if (index < 0 || index >= static_cast<int>(entries_.size())) {
    throw std::out_of_range(fmt::format("The pages have no page {}", index));
  }
  return entries_[index];
}

Node& PageHost::Page(int index) const {
  return GetNode().Require<ScrollView>().content->GetNode().Child(index);
}

Node& PageHost::Built(int index) {
  Entry& entry = At(index);
  Node& page = Page(index);
  // The flag is set before the builder runs, so a builder that asks for its own page does not
  // start itself again.
  if (!std::exchange(entry.built, true) && entry.builder) {
    entry.builder(page.Require<RectTransform>());
  }
  return page;
}

bool PageHost::IsBuilt(int index) const {
  return index >= 0 && index < static_cast<int>(entries_.size()) && entries_[index].built;
}

void PageHost::Select(int index) { scroller->GoToPage(index); }

void PageHost::Rush(int index, float speed, float seconds) {
  scroller->transitionSpeed = speed;
  Select(index);
  // The usual speed was read in OnCreate, so a rush begun during another does not mistake the
  // raised speed for it.
  After(seconds, [this] { scroller->transitionSpeed = usualSpeed_; });
}

void PageHost::Show(int index) {
  scroller->JumpToPage(index);
  // Reports the jump directly; should the scroller signal it too, Report lets the repeat pass
  // silently.
  Report(scroller->CurrentPage());
}

void PageHost::SetSwipeable(bool swipeable) {
  GetNode().Require<ScrollView>().SetEnabled(swipeable);
}

Signal<>& PageHost::Shown(int index) { return At(index).shown; }
Signal<>& PageHost::Hidden(int index) { return At(index).hidden; }

void PageHost::Report(int page) {
  if (page != shown_ && page >= 0 && page < static_cast<int>(entries_.size())) {
    // No page counts as shown while the hidden handlers run. Going from page 0 to 2 hides 0,
    // builds 2, shows 2, then emits onPageChanged with 2.
    if (shown_ >= 0) entries_[std::exchange(shown_, -1)].hidden.Emit();
    Built(page);
    shown_ = page;
    entries_[page].shown.Emit();
  }
  if (std::exchange(reported_, page) != page) onPageChanged.Emit(page);
}

}  // namespace mv
