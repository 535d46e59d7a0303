// A scene for the developers: the lives popup's gift panel with seven friends who asked and three
// who sent at four lives, its ask and send panels, and the friends popup, over the menu's backdrop
// and without a server. `mistvale-playtest` opens it with `scene FriendGiftsPreviewScene`.
#pragma once

namespace mv {

class Node;

void BuildFriendGiftsPreviewScene(Node& root);

}  // namespace mv
