// The registry of which kinds of obstacle stand on which tile. The level's list is the record; a
// summary for each tile is kept beside it, so that every question takes constant time.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "board/records/slots.h"
#include "board/records/tile_data.h"

namespace mv::BasicMatch3 {

class GameViewModel;

class ObstacleManager {
 public:
  /// From now on `obstacles` must change only through this registry.
  ObstacleManager(Slots<ObstacleData>& obstacles, int tileCount, const GameViewModel& gvm);

  bool Has(int tileIndex, ObstacleType type) const { return At(tileIndex).kinds & Bit(type); }
  /// Grass lies under the drops and does not count.
  bool HasObstacle(int tileIndex) const { return At(tileIndex).kinds & ~Bit(ObstacleType::Grass); }
  /// Grass counts.
  bool HasObstacleForNorwegian(int tileIndex) const { return At(tileIndex).kinds != 0; }
  bool HasIvy(int tileIndex) const { return Has(tileIndex, ObstacleType::Ivy); }

  /// The tile's main obstacle: the first registered of cage, ice, ivy, chain firework, mole and
  /// stone, else leaf, else grass. Creatures, packs and branches are never reported.
  ObstacleType GetObstacleTypeByTileIndex(int tileIndex) const { return At(tileIndex).main; }

  /// Whether an `Empty` cell is drawn as a normal tile for the sake of what stands on it.
  bool CanPlaceNormalTileImage(int tileIndex) const;

  bool HasAnyBirdCages() const { return HasAny(ObstacleType::BirdCage); }
  bool HasAnyIces() const { return HasAny(ObstacleType::Ice); }
  bool HasAnyGrasses() const { return HasAny(ObstacleType::Grass); }
  bool HasAnyLeaves() const { return HasAny(ObstacleType::Leaf); }

  /// The tiles beside a tile of the zone, whatever is on them: left, right, above, below.
  std::vector<int> GetNearObstacles(int tileIndex) const;
  /// The same for several tiles, with each neighbour once.
  std::vector<int> GetNearObstacles(std::span<const int> tileIndexes) const;

  void AddObstacleByTileIndex(int tileIndex, ObstacleType type);
  /// Removes one entry, if there is one.
  void RemoveObstacleByTileIndex(int tileIndex, ObstacleType type);

 private:
  struct Summary {
    std::uint32_t kinds = 0;
    ObstacleType main = ObstacleType::None;
  };

  static constexpr std::uint32_t Bit(ObstacleType type) { return 1u << static_cast<int>(type); }

  bool IsOnBoard(int tileIndex) const {
    return static_cast<std::size_t>(tileIndex) < summaries_.size();
  }
  Summary At(int tileIndex) const {
    return IsOnBoard(tileIndex) ? summaries_[tileIndex] : Summary{};
  }
  bool HasAny(ObstacleType type) const;
  void AddToSummary(const ObstacleData& entry);

  Slots<ObstacleData>& obstacles_;
  const GameViewModel& gvm_;
  std::vector<Summary> summaries_;
};

}  // namespace mv::BasicMatch3
