// The parts of the editor's screen that the palette, the settings and the file and view buttons
// are built of; each returns its component, wired to the controller.
#pragma once

#include "engine/scene/node.h"

namespace mv::editor {

class LE_Controller;
class LE_UIController;
class LE_UIHandle;

/// The palette in the left strip, with the option panels and the limit inputs.
LE_UIController& BuildPalette(Node& canvas, LE_Controller& controller);
/// The level-wide settings, the counters and the hero cats, right of the palette.
void BuildLevelSettings(Node& canvas, LE_Controller& controller);
/// The level type, the hero settings, the rats with their picker and the pre-game boosters, at
/// the right of the board.
void BuildLevelPanels(Node& canvas, LE_Controller& controller);
/// The new-board, zones, layer and view buttons, the confirmation and the zone panels.
LE_UIHandle& BuildUIHandle(Node& canvas, LE_Controller& controller);

}  // namespace mv::editor
