// What the view buttons and keys do to the whole board: switch every cell to one of its views or
// back, and fade a layer of the board's elements.
#pragma once

#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace mv::editor {

class LE_Controller;

enum class BoardView { Debug, Index, Cheese, Leaf, Resin, Ivy, Stone };

/// The view's toggle on every cell, in board order, so that all cells stay in one view.
void ToggleBoardView(const LE_Controller& controller, BoardView view);

/// How much of a faded layer still shows.
inline constexpr float kFadedLayerAlpha = 0.15f;

/// Every active element under `boardRoot` that draws on `layer` shows at `kFadedLayerAlpha`, or,
/// not `faded`, whole again.
void FadeBoardLayer(Node& boardRoot, SortingLayer layer, bool faded);

}  // namespace mv::editor
