// How the board shows a shuffle: the old drops of the recoloured tiles rock and shrink away, then
// drops of the new colours grow in their places. No drop moves.
#pragma once

#include <functional>

namespace mv {
class Node;
class Object;
}  // namespace mv

namespace mv::BasicMatch3 {

class GameViewModel;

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

/// 2.3 s in all, owned by `owner`.
void AnimateShuffledBoard(Object& owner, const GameViewModel& gvm, const ShuffleViews& views);

}  // namespace mv::BasicMatch3
