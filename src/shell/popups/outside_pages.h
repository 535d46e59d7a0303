// Every button that leads out of the game opens its page here, so that none of them ever seems to
// do nothing: a page that this copy of the game has no address for is told in a notice.
//
//   update.onClick.Add(*this, [this] { OpenOutsidePage(GamePage::Store, GetNode()); });
#pragma once

#include <string>

#include "engine/scene/node.h"
#include "foundation/game_pages.h"

namespace mv {

/// In the system's browser. Without an address, the notice comes over the screen that `from`
/// stands on.
void OpenOutsidePage(const std::string& url, Node& from);
void OpenOutsidePage(GamePage page, Node& from);

}  // namespace mv
