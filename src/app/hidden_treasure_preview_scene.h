// A scene for the developers, until the weekly timetable starts the hidden treasure itself: it
// starts the treasure and goes on to the main menu. The preferences "previewTreasureLevel" and
// "previewTreasureProgress" give its stage and gems, "previewTreasureSeconds" the time left (a
// day and a half unless set), and "previewTreasureStart" 1 has the menu's start-up queue open its
// popup. `mistvale-playtest` opens it with `scene HiddenTreasurePreviewScene`.
#pragma once

namespace mv {

class Node;

void BuildHiddenTreasurePreviewScene(Node& root);

}  // namespace mv
