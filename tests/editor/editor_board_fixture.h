// A small editor board for the tools' tests: the cells, their templates and the controller, with
// the controller's own start held back so that the board stays as the test makes it.
#pragma once

#include <string>
#include <vector>

#include "editor/le_controller.h"
#include "editor/le_tile_data.h"
#include "support/engine_fixture.h"

namespace mv::editor {

class EditorBoardTest : public EngineTest {
 protected:
  EditorBoardTest();
  ~EditorBoardTest() override;

  /// A fresh board of `size` x `size` cells, in place of the last.
  void Build(int size);
  /// The drag box and the snow areas, as the editor's scene has them.
  void BuildToolParts();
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
  Ref<Node> panels;
  Ref<LE_TileData> hovered_;

 private:
  Ref<Node> root_;
};

}  // namespace mv::editor
