// What the element settings panels share: finding the board's cells to register into, and
// drawing a choice's picture on a cell's layer marker.
#pragma once

#include <array>
#include <string_view>

#include "editor/le_controller.h"
#include "editor/le_tile_data.h"

namespace mv::editor {

/// The editor's controller in the scene of `node`, or null.
LE_Controller* ControllerOf(const Node& node);

/// Stores `panel` into the field of every cell of the board.
template <class Panel>
void RegisterIntoCells(Panel& panel, Ref<Panel> LE_TileData::*field) {
  LE_Controller* controller = ControllerOf(panel.GetNode());
  if (!controller) return;
  for (const Ref<LE_TileData>& tile : controller->tiles) {
    if (tile) tile.Get()->*field = panel;
  }
}

/// The picture of the cell's layer marker; no picture leaves the marker empty.
void SetLayerPicture(const LE_TileData& tile, Slot slot, std::string_view picture);

}  // namespace mv::editor

namespace mv::editor {

/// Takes `value` as the choice, with its picture, when it is one of `pictures` (counted from
/// `first`); anything else changes nothing.
template <class Choice, std::size_t N>
bool PickChoice(int value, const std::array<std::string_view, N>& pictures, Choice& selected,
                std::string_view& picture, int first = 1) {
  if (value < first || value >= first + static_cast<int>(N)) return false;
  selected = static_cast<Choice>(value);
  picture = pictures[value - first];
  return true;
}

/// The picture of a value of `pictures` (counted from `first`), or none when out of range.
template <std::size_t N>
std::string_view PictureOf(int value, const std::array<std::string_view, N>& pictures,
                           int first = 1) {
  if (value < first || value >= first + static_cast<int>(N)) return {};
  return pictures[value - first];
}

}  // namespace mv::editor
