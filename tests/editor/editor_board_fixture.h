// A small editor board for the tools' tests: the cells, their templates, the controller and the
// panels as the editor's scene builds them, with the controller's own start held back so that the
// board stays as the test makes it.
#pragma once

#include <string>
#include <vector>

#include "editor/le_bird_cage_settings.h"
#include "editor/le_cannon.h"
#include "editor/le_controller.h"
#include "editor/le_orange_basket.h"
#include "editor/le_orangutan_data.h"
#include "editor/le_special_spawner_settings.h"
#include "editor/le_tile_data.h"
#include "editor/le_ui_controller.h"
#include "support/ui_fixture.h"

namespace mv::editor {

class EditorBoardTest : public UiTest {
 protected:
  EditorBoardTest();
  ~EditorBoardTest() override;

  /// A fresh board of `size` x `size` cells, in place of the last.
  void Build(int size);
  LE_TileData& Cell(int index) const { return *controller->tiles.at(index); }
  /// The cell at a row (0 at the bottom) and column.
  LE_TileData& Cell(int row, int column) const {
    return Cell(row * LE_Controller::colums + column);
  }

  /// What the cell shows and holds, in one line: its tile, drop and obstacle, its set flags and
  /// levels, its shown markers and its element visuals, by picture.
  static std::string Describe(const LE_TileData& cell);
  /// The names of the element visuals that stay past this tick.
  static std::vector<std::string> Visuals(const LE_TileData& cell);

  /// Selects the tool and gives it one left or right click on the cell, as the drag box does.
  void Left(LE_TileData& cell, ToolType tool);
  void Right(LE_TileData& cell, ToolType tool);

  /// The middle of a cell on the screen, in screen pixels.
  Vec2 ScreenOf(const LE_TileData& cell) const;
  /// Ticks once with these events, and with the pointer's cell taking the mouse, as the
  /// controller makes it.
  void Step(std::vector<InputEvent> events);

  Ref<LE_Controller> controller;
  Ref<LE_UIController> palette;

  template <class Panel>
  static bool Shown(const Ref<Panel>& panel) {
    return panel && panel->GetNode().IsActiveInHierarchy();
  }
  Ref<LE_TileData> hovered_;

 private:
  Ref<Node> root_;
};

}  // namespace mv::editor
