#include "editor/level_editor_scene.h"

#include "editor/editor_pictures.h"
#include "editor/le_controller.h"
#include "editor/le_copy_paste.h"
#include "editor/tile_child_prefabs.h"
#include "engine/scene/screen.h"
#include "engine/ui/builders.h"
#include "foundation/sorting_layers.h"

namespace mv::editor {
namespace {

constexpr Color kBackdrop = Color::Hex(0x1d2a24);
constexpr float kPlateMargin = 14;

}  // namespace

void BuildLevelEditorScene(Node& root) {
  // Laid out on the desktop's landscape screen, which the controller's start gives the window.
  TheScreen().Pick(kLandscapeScreen);
  MainCamera().background = kBackdrop;
  Node& canvas = AddCanvas(root, "Canvas").GetNode();
  TileChildPrefabs& templates = canvas.Add<TileChildPrefabs>();
  templates.FillWithEditorArt();

  // The board's rectangle is its cells'; its plate reaches a little beyond them.
  Image& board = AddBlocker(canvas, "Board", {Anchor::Center, kBoardHome, {1, 1}});
  AddImage(board, "Plate", kBoardBack, Place::Stretch(-kPlateMargin));
  LE_Controller& controller = root.Add<LE_Controller>();
  controller.tileChildPrefabs = templates;
  controller._board = board.GetNode().Require<RectTransform>();
  controller.copyPaste = root.Add<LE_CopyPaste>();

  // The panels draw over the board's elements.
  Node& panels = AddCanvas(root, "Panels", Sorting{Layer::HUD, 0}).GetNode();
  BuildEditorToolParts(panels, controller);
  BuildEditorPanels(panels, controller);
}

}  // namespace mv::editor
