/*
 * Hits cages directly through the hit checks and compares cage levels, the rats' health and the
 * birds' idle turns. Damage is booked at once but shown later, so the tests read both totals.
 */
#include "obstacles/bird_cage/bird_cage_prefab.h"
#include "support/obstacle_fixture.h"

namespace mv::BasicMatch3 {
namespace {

using BirdCageTest = ObstacleTest;

TEST_F(BirdCageTest, ColouredCageIgnoresOtherColoursButNotBlasts) {
  using enum DropType;
  const struct {
    DropType cage, hit;
    int left;
  } cases[] = {{Red, Blue, 4}, {Red, Red, 3}, {Red, None, 3}, {None, Blue, 3}};
  for (const auto& c : cases) {
    Play(BoardPicture({"..R..", "RRbRR"}).Cage(7, 4, false, c.cage));
    // The second check comes with no time in between and must not count: a matching cage goes from
    // 4 to 3, not to 2.
    Hits().CheckBirdCages(7, c.hit);
    Hits().CheckBirdCages(7, c.hit);
    EXPECT_EQ(Board().createdBirdCages.At(7)->level, c.left) << &c - cases;
  }
}

TEST_F(BirdCageTest, OnlyACageWithABirdHurtsARat) {
  Play(BoardPicture({"..R..", "RRbRR"}).Cage(6, 1, false).Cage(7, 2, true));
  Hits().CheckBirdCages(6);
  Hits().CheckBirdCages(7);
  EXPECT_EQ(BookedHealth(), 60);
  Wait(0.5f);  // Into the bird's first idle play.

  // Level 2 fell to 1 above without harm to a rat; this hit breaks the cage and costs 5, from 60
  // to 55.
  Hits().CheckBirdCages(7);
  EXPECT_EQ(BookedHealth(), 55);
  EXPECT_FALSE(Model().HasObstacle(7));
  Wait(0.85f);
  EXPECT_EQ(ShownHealth(), 60);
  Wait(0.1f);
  EXPECT_LE(ShownHealth(), 55);
  Settle();
  EXPECT_TRUE(DropAt(6) && DropAt(7));
}

TEST_F(BirdCageTest, BirdsIdleOneAtATimeAndInTurn) {
  Play(BoardPicture({"..R..", "RRbRR"}).Cage(6, 1, true).Cage(7, 1, true));
  const auto idles = [&](int tile) {
    return !Board().createdBirdCages.At(tile)->canPlayIdleAnimation;
  };
  for (const int tile : {6, 7, 6}) {
    WaitUntil([&] { return idles(tile); }, 7);
    EXPECT_NE(idles(6), idles(7));
  }
}

}  // namespace
}  // namespace mv::BasicMatch3
