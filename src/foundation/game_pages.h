// The pages outside the game that its buttons lead to. settings.json may give each an address;
// the terms of service and the privacy policy also ship with the game, and open from there when it
// gives none.
#pragma once

#include <string>

namespace mv {

enum class GamePage {
  Terms,
  Privacy,
  Store,
  /// The game's own pages on the networks, and its web site.
  SocialPage,
  PhotoPage,
  VideoChannel,
  MessagePage,
  Website,
};

/// What the system's browser opens for it: the address that the settings name, else the game's
/// own copy. Empty for a page that this copy of the game has neither of.
std::string GamePageUrl(GamePage page);

}  // namespace mv
