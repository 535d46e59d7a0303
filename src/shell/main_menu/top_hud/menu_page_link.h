// How the top bar's counters move the menu's pages: to the shop for gems, to the play page for
// lives.
#pragma once

#include "engine/scene/node.h"
#include "shell/main_menu/main_menu_pages.h"

namespace mv {

class PageHost;

namespace MenuPages {
inline constexpr int kShop = PageIndex(MenuPage::Shop);
inline constexpr int kPlay = PageIndex(MenuPage::Play);
}  // namespace MenuPages

/// Glides `pages` to `page`. While `pages` is not set it is looked up in the scene of `from`, and
/// kept; a scene with no pages is left alone.
void SelectMenuPage(Ref<PageHost>& pages, const Node& from, int page);

}  // namespace mv
