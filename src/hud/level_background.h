// The misty valley behind the board.
#pragma once

namespace mv {
class Node;
}

namespace mv::BasicMatch3 {

/// Adds a canvas of its own to the scene. Returns the scenery on it, which may be hidden, or be
/// lifted above the safe area.
Node& BuildLevelBackground(Node& scene);
/// The valley's pictures alone, without its air, standing on the bottom edge of `parent` raised
/// by `raised`, as the background stands on the screen's.
Node& AddValleyPictures(Node& parent, float raised = 0);

}  // namespace mv::BasicMatch3
