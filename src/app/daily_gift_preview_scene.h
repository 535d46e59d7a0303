// A scene for the developers: the daily gift's screen over the menu's backdrop, with the two ways
// into it that nothing in the menu takes: the bonus panel's second show, and the hiding of the
// screen when a video was skipped. Its buttons go through each mode in turn. `mistvale-playtest`
// opens it with `scene DailyGiftPreviewScene`.
#pragma once

namespace mv {

class Node;

void BuildDailyGiftPreviewScene(Node& root);

}  // namespace mv
