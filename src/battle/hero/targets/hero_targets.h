// Picks the tiles of the window that heroes attack, and that orangutans, disco flowers and the
// water rat throw at: `gsc.hero.targets.GetVanAttackTileIndex()`. It changes nothing on the board.
#pragma once

#include <array>
#include <map>
#include <vector>

#include "battle/hero/targets/tile_valuation.h"

namespace mv::BasicMatch3 {

class ObstacleView;

class HeroTargets : public LevelPart {
 public:
  HeroTargets(GameSceneController& controller, TileValuation& values)
      : LevelPart(controller), values_(values) {}

  // The best tile by score; of equals, the lowest and then the leftmost. Those who place a power-up
  // get `kNoTile` if no drop can make way for it; the others always get a tile.

  int GetScottishAttackTileIndex() { return BestUsableTile(TileValueOwner::Scottish); }
  int GetSphynxAttackTileIndex() { return BestUsableTile(TileValueOwner::Sphynx); }
  int GetVanAttackTileIndex() { return BestUsableTile(TileValueOwner::Van); }
  int GetOrangutanAttackTileIndexByPowerUpType(DropType dropType);
  int GetSiameseAttackTileIndex() { return Rank(TileValueOwner::Siamese).tileIndex; }
  int GetNorwegianAttackTileIndex() { return Rank(TileValueOwner::Norwegian).tileIndex; }
  /// Fills `grumpyAttackTiles`, with no tree or basket twice, and returns the first.
  int GetGrumpyAttackTileIndex();

  /// The orange basket or coconut tree that covers the tile, or null.
  const ObstacleView* LargeTargetOn(int tile) const;

  /// The drops of the commonest colour, in the order of one sweep round the board.
  std::vector<int> GetAsianAttackTiles() const;

  /// A free drop beside the most valuable power-up or creature, or with `notNear` that one's own
  /// tile. Failing that any free drop, or `kNoTile`.
  int GetNearToPowerUpTileIndex(bool notNear, bool onlyPowerUps, RatType ratType) const;
  /// Any free drop, or `kNoTile`.
  int GetAvailableTileForOrangutanAttack() const;

  /// Draws the direction of the sphynx's next rocket.
  DropType SetSphynxDropType();
  DropType SphynxDropType() const { return values_.sphynxDropType; }

  /// The scores of the last ranking: by tile, and best first.
  std::map<int, int> cellValues;
  std::vector<CellValueData> cellValueList;
  std::array<int, 3> grumpyAttackTiles{kNoTile, kNoTile, kNoTile};

 private:
  /// Returns the best.
  CellValueData Rank(TileValueOwner owner);
  int BestUsableTile(TileValueOwner owner);
  bool IsFreeColorDrop(int tile) const;
  int FreeDropBeside(int tile) const;
  bool IsExposed(int tile) const;

  TileValuation& values_;
};

}  // namespace mv::BasicMatch3
