// A scene for the developers that plays the classic chest screen in each of its modes, on chests
// made up here, and the older level success screen. `mistvale-playtest` opens it with
// `scene ChestPreviewScene`.
#pragma once

namespace mv {

class Node;

void BuildChestPreviewScene(Node& root);

}  // namespace mv
