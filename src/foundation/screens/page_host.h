// The main menu's pages side by side on the engine's page scroller. The menu adds each page and
// picks one by its index; a swipe picks the next one over. Each page hears when it comes into view
// and when it leaves, and a page may wait to be built until it first comes into view.
//
//   PageHost& pages = PageHost::Build(safeArea, "Pages");
//   pages.AddPage("Shop", [](RectTransform& page) { BuildShop(page); }, PageBuild::OnFirstShow);
//   pages.Shown(kShopPage).Add(*this, [this] { RefreshPrices(); });
//   pages.onPageChanged.Add(*this, [this](int page) { tabBar->Mark(page); });
//   pages.Show(kStoryPage);
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/builders.h"
#include "engine/ui/page_scroller.h"

namespace mv {

/// When a page's contents are made.
enum class PageBuild {
  /// As it is added.
  AtOnce,
  /// As it first comes into view, or as something first asks for its contents (`Built`).
  OnFirstShow,
};

class PageHost : public Component {
 public:
  /// Fills one page, which covers the window.
  using PageBuilder = std::function<void(RectTransform& page)>;

  /// A window onto the pages over `place` in `parent`, with its host.
  static PageHost& Build(NodeArg parent, std::string name, const Place& place = Place::Stretch());

  /// Adds the next page; an empty builder leaves it empty. Returns its index.
  int AddPage(std::string name, PageBuilder builder, PageBuild when = PageBuild::AtOnce);
  int PageCount() const { return scroller->PageCount(); }
  /// The page's rectangle, which may not be filled yet. Throws for an index that has no page.
  Node& Page(int index) const;
  /// The page, filled now if it was waiting for its first showing: the way to reach a page's
  /// contents before the player has seen it. Throws for an index that has no page.
  Node& Built(int index);
  bool IsBuilt(int index) const;

  int Selected() const { return scroller->CurrentPage(); }
  /// Glides there. An index without a page is ignored.
  void Select(int index);
  /// Glides there at `speed` in place of the usual speed, which comes back `seconds` later.
  void Rush(int index, float speed, float seconds);
  /// At once, as when the menu opens on a page.
  void Show(int index);
  /// Off while something covers the pages. Requests still work.
  void SetSwipeable(bool swipeable);

  /// Each time that page becomes the selected one, after it has been built, and each time it stops
  /// being selected. No page is shown before the first `Show` or glide. Throws for an index that
  /// has no page.
  Signal<>& Shown(int index);
  Signal<>& Hidden(int index);
  /// With the new index, each time another page is selected, by a swipe too; after the pages'
  /// own `Hidden` and `Shown`.
  Signal<int> onPageChanged;

  void OnCreate() override;

  Ref<PageScroller> scroller;

 private:
  struct Entry {
    PageBuilder builder;
    bool built = false;
    Signal<> shown, hidden;
  };

  Entry& At(int index);
  void Report(int page);

  // A deque, so that a signal handed out stays where it is as pages are added.
  std::deque<Entry> entries_;
  int reported_ = 0;
  /// The page that last heard `Shown`, if it has not heard `Hidden` since.
  int shown_ = -1;
  float usualSpeed_ = 0;
};

}  // namespace mv
