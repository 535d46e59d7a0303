/*
 * Changes how the whole board is shown, reaching the cells through the controller's list for a
 * view and the elements through the node tree for a fade.
 */
#include "editor/le_board_views.h"

#include "editor/le_controller.h"
#include "editor/le_tile_data.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace mv::editor {

void ToggleBoardView(const LE_Controller& controller, BoardView view) {
  // The order must follow BoardView, whose value is the position here: Ivy is 5 and picks
  // ToggleShowIvy.
  static constexpr void (LE_TileData::*kToggles[])() = {
      &LE_TileData::ToggleDebug,     &LE_TileData::ToggleShowIndex, &LE_TileData::ToggleShowCheese,
      &LE_TileData::ToggleShowLeaf,  &LE_TileData::ToggleShowResin, &LE_TileData::ToggleShowIvy,
      &LE_TileData::ToggleShowStone,
  };
  const auto toggle = kToggles[static_cast<int>(view)];
  for (const Ref<LE_TileData>& tile : controller.tiles) {
    if (tile) (tile.Get()->*toggle)();
  }
}

void FadeBoardLayer(Node& boardRoot, SortingLayer layer, bool faded) {
  // The tint is replaced, not multiplied, so fading twice is no fainter than fading once.
  const Color tint = faded ? kWhite.WithAlpha(kFadedLayerAlpha) : kWhite;
  boardRoot.Visit([&](Node& node) {
    if (!node.IsActiveInHierarchy()) return;
    const Canvas* canvas = node.Get<Canvas>();
    if (!canvas || canvas->sorting->layer != layer) return;
    if (Image* image = node.Get<Image>()) image->tint = tint;
  });
}

}  // namespace mv::editor
