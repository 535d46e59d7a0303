// The main menu's pages side by side on the engine's page scroller. The menu registers each page
// and picks one by its index; a swipe picks the next one over.
//
//   PageHost& pages = PageHost::Build(safeArea, "Pages");
//   pages.AddPage("Shop", [](RectTransform& page) { BuildShop(page); });
//   pages.onPageChanged.Add(*this, [this](int page) { tabBar->Mark(page); });
//   pages.Show(kStoryPage);
#pragma once

#include <functional>
#include <string>

#include "engine/ui/builders.h"
#include "engine/ui/page_scroller.h"

namespace mv {

class PageHost : public Component {
 public:
  /// Fills one page, which covers the window.
  using PageBuilder = std::function<void(RectTransform& page)>;

  /// A window onto the pages over `place` in `parent`, with its host.
  static PageHost& Build(NodeArg parent, std::string name, const Place& place = Place::Stretch());

  /// Adds the next page and builds it at once. Returns its index.
  int AddPage(std::string name, const PageBuilder& builder);
  int PageCount() const { return scroller->PageCount(); }
  /// Throws for an index that has no page.
  Node& Page(int index) const;

  int Selected() const { return scroller->CurrentPage(); }
  /// Glides there. An index without a page is ignored.
  void Select(int index);
  /// At once, as when the menu opens on a page.
  void Show(int index);
  /// Off while something covers the pages. Requests still work.
  void SetSwipeable(bool swipeable);

  /// With the new index, each time another page is selected, by a swipe too.
  Signal<int> onPageChanged;

  void OnCreate() override;

  Ref<PageScroller> scroller;

 private:
  void Report(int page);

  int reported_ = 0;
};

}  // namespace mv
