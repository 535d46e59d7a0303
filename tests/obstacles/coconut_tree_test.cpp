#include "hud/hud_controller.h"
#include "support/obstacle_fixture.h"

namespace mv::BasicMatch3 {
namespace {

using CoconutTreeTest = ObstacleTest;

TEST_F(CoconutTreeTest, DropsOneCoconutAShakeAndHoldsBackTheWinUntilItLands) {
  Play(BoardPicture({"..R..", "RRbRR"}).CoconutTree(14));
  for (const int tile : {6, 7, 14, 15}) Hits().CheckCoconutTrees(tile);
  EXPECT_EQ(BookedHealth(), 58);
  Wait(0.67f);
  EXPECT_EQ(ShownHealth(), 60);
  EXPECT_FALSE(Level().locks.AllAnimationsStoppedForPopups());
  Wait(0.12f);
  EXPECT_EQ(ShownHealth(), 58);
  EXPECT_EQ(
      std::ranges::count(Level().locks.Entries(), "coconut attack", &AnimationLocks::Entry::reason),
      0);

  Hits().CheckCoconutTrees(7);
  EXPECT_EQ(BookedHealth(), 56);
  Settle();
}

TEST_F(CoconutTreeTest, CoconutForARatThatHasFallenMeanwhileLeavesNothingBehind) {
  Play(BoardPicture({"..R..", "RRbRR"}).CoconutTree(14));
  Hits().CheckCoconutTrees(6);
  Level().hm.DamageZone(15, 1, RatDamageType::SingleFirework);
  Level().hudController->DamageRat(1, 15, RatDamageType::SingleFirework);
  Settle();
  EXPECT_EQ(std::ranges::count(sounds, "Coconut"), 0);
  EXPECT_TRUE(Level().locks.AllAnimationsStoppedForPopups());
}

}  // namespace
}  // namespace mv::BasicMatch3
