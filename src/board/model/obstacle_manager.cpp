/*
 * Keeps a bit mask and a main kind for each tile in step with the list of obstacles. Construction
 * and additions both merge entries through AddToSummary, which can only add to a summary. Removal
 * therefore clears one matching entry, wipes the tile's summary and rebuilds it from what is left
 * in the list.
 */
#include "board/model/obstacle_manager.h"

#include <algorithm>

#include "board/model/game_view_model.h"

namespace mv::BasicMatch3 {
namespace {

/// The claim to be a tile's main obstacle. Among equals the first registered keeps it.
int Rank(ObstacleType type) {
  using enum ObstacleType;
  // AddToSummary compares strictly, so rank 0, which None shares, can never become main.
  // Registering Grass, Ice, then Stone gives ranks 1, 3 and 3, and Ice stays main.
  switch (type) {
    case BirdCage:
    case Ice:
    case Ivy:
    case ChineseFirework:
    case Mole:
    case Stone:
      return 3;
    case Leaf:
      return 2;
    case Grass:
      return 1;
    default:
      return 0;
  }
}

}  // namespace

ObstacleManager::ObstacleManager(Slots<ObstacleData>& obstacles, int tileCount,
                                 const GameViewModel& gvm)
    : obstacles_(obstacles), gvm_(gvm), summaries_(tileCount) {
  for (const std::optional<ObstacleData>& entry : obstacles) {
    if (entry) AddToSummary(*entry);
  }
}

void ObstacleManager::AddToSummary(const ObstacleData& entry) {
  if (!IsOnBoard(entry.index)) return;
  Summary& summary = summaries_[entry.index];
  summary.kinds |= Bit(entry.obstacleType);
  if (Rank(entry.obstacleType) > Rank(summary.main)) summary.main = entry.obstacleType;
}

bool ObstacleManager::HasAny(ObstacleType type) const {
  return std::ranges::any_of(summaries_, [=](Summary tile) { return tile.kinds & Bit(type); });
}

bool ObstacleManager::CanPlaceNormalTileImage(int tileIndex) const {
  using enum ObstacleType;
  return At(tileIndex).kinds & (Bit(Leaf) | Bit(BirdCage) | Bit(Orangutan) | Bit(CoconutTree) |
                                Bit(Ice) | Bit(Grass) | Bit(Cannon) | Bit(OrangeBasket));
}

std::vector<int> ObstacleManager::GetNearObstacles(int tileIndex) const {
  return GetNearObstacles(std::span(&tileIndex, 1));
}

std::vector<int> ObstacleManager::GetNearObstacles(std::span<const int> tileIndexes) const {
  std::vector<int> near;
  near.reserve(4 * tileIndexes.size());
  const auto add = [&](int tile) {
    if (IsOnBoard(tile) && std::ranges::find(near, tile) == near.end()) near.push_back(tile);
  };
  const int columns = gvm_.columnCount;
  for (const int tile : tileIndexes) {
    if (!IsOnBoard(tile) || !gvm_.IsIndexValidForMultipleBoard(tile)) continue;
    // The column tests stop a wrap into another row: with 9 columns, tile 9 is in column 0, so
    // tile 8 is not its neighbour. The steps of a whole row need no such test, as `add` drops
    // indexes off the board.
    if (tile % columns > 0) add(tile - 1);
    if (tile % columns < columns - 1) add(tile + 1);
    add(tile + columns);
    add(tile - columns);
  }
  return near;
}

void ObstacleManager::AddObstacleByTileIndex(int tileIndex, ObstacleType type) {
  AddToSummary(*obstacles_.emplace_back(ObstacleData{tileIndex, type}));
}

void ObstacleManager::RemoveObstacleByTileIndex(int tileIndex, ObstacleType type) {
  // Also turns away an index off the board, which the summary access below relies on.
  if (!Has(tileIndex, type)) return;
  ClearFirst(obstacles_, [=](ObstacleData entry) {
    return entry == ObstacleData{tileIndex, type};
  });
  // A second entry of the same kind sets its bit again in the rebuild, so Has stays true until the
  // last one goes.
  summaries_[tileIndex] = {};
  for (const std::optional<ObstacleData>& entry : obstacles_) {
    if (entry && entry->index == tileIndex) AddToSummary(*entry);
  }
}

}  // namespace mv::BasicMatch3
