// Looks once at what stands on a tile, and prices each thing by one row of the value table.
#pragma once

#include "battle/hero/targets/tile_valuation.h"

namespace mv::BasicMatch3 {

class IcePrefab;

class TileValuation::Appraisal {
 public:
  struct Worth {
    int value = 0;
    /// 0 for a thing that is not asked for by its level.
    int level = 0;
  };

  Appraisal(const TileValuation& owner, const TileValueData& row, int tile);

  Worth Of(ElementType element) const;

 private:
  Worth OfCage(bool withBird) const;
  Worth OfIce(bool withButterfly) const;
  Worth OfSealedPack() const;
  Worth OfDrop(ElementType element) const;
  int OfBasket() const;
  int OfPowerUp(DropType type, int value, int icedValue) const;
  /// Ivy puts its own value in place of the drop's.
  int UnlessUnderIvy(int value) const;

  const TileValuation& owner_;
  const TileValueData& row_;
  const int tile_;
  const BoardView& board_;
  const DropView* const drop_;
  /// `None` while the drop moves.
  const DropType resting_;
  const IcePrefab* const ice_;
  /// 0 without ivy.
  const int ivyLevel_;
};

}  // namespace mv::BasicMatch3
