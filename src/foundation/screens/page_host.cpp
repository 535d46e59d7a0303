#include "foundation/screens/page_host.h"

namespace mv {

PageHost& PageHost::Build(NodeArg parent, std::string name, const Place& place) {
  ScrollView& view = AddScrollView(parent, std::move(name), place, ScrollAxes::Horizontal);
  view.GetNode().Add<PageScroller>();
  return view.GetNode().Add<PageHost>();
}

void PageHost::OnCreate() {
  scroller = GetNode().Require<PageScroller>();
  reported_ = scroller->CurrentPage();
  // It also reports a glide back to the same page.
  scroller->onPageChanged.Add(*this, [this](int page) { Report(page); });
}

int PageHost::AddPage(std::string name, const PageBuilder& builder) {
  RectTransform& page = AddRect(*GetNode().Require<ScrollView>().content, std::move(name));
  builder(page);
  return PageCount() - 1;
}

Node& PageHost::Page(int index) const {
  return GetNode().Require<ScrollView>().content->GetNode().Child(index);
}

void PageHost::Select(int index) { scroller->GoToPage(index); }

void PageHost::Show(int index) {
  scroller->JumpToPage(index);
  Report(scroller->CurrentPage());
}

void PageHost::SetSwipeable(bool swipeable) {
  GetNode().Require<ScrollView>().SetEnabled(swipeable);
}

void PageHost::Report(int page) {
  if (std::exchange(reported_, page) != page) onPageChanged.Emit(page);
}

}  // namespace mv
