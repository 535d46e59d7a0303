// The pattern spawner panel: the sixteen drops, each with its level, that the pattern spawner last
// placed makes in turn, and how it goes through them. The drops are laid out as sixteen mini cells
// in a 4 x 4 grid, entry 0 at the top left, read row by row; they take the palette's drop tools as
// the board's cells do, and every tool action writes them back into the spawner's cell.
#pragma once

#include <array>

#include "editor/le_tile_data.h"
#include "editor/widgets/option_row.h"
#include "engine/scene/component.h"

namespace mv::editor {

/// The entries of a pattern.
inline constexpr int kPatternEntries = 16;

class LE_PatternSpawnerSettings : public Component {
 public:
  /// Mini cell i edits entry i of the pattern.
  std::array<Ref<LE_TileData>, kPatternEntries> tiles;
  /// The pattern type, `SpawnerPatternType`: once, loop, shuffle after, shuffle before.
  Ref<OptionRow> selectedType;
  /// The cell being edited; null until the panel is first opened on one.
  Ref<LE_TileData> selectedPatternTile;

  /// Registers into every cell, the mini cells too, hides itself, and draws over the board.
  void OnStart() override;
  /// The pointer over a mini cell lets it take the held mouse buttons.
  void Update() override;
  void OnDisable() override;

  /// Edits this cell: the mini cells take its entries, with their drops drawn, and the type row
  /// shows its type.
  void InitializePatternSpawnerData(LE_TileData& tile);
  /// The mini cells' drops and levels and the chosen type into the cell being edited; nothing
  /// before one is.
  void SetPatternSpawnerData();
  /// Everything of the panel with a canvas of its own draws on the tutorial layer, over the
  /// board, and its pictures take the plain material.
  void ApplyDrawingRule();

  /// The mini cells take their views from the board's templates, or from a set of the panel's own
  /// when there are none.
  static LE_PatternSpawnerSettings& Build(NodeArg parent, const Place& place,
                                          TileChildPrefabs* boardTemplates);

 private:
  Ref<LE_TileData> pointerCell_;
};

}  // namespace mv::editor
