// The model of one level's board: its tiles, the 8 x 8 window being played, and what stands where.
//
// Tiles are numbered row * columnCount + column, from the bottom left. Every query takes any index
// and answers that nothing is there when it is off the board.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "board/drops/drop_generator.h"
#include "board/model/obstacle_manager.h"
#include "board/model/tile_value_manager.h"
#include "board/records/level_data.h"

namespace mv::BasicMatch3 {

class MergeHelper;
class PatternFinder;

class GameViewModel {
 public:
  /// Deals the start board and enters the first zone. The level's tiles and zones must fit its
  /// size.
  explicit GameViewModel(LevelData level);
  ~GameViewModel();
  GameViewModel(const GameViewModel&) = delete;
  GameViewModel& operator=(const GameViewModel&) = delete;

  MergeHelper& GetMergeHelper() const { return *mergeHelper_; }
  PatternFinder& GetPatternFinder() const { return *patternFinder_; }

  // Zones.

  bool HasNextZone() const { return boardIndex + 1 < std::ssize(levelData.multiboard); }
  /// Moves the window to the next zone, if there is one.
  void ChangeBoard();
  /// Whether the tile is in the window. On a single board every index is.
  bool IsIndexValidForMultipleBoard(int tileIndex) const {
    return !isMultiboard || (IsOnBoard(tileIndex) && cover_[tileIndex].inZone);
  }
  void IncreaseBoardMoveCount();
  /// Moves made in this zone; -1 on a single board.
  int GetCurrentBoardMoveCount() const;

  // Tiles and drops.

  int TileCount() const { return static_cast<int>(cover_.size()); }
  bool IsOnBoard(int tileIndex) const { return tileIndex >= 0 && tileIndex < TileCount(); }
  bool IsNormalTile(int tileIndex) const {
    return IsOnBoard(tileIndex) && tiles[tileIndex].tileType == TileType::Normal;
  }
  /// The drop type that the tile stores, whatever covers it.
  DropType StoredDropType(int tileIndex) const {
    return IsOnBoard(tileIndex) ? tiles[tileIndex].dropData.dropType : DropType::None;
  }
  /// Holes and everything off the board count as obstacles.
  bool DoesTileHaveObstacle(int tileIndex) const {
    return !IsNormalTile(tileIndex) || HasObstacle(tileIndex);
  }
  /// `None` under an obstacle.
  DropType GetTileDropType(int tileIndex) const {
    return DoesTileHaveObstacle(tileIndex) ? DropType::None : tiles[tileIndex].dropData.dropType;
  }
  /// A colour drop that can match: free, or under ivy.
  bool DoesTileHaveDrop(int tileIndex) const {
    return IsNormalTile(tileIndex) && IsColor(tiles[tileIndex].dropData.dropType) &&
           (!HasObstacle(tileIndex) || GetObstacleTypeByTileIndex(tileIndex) == ObstacleType::Ivy);
  }
  bool DoesTileHaveAnyPowerUp(int tileIndex) const { return IsPowerUp(GetTileDropType(tileIndex)); }
  bool DoesTileHavePowerUp(int tileIndex, DropType dropType) const {
    return !DoesTileHaveObstacle(tileIndex) && tiles[tileIndex].dropData.dropType == dropType;
  }
  bool DoesComboAffectsTile(int tileIndex) const {
    return IsNormalTile(tileIndex) && IsIndexValidForMultipleBoard(tileIndex) &&
           StoredDropType(tileIndex) != DropType::None;
  }
  /// A firefly, cheese or owl egg.
  bool IsDropObstacle(int tileIndex) const {
    return IsSpecialDrop(StoredDropType(tileIndex)) && !IsDiscoFlower(StoredDropType(tileIndex));
  }
  static bool IsNotObstacleDrop(DropType dropType) { return !IsSpecialDrop(dropType); }
  /// Whether a disco ball's blast keeps the tile although no plain drop stands on it.
  bool IsValidForDiscoBlast(int tileIndex, DropType dropType) const {
    return HasObstacle(tileIndex) || IsSpecialDrop(dropType);
  }
  /// An open cell with no drop and no snow.
  bool IsTileContainsNothing(int tileIndex) const {
    return DoesTileHavePowerUp(tileIndex, DropType::None) && !HasSnow(tileIndex);
  }
  bool IsTileSuitableToSwap(int tileIndex) const;

  // Obstacles. `obstacles` has the rarer questions.

