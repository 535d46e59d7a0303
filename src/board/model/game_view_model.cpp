/*
 * Builds one level's board from its data and keeps a summary for each tile of what the level's
 * lists say about it. The constructor completes the data, marks the cover, places the flowers,
 * deals the boards and enters the first zone; the drops are counted last, so that all of these are
 * included. Later calls move the window or add and remove obstacles. Taking away a snow or a
 * basket rebuilds the summary, because other covers may lie on the same tiles.
 */
#include "board/model/game_view_model.h"

#include <algorithm>

#include "board/detection/merge_helper.h"
#include "board/detection/pattern_finder.h"
#include "board/records/level_validation.h"
#include "engine/core/random.h"

namespace mv::BasicMatch3 {
namespace {

/// Fills in what a level file may leave out or get wrong without harm.
LevelData Completed(LevelData level) {
  ForgetStrayTiles(level);
  // Read before the loop, which fills the same list: a level with any direction of its own gets
  // none added.
  const bool hasGravity = !level.gravityDirections.empty();
  for (int i = 0; i < std::ssize(level.tiles); ++i) {
    level.tiles[i].index = i;
    level.tiles[i].dropData.hasResin = false;
    if (!hasGravity) level.gravityDirections.push_back({i, GravityDirection::Down});
  }
  for (const int tile : level.resins) level.tiles[tile].dropData.hasResin = true;
  std::ranges::stable_sort(level.snows, {}, [](const std::optional<SnowData>& snow) {
    return snow ? snow->startTileIndex : kNoTile;
  });
  return level;
}

}  // namespace

// Members are built in the order of their declaration, so `levelData` must stay ahead of `tiles`,
// the sizes and `isMultiboard`, which read it.
GameViewModel::GameViewModel(LevelData level)
    : levelData(Completed(std::move(level))),
      obstacles(levelData.obstacles, static_cast<int>(tiles.size()), *this),
      drops(levelData),
      cover_(tiles.size()),
      boardMoveCounters_(levelData.multiboard.size()),
      patternFinder_(std::make_unique<PatternFinder>(*this)),
      mergeHelper_(std::make_unique<MergeHelper>(*this, *patternFinder_)) {
  RefreshCover();
  PlaceDiscoFlowers();
  GenerateAllBoards();
  EnterZone(0);
  drops.CountStartBoard();
}

GameViewModel::~GameViewModel() = default;

void GameViewModel::PlaceDiscoFlowers() {
  std::vector<int>& candidates = levelData.randomDiscoFlowers;
  RulesRandom().Shuffle(candidates);
  const int wanted = levelData.totalDiscoCountInRandomFlowers;
  // A wanted count of 0 turns every candidate into a flower; 3 takes the first three of the
  // shuffled list.
  for (int i = 0; i < std::ssize(candidates) && (wanted == 0 || i < wanted); ++i) {
    tiles[candidates[i]].dropData.dropType = DropType::DiscoFlower;
  }
}

void GameViewModel::RefreshCover() {
  // `inZone` is kept because `EnterZone` alone sets it; the rest is filled from the lists again.
  for (Cover& cover : cover_) cover = {.inZone = cover.inZone};
  for (const int tile : levelData.resins) cover_[tile].resinAtStart = true;

  for (const std::optional<SnowData>& snow : levelData.snows) {
    if (!snow) continue;
    // The two ends are the lower left and upper right corners. With 9 columns, 10 to 21 covers
    // rows 1 and 2 in columns 1 to 3: tiles 10, 11, 12, 19, 20 and 21.
    const int from = snow->startTileIndex, to = snow->endTileIndex;
    for (int row = from / columnCount; row <= to / columnCount; ++row) {
      for (int column = from % columnCount; column <= to % columnCount; ++column) {
        cover_[row * columnCount + column].snow = true;
      }
    }
  }

  // A body is two tiles wide and goes down from its top left tile: with 9 columns, height 2 and
  // tile 30 it covers 30, 31, 21 and 22. Tiles below the board are skipped.
  const auto coverBody = [&](ObstacleType type, int topLeft, int height) {
    for (int down = 0; down < height; ++down) {
      for (const int tile : {topLeft - down * columnCount, topLeft - down * columnCount + 1}) {
        if (IsOnBoard(tile)) cover_[tile].block = type;
      }
    }
  };
  for (const std::optional<OrangeBasketData>& basket : levelData.orangeBaskets) {
    if (basket) coverBody(ObstacleType::OrangeBasket, basket->index, 2);
  }
  for (const int tree : levelData.coconutTrees) coverBody(ObstacleType::CoconutTree, tree, 2);
  for (const OrangutanData& orangutan : levelData.orangutans) {
    coverBody(ObstacleType::Orangutan, orangutan.coord, 3);
  }
}

void GameViewModel::ChangeBoard() {
  if (HasNextZone()) EnterZone(boardIndex + 1);
}

void GameViewModel::EnterZone(int zoneIndex) {
  if (isMultiboard) {
    boardIndex = zoneIndex;
    currentZone = levelData.multiboard[zoneIndex];
    startRow = currentZone.startIndex / columnCount;
    startColumn = currentZone.startIndex % columnCount;
  }
  // The old window must be cleared before the new one is marked, since the two may share tiles.
  for (const int tile : currentValidIndexList) cover_[tile].inZone = false;
  for (int cell = 0; cell < kWindowTileCount; ++cell) {
    // With a start at 20 and 16 columns, cell 10 is one row up and two columns in: 20 + 16 + 2 =
    // 38.
    const int tile =
        currentZone.startIndex + cell / kWindowSize * maxColumnCount + cell % kWindowSize;
    currentValidIndexList[cell] = tile;
    cover_.at(tile).inZone = true;
  }
}

void GameViewModel::IncreaseBoardMoveCount() {
  if (isMultiboard) ++boardMoveCounters_[boardIndex];
}

int GameViewModel::GetCurrentBoardMoveCount() const {
  return isMultiboard ? boardMoveCounters_[boardIndex] : -1;
}

bool GameViewModel::IsTileSuitableToSwap(int tileIndex) const {
  // `None` also stands for holes, obstacles and indices off the board, so `tiles` is read below
  // only at a valid index.
  const DropType type = GetTileDropType(tileIndex);
  return type != DropType::None && !IsDiscoFlower(type) && !tiles[tileIndex].dropData.hasResin &&
         IsIndexValidForMultipleBoard(tileIndex) && !HasSnow(tileIndex);
}

bool GameViewModel::CheckObstacleExistence(ObstacleType type) const {
  using enum ObstacleType;
  switch (type) {
    case Leaf:
      return obstacles.HasAnyLeaves();
    case BirdCage:
      return obstacles.HasAnyBirdCages();
    case Ice:
      return obstacles.HasAnyIces();
    case Grass:
      return obstacles.HasAnyGrasses();
    case Stone:
      return !levelData.stones.empty();
    case Orangutan:
      return !levelData.orangutans.empty();
    case CoconutTree:
      return !levelData.coconutTrees.empty();
    case Cannon:
      return !levelData.cannons.empty();
    case OrangeBasket:
      return !levelData.orangeBaskets.empty();
    case SealedPack:
      return !levelData.sealedPacks.empty();
    case ChineseFirework:
      return !levelData.chineseFireworks.empty();
    case Mole:
      return !levelData.moles.empty();
    default:
      return false;
  }
}

void GameViewModel::CreateSpreadingLeaf(int tileIndex) {
  AddObstacleByTileIndex(tileIndex, ObstacleType::Leaf);
  levelData.leaves.push_back(tileIndex);
}

void GameViewModel::CreateIvy(int tileIndex, int ivyLevel) {
  AddObstacleByTileIndex(tileIndex, ObstacleType::Ivy);
  levelData.ivys.push_back(IvyData{tileIndex, ivyLevel});
}

void GameViewModel::CreateStone(int tileIndex, int level) {
  AddObstacleByTileIndex(tileIndex, ObstacleType::Stone);
  levelData.stones.push_back(StoneData{tileIndex, level});
}

void GameViewModel::RemoveOrangeBasketByTileIndex(int tileIndex) {
  ClearAt(levelData.orangeBaskets, tileIndex);
  RefreshCover();
}

void GameViewModel::RemoveLeafByTileIndex(int tileIndex) {
  const auto leaf = std::ranges::find(levelData.leaves, tileIndex);
  // The slot is kept and only emptied, so the other leaves keep their positions.
  if (leaf != levelData.leaves.end()) *leaf = kNoTile;
}

void GameViewModel::RemoveSnow(int startTileIndex) {
  // A snow is found only by its start tile: for one from 10 to 21, asking for 11 does not remove
  // it.
  ClearFirst(levelData.snows,
             [=](const SnowData& snow) { return snow.startTileIndex == startTileIndex; });
  RefreshCover();
}

}  // namespace mv::BasicMatch3
