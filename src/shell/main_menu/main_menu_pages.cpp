/*
 * Holds the table of the menu's pages and adds them to a PageHost. AddMenuPages has
 * CheckMenuPageRows go through all the rows first, so a wrong table throws before a single page is
 * added. The small build functions give the page classes' own builders the signature a row's
 * `build` pointer takes.
 */
#include "shell/main_menu/main_menu_pages.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>

#include "menu_pages/bank/mv_bank.h"
#include "menu_pages/heroes/main_menu_hero_page.h"
#include "menu_pages/inventory/main_menu_inventory_page.h"
#include "menu_pages/story/main_menu_story_page.h"

namespace mv {
namespace {

constexpr Place kPlayScene{Anchor::Center, {0, 60}, {1000, 1000}};

void BuildPlayPage(RectTransform& page) { AddImage(page, "Valley", "menu/play_scene", kPlayScene); }

void BuildStoryPage(RectTransform& page) { MainMenuStoryPage::Build(page); }

void BuildInventoryPage(RectTransform& page) { MainMenuInventoryPage::Build(page); }

void BuildHeroPage(RectTransform& page) { MainMenuHeroPage::Build(page); }

void BuildShopPage(RectTransform& page) { MVBank::BuildMainMenuBank(page); }

// A row that names no `when` keeps the default, PageBuild::AtOnce.
constexpr std::array kMenuPages{
    MenuPageRow{MenuPage::Shop, "ShopPage", "Shop", "menu/tab_shop", "Main_Menu_TabBar_Shop",
                BuildShopPage},
    MenuPageRow{MenuPage::Inventory, "InventoryPage", "Inventory", "menu/tab_inventory",
                "Inventory_Page_Tab", BuildInventoryPage},
    MenuPageRow{MenuPage::Play, "PlayPage", "Play", "menu/tab_play_normal", "", BuildPlayPage},
    MenuPageRow{MenuPage::Heroes, "HeroesPage", "Heroes", "menu/tab_heroes",
                "Main_Menu_TabBar_Heroes", BuildHeroPage},
    MenuPageRow{MenuPage::Story, "StoryPage", "Story", "menu/tab_story", "Main_Menu_TabBar_Story",
                BuildStoryPage},
};
// Catches a wrong number of rows when compiling; their order is checked only when
// CheckMenuPageRows runs.
static_assert(kMenuPages.size() == kMenuPageCount);

}  // namespace

std::span<const MenuPageRow> MenuPageRows() { return kMenuPages; }

void CheckMenuPageRows(std::span<const MenuPageRow> rows) {
  // Each place must hold the page with that index. With Inventory left out, place 1 holds Play,
  // whose index is 2, and this throws; with Shop listed twice, place 1 holds index 0. If only the
  // last page is missing, the size test catches it, and it comes first so that `rows[i]` is never
  // read past the end.
  for (int i = 0; i < kMenuPageCount; ++i) {
    if (i >= static_cast<int>(rows.size())) {
      throw std::logic_error(fmt::format("The menu's pages leave out page {}", i));
    }
    if (PageIndex(rows[i].page) != i) {
      throw std::logic_error(fmt::format("The menu's page {} is listed in the place of page {}",
                                         PageIndex(rows[i].page), i));
    }
  }
  // Reached only when the first places are all right, so whatever follows them is surplus.
  if (rows.size() > kMenuPageCount) {
    throw std::logic_error(
        fmt::format("The menu lists {} pages for its {}", rows.size(), kMenuPageCount));
  }
}

void AddMenuPages(PageHost& pages, std::span<const MenuPageRow> rows) {
  CheckMenuPageRows(rows);
  for (const MenuPageRow& row : rows) {
    pages.AddPage(std::string(row.node), row.build ? PageHost::PageBuilder(row.build) : nullptr,
                  row.when);
  }
}

}  // namespace mv