  bool HasObstacle(int tileIndex) const { return obstacles.HasObstacle(tileIndex); }
  bool HasIvy(int tileIndex) const { return obstacles.HasIvy(tileIndex); }
  bool HasSnow(int tileIndex) const { return IsOnBoard(tileIndex) && cover_[tileIndex].snow; }
  /// As at the start of the level; the drop's own `hasResin` says how it is now.
  bool HasResinOnDrop(int tileIndex) const {
    return IsOnBoard(tileIndex) && cover_[tileIndex].resinAtStart;
  }
  ObstacleType GetObstacleTypeByTileIndex(int tileIndex) const {
    return obstacles.GetObstacleTypeByTileIndex(tileIndex);
  }
  /// The orangutan, coconut tree or orange basket whose body covers the tile.
  ObstacleType GetBlockObstacleType(int tileIndex) const {
    return IsOnBoard(tileIndex) ? cover_[tileIndex].block : ObstacleType::None;
  }
  std::vector<int> GetNearObstacles(int tileIndex) const {
    return obstacles.GetNearObstacles(tileIndex);
  }
  bool CanPlaceNormalTileImage(int tileIndex) const {
    return obstacles.CanPlaceNormalTileImage(tileIndex);
  }
  /// Leaves, cages, ice and grass exist while one is left; the others if the level ever had one.
  bool CheckObstacleExistence(ObstacleType type) const;
  GrassData* GetGrassByTileIndex(int tileIndex) { return FindAt(levelData.grasses, tileIndex); }

  // An obstacle that appears gets both its registry entry and its record.

  void CreateSpreadingLeaf(int tileIndex);
  void CreateIvy(int tileIndex, int ivyLevel);
  void CreateStone(int tileIndex, int level);

  // One that goes must be taken out of the registry and out of its list, by two calls.

  void AddObstacleByTileIndex(int tileIndex, ObstacleType type) {
    obstacles.AddObstacleByTileIndex(tileIndex, type);
  }
  void RemoveObstacleByTileIndex(int tileIndex, ObstacleType type) {
    obstacles.RemoveObstacleByTileIndex(tileIndex, type);
  }
  void RemoveBirdCageByTileIndex(int tileIndex) { ClearAt(levelData.birdCages, tileIndex); }
  void RemoveIceByTileIndex(int tileIndex) { ClearAt(levelData.ices, tileIndex); }
  void RemoveGrassByTileIndex(int tileIndex) { ClearAt(levelData.grasses, tileIndex); }
  void RemoveSealedPackByTileIndex(int tileIndex) { ClearAt(levelData.sealedPacks, tileIndex); }
  void RemoveChineseFireworkByTileIndex(int tileIndex) {
    ClearAt(levelData.chineseFireworks, tileIndex);
  }
  void RemoveMoleByTileIndex(int tileIndex) { ClearAt(levelData.moles, tileIndex); }
  void RemoveStoneByTileIndex(int tileIndex) { ClearAt(levelData.stones, tileIndex); }
  void RemoveIvyByTileIndex(int tileIndex) { ClearAt(levelData.ivys, tileIndex); }
  void RemoveOrangeBasketByTileIndex(int tileIndex);
  void RemoveLeafByTileIndex(int tileIndex);
  void RemoveSnow(int startTileIndex);

  /// This level's own copy. Obstacle entries, snows and baskets come and go only through the
  /// methods above, which keep the quick answers up to date.
  LevelData levelData;
  std::vector<TileData>& tiles = levelData.tiles;
  const int rowCount = levelData.rowCount;
  const int columnCount = levelData.columnCount;

  ObstacleManager obstacles;
  DropGenerator drops;
  TileValueManager tvm;

  const bool isMultiboard = !levelData.multiboard.empty();
  /// The width of the grid that the window is cut from.
  const int maxColumnCount = isMultiboard ? columnCount : kWindowSize;
  /// The zone's place in the level's list; -1 on a single board.
  int boardIndex = -1;
  MultiboardZoneData currentZone;
  int startRow = 0;
  int startColumn = 0;
  /// The window: the tile at each of its positions, 8 * row + column from the bottom left.
  std::array<int, kWindowTileCount> currentValidIndexList{};

 private:
  /// What the level's lists say about one tile, so that no query has to search them.
  struct Cover {
    bool inZone = false;
    bool snow = false;
    bool resinAtStart = false;
    ObstacleType block = ObstacleType::None;
  };

  void EnterZone(int zoneIndex);
  void RefreshCover();
  void PlaceDiscoFlowers();
  void GenerateAllBoards();

  std::vector<Cover> cover_;
  std::vector<int> boardMoveCounters_;
  std::unique_ptr<PatternFinder> patternFinder_;
  std::unique_ptr<MergeHelper> mergeHelper_;
};

}  // namespace mv::BasicMatch3
