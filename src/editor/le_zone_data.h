// One zone of a multiboard: an 8 x 8 part of the large board, given by its bottom-left and
// top-right cells, with its own move count. Columns and rows count from 0, row 0 at the bottom;
// x1 = -1 marks a zone that is not used.
#pragma once

#include "editor/widgets/number_input.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mv::editor {

class LE_Controller;

class LE_ZoneData : public Component {
 public:
  /// Each reads its input strictly; false, with a log entry, when it holds no whole number.
  bool x1Field();
  bool y1Field();
  bool x2Field();
  bool y2Field();
  bool mcField();
  /// All five, in the order x1, x2, y1, y2, moves; stops at the first that fails.
  bool Save();

  /// Cell indexes on the editor's board.
  int startIndex() const;
  int endIndex() const;
  /// Cell indexes on the cropped board of a cropped save.
  int startIndexMulti() const;
  int endIndexMulti() const;

  /// Sets and shows the values; both x values come before both y values.
  void Load(int Qx1, int Qx2, int Qy1, int Qy2, int Qmc);
  /// Whether the zone takes part in a save.
  bool IsUsed() const { return x1 != -1; }

  void OnEnable() override;

  Ref<NumberInput> x1IF, y1IF, x2IF, y2IF, moveCountIF;
  int x1 = -1, y1 = -1, x2 = -1, y2 = -1;
  int moveCount = -1;
  int zoneIndex = 0;
  Ref<LE_Controller> lecRef;

  /// Fills an empty panel with -1 the first time it shows.
  void Activate();

 private:
  bool activated_ = false;
};

/// A zone panel: its name and the five inputs in a row, x1, y1, x2, y2 and moves, under
/// headings that `AddZoneHeadings` puts over them.
void AddZoneHeadings(NodeArg parent, const Place& place);
LE_ZoneData& AddZonePanel(NodeArg parent, int zoneIndex, const Place& place,
                          LE_Controller& controller);

}  // namespace mv::editor
