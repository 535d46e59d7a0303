// A scene for the developers: the festival's second popup, which nothing in the game opens. It is
// the feast's popup without the time left, for a feast at its second chest; its close and Play
// turn it to the end window of a fest won whole, and back. `mistvale-playtest` opens it with
// `scene FestivalPopupPreviewScene`.
#pragma once

namespace mv {

class Node;

void BuildFestivalPopupPreviewScene(Node& root);

}  // namespace mv
