// The level editor's scene: the board with its controller on a landscape screen, the palette at
// the left, and the panels over the board.
#pragma once

#include "engine/scene/node.h"

namespace mv::editor {

class LE_Controller;

void BuildLevelEditorScene(Node& root);

/// The palette, the settings and the panels, on their canvas over the board
/// (editor_panels_scene.cpp).
void BuildEditorPanels(Node& canvas, LE_Controller& controller);
/// The drag box and the snow areas (editor_tools_scene.cpp).
void BuildEditorToolParts(Node& canvas, LE_Controller& controller);
/// The error panel and the warning that a save's number is taken (le_save_panels.cpp).
void BuildSavePanels(Node& canvas, LE_Controller& controller);

}  // namespace mv::editor
