/*
 * Checks that the menu accepts its page rows only when each page stands once in its fixed order.
 * Rows() turns a list of pages into table rows, which go to AddMenuPages on a bare PageHost. The
 * menu's own list goes through CheckMenuPageRows alone, with no interface built.
 */
#include "shell/main_menu/main_menu_pages.h"

#include <stdexcept>
#include <vector>

#include "support/ui_fixture.h"

namespace mv {
namespace {

std::vector<MenuPageRow> Rows(std::initializer_list<MenuPage> pages) {
  std::vector<MenuPageRow> rows;
  // Each row names the same node, so the cases differ only in which pages they list and in what
  // order.
  for (MenuPage page : pages) rows.push_back({.page = page, .node = "Page"});
  return rows;
}

class MenuPages : public UiTest {
 protected:
  PageHost& pages = PageHost::Build(canvas, "Pages");
};

TEST_F(MenuPages, TheMenuStartsOnlyWithEachPageListedOnceInItsPlace) {
  using enum MenuPage;
  struct Case {
    const char* what;
    std::vector<MenuPageRow> rows;
  };
  const std::vector<Case> refused{
      {"one left out", Rows({Shop, Inventory, Play, Story})},
      {"the last left out", Rows({Shop, Inventory, Play, Heroes})},
      {"one twice", Rows({Shop, Inventory, Play, Heroes, Heroes})},
      {"one more", Rows({Shop, Inventory, Play, Heroes, Story, Story})},
      {"two swapped", Rows({Shop, Play, Inventory, Heroes, Story})},
      {"none", {}},
  };
  for (const Case& c : refused) {
    EXPECT_THROW(AddMenuPages(pages, c.rows), std::logic_error) << c.what;
    EXPECT_EQ(pages.PageCount(), 0) << c.what << ": nothing is added from a list refused";
  }
  // The same host has taken all the refused lists, so a row left over from one would push this
  // count past kMenuPageCount.
  AddMenuPages(pages, Rows({Shop, Inventory, Play, Heroes, Story}));
  EXPECT_EQ(pages.PageCount(), kMenuPageCount);
}

TEST(MenuPageRows, TheMenusOwnListPassesItsCheck) {
  EXPECT_NO_THROW(CheckMenuPageRows(MenuPageRows()));
}

}  // namespace
}  // namespace mv
