/*
 * Wears down cheeses and stones with matches, a rocket, direct checks and a dart, and follows
 * their levels. Both ignore a further blast that comes too soon, so the waits between hits decide
 * what counts.
 */
#include <gmock/gmock.h>

#include "obstacles/stone/stone_prefab.h"
#include "pool/pool_manager.h"
#include "support/obstacle_fixture.h"

namespace mv::BasicMatch3 {
namespace {

using testing::Contains;
using CheeseAndStoneTest = ObstacleTest;

TEST_F(CheeseAndStoneTest, CheeseLosesItsRindAndThenGoes) {
  LevelData level = BoardPicture({"..R....@", "RRbc.c"}).Ivy(5);
  level.tiles[3].dropData.level = 2;
  level.tiles[5].dropData.level = 1;
  Play(level);
  Hits().CheckCheeses(5);
  EXPECT_EQ(DropAt(5)->dropLevel, 1) << "under ivy";

  Swap(10, 2);
  WaitUntil([&] { return Model().tiles[3].dropData.level == 1; });
  Wait(0.3f);
  // Only 0.3 after the match took the level from 2 to 1, this hit is ignored; 0.1 later the same
  // call removes the cheese.
  Hits().CheckCheeses(3);
  ASSERT_NE(DropAt(3), nullptr);
  Wait(0.1f);
  Hits().CheckCheeses(3);
  EXPECT_EQ(DropAt(3), nullptr);
  EXPECT_EQ(Model().StoredDropType(3), DropType::None);
  Settle();
}

TEST_F(CheeseAndStoneTest, RocketStopsInCheese) {
  LevelData level = BoardPicture({"-..c.."}).Stone(5, 2);
  level.tiles[3].dropData.level = 2;
  Play(level);
  DoubleTap(0);
  WaitUntil([&] { return DropAt(3)->dropLevel == 1; });
  EXPECT_THAT(Pool().EffectsInUse(),
              testing::IsSupersetOf({"cheese/destroy:red", "cheese/hit:right"}));
  Settle();
  // A rocket that ran on past 3 would have reached this stone, so its full level proves the stop.
  EXPECT_EQ(Board().createdStones.At(5)->level, 2);
}

TEST_F(CheeseAndStoneTest, MatchBreaksOnlyACrackedStone) {
  Play(BoardPicture({"...R.", ".RRb."}).Stone(0, 2).Stone(4, 1));
  Swap(11, 3);
  WaitUntil([&] { return !Model().HasObstacle(4); });
  EXPECT_EQ(Board().createdStones.At(0)->level, 2);
  Wait(0.45f);
  // The model has already let go of the stone, yet its tile is held a while longer.
  EXPECT_TRUE(IsLocked(4));
  Settle();
  EXPECT_NE(DropAt(4), nullptr);
}

TEST_F(CheeseAndStoneTest, BlastsInQuickSuccessionCountOnceButADartGetsThrough) {
  Play(BoardPicture({"...@"}).Stone(0, 2));
  StonePrefab& stone = *Board().createdStones.At(0);
  Hits().CheckStone(0);
  Wait(0.2f);
  Hits().CheckStone(0);
  EXPECT_EQ(stone.level, 1);
  EXPECT_THAT(sounds, Contains("stone_breaking").Times(1));

  // No time has passed since the ignored blast, yet the dart counts: 1 becomes 0.
  stone.HandleHit(/*isDart=*/true);
  Wait(0.5f);
  EXPECT_EQ(stone.level, 0);
  EXPECT_FALSE(stone.spriteRenderer->IsEnabled());
}

}  // namespace
}  // namespace mv::BasicMatch3
