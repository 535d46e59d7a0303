// How a basket of oranges is hit, throws, and leaves the board once it is empty.
#pragma once

#include "obstacles/rat_flights.h"

namespace mv::BasicMatch3 {

class OrangeBasket;

class OrangeBasketRules : public ObstacleRules {
 public:
  using ObstacleRules::ObstacleRules;

  void CheckOrangeBaskets(int tileIndex, bool lockBasketTiles);
  /// A hit that cannot be refused: it bursts a cap, or books an orange and throws it. Some rat must
  /// be alive. Several hits `forDart` in a row all take effect.
  void ThrowOrange(OrangeBasket& basket, bool forDart);

 private:
  void FlyOrange(OrangeBasket& basket, const RatHit& hit);
  void Land(const RatHit& hit, Vec2 at);
  void TakeOffBoard(OrangeBasket& basket);
  void ClearTiles(const OrangeBasket& basket);

  /// The empty baskets that have not yet made room.
  int leavingCount_ = 0;
};

}  // namespace mv::BasicMatch3
