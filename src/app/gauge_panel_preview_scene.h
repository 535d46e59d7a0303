// A scene for the developers: the level-enter popup with the older gauge-and-moves row of
// pre-game boosters, whose grants take no gems. `mistvale-playtest` opens it with
// `scene GaugePanelPreviewScene`.
#pragma once

namespace mv {

class Node;

void BuildGaugePanelPreviewScene(Node& root);

}  // namespace mv
