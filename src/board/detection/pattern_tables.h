// The shapes that the detector looks for, as stored and as prepared for the search.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "board/detection/hint_data.h"
#include "board/detection/window_cells.h"

namespace mv {
class Content;
class JsonFields;
}  // namespace mv

namespace mv::BasicMatch3 {

/// One shape in one colour. Cells count from the origin, the bottom left corner of its box.
struct PatternData {
  CellSet cells = 0;
  /// The origins at which the box lies inside the window.
  CellSet origins = 0;
  /// The pivot: a merge's parent, or the drop that a hint moves.
  int tile0 = 0;
  /// Where a hint moves it to.
  int tile1 = 0;
  int weight = 0;
  /// What every one of `cells` must hold.
  DropType needle = DropType::None;
  HintType type = HintType::None;
  int id = 0;

  /// The origins at which `drops` cover the whole shape.
  CellSet PlacesAmong(CellSet drops) const {
    CellSet places = origins;
    for (const int cell : EachCell(cells)) places &= drops >> cell;
    return places;
  }
};

/// One stored shape, laid out in a square matrix.
struct PatternCreateData {
  /// A bit to a cell, the highest first: rows from the bottom, each from the left.
  std::int64_t bits = 0;
  /// From the pivot to its swap partner: 0 up, 1 right, 2 down, 3 left.
  int direction = 0;
  int pivot = 0;
  int id = 0;
  int weight = 0;
  HintType type = HintType::None;
  /// Height, then width: "2x3".
  std::string size;

  void Fields(JsonFields& field);
  /// Throws if the record makes no sense.
  PatternData ToPatternData(DropType needle, int matrixSize) const;
};

struct PatternsData {
  std::vector<PatternCreateData> patterns;

  void Fields(JsonFields& field);
};

/// An entry for each colour of each shape, heaviest first; equals keep their stored order. A pair
/// of disco balls gives one entry, and any other kind of shape none.
std::vector<PatternData> CreatePatterns(const PatternsData& patternsData, int matrixSize);

struct PatternTables {
  /// What is a match or a merge as it stands.
  std::vector<PatternData> mmPatterns;
  /// What one swap turns into one.
  std::vector<PatternData> hintPatterns;

  /// For `Content::Get`; the name is the folder of the two baked tables.
  static PatternTables Load(Content& content, std::string_view folder);
};

}  // namespace mv::BasicMatch3
