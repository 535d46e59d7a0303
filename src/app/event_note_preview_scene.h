// A scene for the developers: the flying note of the menu's event buttons, which says that a
// video needs the internet, over the menu's backdrop. Its button sends the note again, which is
// dropped while one is on show. `mistvale-playtest` opens it with `scene EventNotePreviewScene`.
#pragma once

namespace mv {

class Node;

void BuildEventNotePreviewScene(Node& root);

}  // namespace mv
