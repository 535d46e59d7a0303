// The shuffle of a board that has no move left. No drop moves: the free colour drops of the window
// change colour, and everything else stays as it is.
#pragma once

#include <functional>

namespace mv {
class Node;
class Object;
}  // namespace mv

namespace mv::BasicMatch3 {

class GameViewModel;
class PatternFinder;
struct DropData;

/// The board view's share in the show. Both are asked for each tile whose drop can be shuffled.
struct ShuffleViews {
  struct View {
    /// Null if the tile has nothing to animate.
    Node* node = nullptr;
    /// Runs when the node's animation has ended.
    std::function<void()> done;
  };

  /// Marks the tile's drop view as moving and unregisters it. `done` returns it to the pool.
  std::function<View(int tileIndex)> takeOld;
  /// Registers a new view of the tile's drop: blastable, idle, of level -1 and marked as moving.
  /// `done` clears that mark.
  std::function<View(int tileIndex)> createNew;
};

class ShuffleHelper {
 public:
  /// True when the board now has a move and none of the recoloured drops is in a match. Where no
  /// move can be planted it is false, and the colours are simply random.
  static bool ShuffleBoard(GameViewModel& gvm, const PatternFinder& patternFinder);

  /// The old drops rock and shrink away, then the new ones grow: 2.3 s in all, owned by `owner`.
  static void AnimateShuffledBoard(Object& owner, const GameViewModel& gvm,
                                   const ShuffleViews& views);

  /// A colour drop with neither resin nor ivy on it.
  static bool CanBeShuffled(const DropData& dropData, int tileIndex, const GameViewModel& gvm);
};

}  // namespace mv::BasicMatch3
