/*
 * Shakes a two by two tree and follows its coconuts from the booking of their damage to their
 * landing, through health, animation locks, sounds and the reported total. The 2 points are booked
 * at the hit, while the shown health follows later.
 */
#include "backend/analytics/brontel_event_manager.h"
#include "hud/hud_controller.h"
#include "support/obstacle_fixture.h"

namespace mv::BasicMatch3 {
namespace {

using CoconutTreeTest = ObstacleTest;

TEST_F(CoconutTreeTest, DropsOneCoconutAShakeAndHoldsBackTheWinUntilItLands) {
  Play(BoardPicture({"..R..", "RRbRR"}).CoconutTree(14));
  // Four tiles of one tree hit at the same moment make one shake, so 60 drops by 2, not by 8.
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
  // With the coconut still in the air, its rat is struck down both in the books and in the HUD;
  // the coconut must then make no sound and still give up its lock.
  Level().hm.DamageZone(15, 1, RatDamageType::SingleFirework);
  Level().hudController->DamageRat(1, 15, RatDamageType::SingleFirework);
  Settle();
  EXPECT_EQ(std::ranges::count(sounds, "Coconut"), 0);
  EXPECT_TRUE(Level().locks.AllAnimationsStoppedForPopups());
}

TEST_F(CoconutTreeTest, TheLevelsReportCountsTheDamageOfEveryCoconutThatFalls) {
  Play(BoardPicture({"..R..", "RRbRR"}).CoconutTree(14));
  const int& reported = BrontelEventManager::Instance().coconutTotalDamage;
  EXPECT_EQ(reported, 0);

  Hits().CheckCoconutTrees(6);
  Hits().CheckCoconutTrees(7);
  EXPECT_EQ(reported, 2);
  Wait(0.7f);
  Hits().CheckCoconutTrees(15);
  EXPECT_EQ(reported, 4);

  Settle();
  for (const RatData& rat : Rules().hudData.rats) {
    Level().hm.DamageZone(1000, rat.zone, RatDamageType::SingleFirework);
  }
  // The next shake must add nothing because no rat is left, so this has to hold first.
  ASSERT_TRUE(Level().hm.allRatsDead);
  Hits().CheckCoconutTrees(6);
  EXPECT_EQ(reported, 4);
}

}  // namespace
}  // namespace mv::BasicMatch3
