#include "shell/main_menu/top_hud/menu_page_link.h"

#include "foundation/screens/page_host.h"

namespace mv {

void SelectMenuPage(Ref<PageHost>& pages, const Node& from, int page) {
  if (!pages) {
    const Node* root = &from;
    while (root->Parent()) root = root->Parent();
    pages = root->GetInChildren<PageHost>();
  }
  if (PageHost* found = pages.Get()) found->Select(page);
}

}  // namespace mv
