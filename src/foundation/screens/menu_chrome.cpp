#include "foundation/screens/menu_chrome.h"

#include "engine/scene/node.h"

namespace mv {
namespace {

class NoChrome final : public MenuChrome {
 public:
  void HideBars(bool /*darken*/) override {}
  void ShowBars() override {}
  void MoveQueueOn() override {}
};

}  // namespace

MenuChrome& MenuChrome::Of(const Node& node) {
  const Node* root = &node;
  while (root->Parent()) root = root->Parent();
  if (MenuChrome* chrome = root->Get<MenuChrome>()) return *chrome;
  // Shared by every scene without chrome, and static so that the returned reference stays valid.
  static NoChrome none;
  return none;
}

}  // namespace mv
