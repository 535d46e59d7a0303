// What a tile is worth to a hero or an orangutan that is choosing a target. It changes nothing.
#pragma once

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "board/model/tile_value_manager.h"
#include "board/records/board_types.h"
#include "play/level_part.h"

namespace mv {
enum class CatType;
}  // namespace mv

namespace mv::BasicMatch3 {

class DropView;

/// The things that can add to a tile's value. One tile may hold several.
enum class ElementType {
  CageWithBird,
  EmptyCage,
  IceWithButterfly,
  EmptyIce,
  SealedPack,
  OrangeBasket,
  Leaf,
  Cheese,
  Firefly,
  SpecialFirefly,
  CoconutTree,
  OrangutanDrop,
  CannonDrop,
  SnowDrop,
  OwlEggTarget,
  Resin,
  DiscoFlower,
  Generator,
  ColorDrop,
  Ivy,
  ChineseFirework,
  IvyOwlEgg,
  Mole,
  Stone,
  // The power-ups come last.
  DiscoBall,
  TripleFirework,
  DoubleFirework,
  SingleFirework,
};

/// One scored candidate.
struct CellValueData {
  int tileIndex = kNoTile;
  int tileValue = 0;

  std::string ToString() const;
};

/// The score of a tile that the attacker cannot use.
inline constexpr int kUnusableTile = std::numeric_limits<int>::min();

/// Throws `std::out_of_range` for a hero who does not pick tiles by score.
TileValueOwner GetTileOwnerValue(CatType cat);
/// The same, with nothing for a hero who does not pick tiles by score.
std::optional<TileValueOwner> FindTileOwnerValue(CatType cat);

class TileValuation : public LevelPart {
 public:
  using LevelPart::LevelPart;

  /// The tile as a target: what stands on it, and on the tiles that the attack reaches from there.
  int CalculateCellValueByLookingAround(TileValueOwner owner, int tileIndex) const;
  /// All that stands on the tile. A locked tile is worth nothing, as is any to an owner who has no
  /// row in the table.
  int CalculateTileValue(int tileIndex, TileValueOwner owner, bool checkOnlyPowerUps) const;
  /// For a thing that has levels, 0 unless it stands at `elementLevel`.
  int CalculateTileValueByElementType(TileValueOwner owner, int tileIndex, ElementType elementType,
                                      int elementLevel) const;

  /// What the selected hero's bomb hits around the target, which is not listed itself.
  std::vector<int> GetNorwegianBombTiles(int targetTileIndex) const;
  /// Whether an owl egg has to pass the tile on the way to its seat.
  bool IsOnOwlEggLine(int tileIndex) const;
  /// Whether a cheese stands above the tile, within the window.
  bool HasObstacleForVerticalFirework(int tileIndex) const;
  /// The board's list of drop views, rid of those that are back in the pool. Entries may be null.
  const std::vector<Ref<DropView>>& GetActiveDropViews() const;

  // What the two will throw, which shapes the area that is scored.
  DropType sphynxDropType = DropType::None;
  DropType orangutanDropType = DropType::None;

 private:
  class Appraisal;

  const TileValueData* RowFor(TileValueOwner owner, int tileIndex) const;
  bool CanBeTargeted(int tileIndex) const;
  bool CanTakePowerUp(int tileIndex) const;
  bool StopsOwlEggs(int tileIndex) const;
  int TileAboveWindow() const;
  int ScoreDirectHit(TileValueOwner owner, int tileIndex) const;
  int ScoreBomb(int tileIndex) const;
  int ScorePlacing(TileValueOwner owner, int tileIndex, DropType powerUp) const;
  int ScoreFlight(TileValueOwner owner, int tileIndex, int right, int up) const;
};

}  // namespace mv::BasicMatch3
