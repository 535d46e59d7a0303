// A scene for the developers: the older settings panel, open, with a cog that it dresses and a
// button that closes it. `mistvale-playtest` opens it with `scene SettingsPanelPreviewScene`.
#pragma once

namespace mv {

class Node;

void BuildSettingsPanelPreviewScene(Node& root);

}  // namespace mv
