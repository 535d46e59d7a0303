// The main menu's pages, in their order on the scroller and on the tab bar: one row a page, with
// what its tab shows and how the page is built. Adding a page is a value of `MenuPage` and its row
// in `kMenuPages`; the menu refuses to start with a page left out, or listed twice or out of order.
#pragma once

#include <span>
#include <string_view>

#include "foundation/screens/page_host.h"

namespace mv {

/// In the order of the pages, which is each page's index.
enum class MenuPage { Shop, Inventory, Play, Heroes, Story };
inline constexpr int kMenuPageCount = 5;

constexpr int PageIndex(MenuPage page) { return static_cast<int>(page); }

struct MenuPageRow {
  MenuPage page;
  /// The page's node on the scroller.
  std::string_view node;
  /// The tab's node on the tab bar.
  std::string_view tab;
  std::string_view icon;
  /// The caption's text key, shown over the selected tab; none for Play, which shows the level.
  std::string_view caption;
  /// Fills the page; none leaves it empty.
  void (*build)(RectTransform& page) = nullptr;
  PageBuild when = PageBuild::AtOnce;
};

/// The menu's own pages.
std::span<const MenuPageRow> MenuPageRows();

/// Throws `std::logic_error` unless `rows` holds each page once, in the order of `MenuPage`.
void CheckMenuPageRows(std::span<const MenuPageRow> rows);

/// Checks `rows`, then adds their pages to `pages` in that order.
void AddMenuPages(PageHost& pages, std::span<const MenuPageRow> rows);

}  // namespace mv
