// A scene for the developers: the rescue mission's panel on its fail window, which the menu's
// queue never opens, since a mission that ends short of the kitten raises no flag. It stands over
// the menu's backdrop for a mission left at six steps, which the scene runs while it is open if
// none runs already. `mistvale-playtest` opens it with `scene RescueMissionPreviewScene`.
#pragma once

namespace mv {

class Node;

void BuildRescueMissionPreviewScene(Node& root);

}  // namespace mv
