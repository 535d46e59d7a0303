// The main menu's gem counter, whose buttons lead to the shop page.
//
//   GemMainMenu& gems = GemMainMenu::Create(topBar);
#pragma once

#include "engine/scene/node.h"

namespace mv {

class MVButton;
class PageHost;
class Text;

class GemMainMenu : public Component {
 public:
  /// The counter in `bar`.
  static GemMainMenu& Create(Node& bar);

  // What leads to the shop: the counter's plus, the shop tab and the lives popup's refill.
  void GotoMainMenuClickedGem();
  void GotoMainMenuClickedShopButton();
  void GotoMainMenuClickedLivesRefill();

  /// The menu's pages. Looked up in the scene while it is not set.
  Ref<PageHost> hssRef;
  Ref<Text> textGemCount;
  Ref<MVButton> buttonGem;

 private:
  /// Follows the gem count through the visit: gems bought, spent and gifted.
  void Refresh();

  int shown_ = -1;
};

}  // namespace mv
