// The snow areas of the board. An area covers a rectangle of cells and, in the game, gathers
// drops of one colour until its count is reached; here it shows its extent, its drop and its
// count over the board, with a button that deletes it. Areas come from the drag box with the snow
// tool or from a loaded level's snow records, and the save writes one record per area, in the
// order of `snowList`.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "board/records/board_types.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace mv {
class Image;
class TextField;
}  // namespace mv

namespace mv::editor {

using BasicMatch3::DropType;

class LE_Controller;

/// One area.
class LE_Snow : public Component {
 public:
  /// The covered cells, ascending.
  std::vector<int> indexes;
  /// The bottom left and the top right cell (row 0 is the bottom row).
  int firstIndex = 0, lastIndex = 0;
  int rowCount = 1, columnCount = 1;
  DropType dropType = DropType::Red;
  int dropCount = 10;
  Ref<Image> dropImg;
  /// Picture n - 1 belongs to drop type n.
  std::array<std::string_view, 6> sprtDrops{};
  Ref<Node> dropSelectionPanel;
  Ref<TextField> ifDropCount;
  /// Told when the area deletes itself, before it goes.
  Delegate<LE_Snow&> snowDestroy;

  /// Makes an area's node under `parent`, with its frost, its drop button and colour picker, its
  /// count and its delete button; `Init` sizes it.
  static LE_Snow& Build(Node& parent);

  /// Red, a count of 10, and the rectangle of these cells, sized 50 cell pixels to a cell.
  void Init(std::vector<int> indexList);
  void DropSelectClicked();
  /// A drop type 1 to 6; others have no picture and are refused.
  void DropSelected(int dropIndex);
  void DropCountChanged();
  void DestroySnow();
};

class LE_SnowController : public Component {
 public:
  /// In save order.
  std::vector<Ref<LE_Snow>> snowList;
  /// For its cells and its board.
  Ref<LE_Controller> leController;
  /// Where the areas are made. It lies over the board and follows its zoom and pan, so that the
  /// areas move and scale with the board, while a tap on an area's controls never reaches a cell.
  Ref<Node> boardParent;
  bool _makeVisible = false;

  /// A new red area of count 10 over these cells (the drag box passes at least four); the list
  /// stays in order of the areas' first cells.
  void AddSnow(std::vector<int> indexes);
  /// An area of a saved record, whose board was `columnCount` wide. It appears 0.5 s later.
  void LoadSnows(int startIndex, int endIndex, int dropCount, DropType dropType, int columnCount);
  /// An area with its colour and count, 0.5 s later whatever the time scale, appended to the list.
  void AddSnow(std::vector<int> indexes, DropType dropType, int dropCount);
  void DeleteSnow(LE_Snow& snow);
  /// Hides every area, or shows them all again.
  void ToggleVisible();

  /// The cells of a saved record, row by row from its bottom left; none when its end column lies
  /// left of its start column.
  static std::vector<int> RecordCells(int startIndex, int endIndex, int columnCount);

  void LateUpdate() override;

 private:
  LE_Snow& MakeArea(std::vector<int> indexes);
};

}  // namespace mv::editor
