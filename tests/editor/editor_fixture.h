// A level editor without its board: the controller on a node that never runs, so that no board
// is built, with the palette, the settings and the panels built around it as the scene builds
// them. The editor's shared state starts afresh for every test.
#pragma once

#include "editor/le_controller.h"
#include "editor/le_copy_paste.h"
#include "editor/le_palette_layout.h"
#include "editor/le_selection_indicator.h"
#include "editor/le_ui_controller.h"
#include "editor/tile_child_prefabs.h"
#include "support/ui_fixture.h"

namespace mv::editor {

/// The editor's statics as a run starts.
inline void ResetEditorState() {
  LE_Controller::rows = LE_Controller::colums = kSmallBoardSize;
  LE_Controller::multipleSelectActive = false;
  LE_Controller::snowPlacementActive = false;
  LE_Controller::levelNum = 0;
  LE_Controller::birdType = LE_Controller::flowerType = 0;
  LE_Controller::cannonType = 1;
  LE_Controller::bfIsRandom = false;
  LE_Controller::isChineseFireworkHorizontal = false;
  LE_Controller::moleLevel = LE_Controller::stoneLevel = 0;
  LE_Controller::catGroup = 1;
  LE_Controller::catRecommended = LE_Controller::catPlay = 1;
  LE_Controller::fireflyType = LE_Controller::cheeseType = 0;
  LE_Controller::selectedTool = ToolType::none;
  LE_SelectionIndicator::selectedToolPos = {0, 0};
}

class EditorTest : public UiTest {
 protected:
  EditorTest() {
    ResetEditorState();
    controllerNode.SetActive(false);
    controller.copyPaste = scene.Add<LE_CopyPaste>();
  }

  /// The cells of an 8 x 8 board, in the controller's `tiles`, before the panels are built.
  void AddCells(int count = kSmallBoardSize * kSmallBoardSize) {
    Node& board = AddRect(canvas, "Board", {.size = {400, 400}}).GetNode();
    TileChildPrefabs& templates = board.Add<TileChildPrefabs>();
    for (int i = 0; i < count; ++i) {
      LE_TileData& tile = LE_TileData::Create(board, templates);
      tile.tileIndex = i;
      tile.tileType = TileType::Normal;
      tile.le_ControllerRef = controller;
      controller.tiles.emplace_back(tile);
    }
  }

  /// The palette and the rest, on the interface's canvas; then the panels start and settle.
  void BuildPanels() {
    BuildLevelSettings(canvas.GetNode(), controller);
    BuildUIHandle(canvas.GetNode(), controller);
    palette = BuildPalette(canvas.GetNode(), controller);
    RunFor(0.2f);
  }

  void KeyDown(std::string key) {
    engine.input.Push({InputEvent::Kind::KeyDown, {}, std::move(key)});
    Tick();
  }
  void KeyUp(std::string key) {
    engine.input.Push({InputEvent::Kind::KeyUp, {}, std::move(key)});
    Tick();
  }

  Node& controllerNode = scene.AddChild("Editor");
  LE_Controller& controller = controllerNode.Add<LE_Controller>();
  Ref<LE_UIController> palette;
};

}  // namespace mv::editor
