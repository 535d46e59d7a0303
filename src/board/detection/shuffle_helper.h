// The shuffle of a board that has no move left. No drop moves: the free colour drops of the window
// change colour, and everything else stays as it is.
#pragma once

namespace mv::BasicMatch3 {

class GameViewModel;
class PatternFinder;
struct DropData;

class ShuffleHelper {
 public:
  /// True when the board now has a move and none of the recoloured drops is in a match. Where no
  /// move can be planted it is false, and the colours are simply random.
  static bool ShuffleBoard(GameViewModel& gvm, const PatternFinder& patternFinder);

  /// A colour drop with neither resin nor ivy on it.
  static bool CanBeShuffled(const DropData& dropData, int tileIndex, const GameViewModel& gvm);
};

}  // namespace mv::BasicMatch3
