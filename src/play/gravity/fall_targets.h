// Where a drop may fall: straight down if it can, else diagonally into a tile that nothing above
// will fill, left before right.
#pragma once

#include <optional>
#include <vector>

#include "play/level_part.h"

namespace mv::BasicMatch3 {

class DropView;

class FallTargets : public LevelPart {
 public:
  using LevelPart::LevelPart;

  /// The place of the drop's next tile, which becomes its `targetTileIndex`; nothing if it stays.
  std::optional<Vec2> CalculateTargetPosForDropMovingDown(DropView& drop) const;
  /// The same, but ivy right below the drop stops it from sliding.
  std::optional<Vec2> CalculateTargetPosForDropMovingDownForIvy(DropView& drop) const;
  /// Whether a drop that has reached its tile goes on without landing.
  bool CanContinueFalling(const DropView& drop) const;

  bool CanGoLeftDown(const DropView& drop) const;
  bool CanGoRightDown(const DropView& drop) const;
  /// Whether a drop is in the tile, or will come down its column.
  bool HasDropUpside(int row, int column, bool canAcceptAnyColor) const;
  /// Whether a spawner can reach the tile, by straight and diagonal falls and through portals.
  bool CanBeFilledFromUp(int tileIndex) const;

  /// Whether a view that resin or ivy is holding stands on the tile, registered or not.
  bool HasLockedDropAtTileForResinCheck(int tileIndex) const;
  /// Whether nothing keeps the drop on its tile: no motion, lock, resin, snow or ivy.
  bool IsFreeToLeave(const DropView& drop) const;
  bool FallsDown(int tileIndex) const;

  // For the heroes' choice of a target, and for the tutorial.

  /// In the tile's column within the zone, with no hole between.
  bool HasGeneratorUpside(int tileIndex) const;
  bool HasOwlEggAtTile(int tileIndex) const;
  /// These two list tiles of the window, in its order.
  std::vector<int> GetGeneratorTiles() const;
  std::vector<int> GetNestTiles() const;

 private:
  /// Where ivy bars a diagonal fall.
  enum class IvyTest { OnTarget, BelowDrop };

  int FindTarget(int tile, IvyTest ivyTest) const;
  std::optional<Vec2> Aim(DropView& drop, IvyTest ivyTest) const;
  bool CanEnter(int openTile) const;
  bool IsUnfedNeighbour(int tile, int side) const;
  bool IsAnyViewAtOrBoundFor(int tile) const;
  bool ReachesSpawner(int tile) const;

  /// The tiles that the running `CanBeFilledFromUp` has been to. Portals can lead back to one.
  mutable std::vector<bool> visited_;
};

}  // namespace mv::BasicMatch3
