/*
 * Shakes orange baskets and checks their caps, their oranges and how the board refills once one is
 * empty. A basket covers two by two tiles and is placed by its upper left one, but can be found
 * and hit through the others. Hits that come together through CheckOrangeBaskets count as one
 * shake, while calls to ThrowOrange count singly.
 */
#include "obstacles/orange_basket/orange_basket.h"

#include "obstacles/orange_basket/orange_basket_rules.h"
#include "support/obstacle_fixture.h"

namespace mv::BasicMatch3 {
namespace {

using OrangeBasketTest = ObstacleTest;

TEST_F(OrangeBasketTest, LosesOneCapAShakeAndThrowsASecondAfterTheLast) {
  Play(BoardPicture({"..R..", "RRbRR"}).Basket(14, 3, 5));
  const OrangeBasket& basket = *Board().createdOrangeBaskets.At(7);
  // Each round hits two tiles of the same basket: the level goes from 3 to 2 to 1, then stays at
  // 1, where no cap is left.
  for (const int left : {2, 1, 1}) {
    for (const int tile : {6, 7}) Hits().CheckOrangeBaskets(tile, true);
    EXPECT_EQ(basket.level, left);
    Wait(0.7f);
  }
  EXPECT_EQ(BookedHealth(), 60);

  for (const int tile : {6, 6, 7}) Hits().CheckOrangeBaskets(tile, true);
  EXPECT_EQ(basket.orangeCount, 3);
  Settle();
  // Two of the five oranges have been thrown, and together they took 4 from 60.
  EXPECT_EQ(ShownHealth(), 56);
}

TEST_F(OrangeBasketTest, TwoDartHitsBurstBothCaps) {
  Play(BoardPicture({"..R..", "RRbRR"}).Basket(14, 3, 5));
  OrangeBasket& basket = *Board().createdOrangeBaskets.At(7);
  for (int hit = 0; hit < 2; ++hit) Hits().orangeBaskets.ThrowOrange(basket, true);
  EXPECT_EQ(basket.level, OrangeBasket::kOpen);
}

TEST_F(OrangeBasketTest, EmptyBasketGoesAndItsTilesRefillHoweverTheyWereStored) {
  for (const TileType stored : {TileType::Normal, TileType::Empty}) {
    BoardPicture board({"....R.", "..RRb."});
    board.Basket(18, 1, 2);
    for (const int tile : {18, 19, 10, 11}) board.level.tiles[tile].tileType = stored;
    Play(board);
    Swap(12, 4);
    WaitUntil([&] { return Hits().isBasketMoving; });
    EXPECT_EQ(BookedHealth(), 56);
    Settle();
    EXPECT_TRUE(Board().createdOrangeBaskets.IsEmpty());
    for (const int tile : {18, 19, 10, 11}) EXPECT_TRUE(DropAt(tile)) << tile;
  }
}

TEST_F(OrangeBasketTest, ShuffleWaitsForTheLastOfTwoLeavingBaskets) {
  Play(BoardPicture({"..R..", "RRbRR"}).Basket(14, 1, 1).Basket(30, 1, 1));
  Hits().CheckOrangeBaskets(14, true);
  Wait(1);
  Hits().CheckOrangeBaskets(30, true);
  Wait(0.6f);
  // This is 1.6 seconds after the first basket was hit and 0.6 after the second; the first one
  // leaving must not clear the flag while the other still moves.
  EXPECT_TRUE(Hits().isBasketMoving);
  Settle();
}

}  // namespace
}  // namespace mv::BasicMatch3
