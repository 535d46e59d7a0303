// Where the rats aim: at the first of their own tiles that will do, or else anywhere in the window.
// Every search gives `kNoTile` when it finds nothing.
#pragma once

#include <span>

#include "play/level_part.h"

namespace mv::BasicMatch3 {

class DropView;

class RatTargets : public LevelPart {
 public:
  using LevelPart::LevelPart;
  using Tiles = std::span<const int>;

  /// For cheese, resin and stones: a colour drop without resin.
  int FindDrop(Tiles attackTiles) const;
  int FindTileForIvy(Tiles attackTiles) const;
  /// Among its own tiles the rat cares most for what stands there, and elsewhere for a leaf beside.
  int FindTileForLeaf(Tiles attackTiles) const;
  int FindTileForWater() const;

  /// Whether a living rat could attack. It asks neither which are due nor where they prefer to.
  bool HasAnyTarget() const;

 private:
  /// What a leaf may land on, best first.
  enum class Ground { Empty, ColorDrop, PowerUp };

  // A rat's own tiles.
  bool HasDropAtTile(int tile) const;
  bool IsTileLegalForIvy(int tile) const;
  bool IsTileLegalForLeafThrow(int tile, Ground ground, bool checkLeafAround) const;
  bool IsBlockedForLeaf(int tile) const;

  // Tiles picked at random.
  bool IsFreeDrop(int tile) const;
  bool IsFreeForResin(int tile) const;
  bool IsFreeForLeaf(int tile, Ground ground, bool checkLeafAround) const;

  /// Null while it moves.
  const DropView* RestingDrop(int tile) const;
};

}  // namespace mv::BasicMatch3
