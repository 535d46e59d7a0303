// The misty valley behind the board.
#pragma once

namespace mv {
class Node;
}

namespace mv::BasicMatch3 {

/// Adds a canvas of its own to the scene. Returns the scenery on it, which may be hidden, or be
/// lifted above the safe area.
Node& BuildLevelBackground(Node& scene);

}  // namespace mv::BasicMatch3
