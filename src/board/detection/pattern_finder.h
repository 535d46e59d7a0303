// Finds matches, merges and possible moves by laying shapes over the window of the board. The
// shapes are drawn in content/tables/*.shapes.
#pragma once

#include <span>

#include "board/detection/hint_data.h"
#include "board/detection/swap_data.h"
#include "board/detection/window_cells.h"

namespace mv::BasicMatch3 {

class GameViewModel;
struct PatternTables;

/// Keeps nothing about the board, so it follows every change of drops and of zone.
class PatternFinder {
 public:
  /// Only remembers `gvm`, which may still be under construction. Takes the tables from the running
  /// engine's content, and throws if they are missing.
  explicit PatternFinder(const GameViewModel& gvm);

  /// The heaviest shape on the board; of several places, the lowest, then the leftmost. Takes well
  /// under a microsecond on a board at rest. A place is passed over when
  /// - snow covers a drop of the shape,
  /// - a tile is locked anywhere from the shape's origin (the bottom left corner of its box) to its
  ///   last drop, in reading order, or
  /// - the origin is one of the excluded tiles, or all of the shape's drops are.
  MatchMergeData FindMatch(std::span<const int> excludedTilesForMerge = {}) const;

  /// Every cell that is part of a match or merge, whether or not snow or a lock holds it back. For
  /// laying out a board that is to have none.
  CellSet MatchedCells() const;

  /// The best move: a shape, then a disco ball with a neighbour, then two fireworks, then a
  /// firework to tap. `forShuffle` leaves out the shapes that are too good to give away.
  HintData FindHint(bool forShuffle = false) const;

 private:
  const GameViewModel& gvm_;
  const PatternTables& tables_;
};

}  // namespace mv::BasicMatch3
