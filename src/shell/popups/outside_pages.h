// Every button that leads out of the game opens its page here, so that none of them ever seems to
// do nothing: a page that this copy of the game has no address for is told in a notice.
//
//   update.onClick.Add(*this, [this] { OpenOutsidePage(GamePage::Store, GetNode()); });
#pragma once

#include <string>

#include "engine/scene/node.h"
#include "foundation/game_pages.h"

namespace mv {

class ShopNoConnectionPopup;

/// In the system's browser. Without an address, the notice comes over the screen that `from`
/// stands on, and is handed back (null when the page opened), for a caller that must wait for it.
ShopNoConnectionPopup* OpenOutsidePage(const std::string& url, Node& from);
ShopNoConnectionPopup* OpenOutsidePage(GamePage page, Node& from);

}  // namespace mv
