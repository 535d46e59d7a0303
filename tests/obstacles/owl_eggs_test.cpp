/*
 * Brings owl eggs onto their seats and checks the hatching, the blow that follows and what
 * prevents it. An egg hatches after falling into a seat or when CheckForOwlEggSeat is called for
 * it; its health is booked first and shown about two seconds later.
 */
#include "obstacles/owl_eggs/owl_eggs.h"

#include <gmock/gmock.h>

#include "board/rules/touch_helper.h"
#include "play/board_input.h"
#include "support/obstacle_fixture.h"

namespace mv::BasicMatch3 {
namespace {

class OwlEggsTest : public ObstacleTest {
 protected:
  void PlayWithSeats(LevelData level, std::vector<int> seats) {
    level.owlEggSeats = std::move(seats);
    Play(level);
  }
};

TEST_F(OwlEggsTest, EggsThatFallIntoNestsHatchAndStrike) {
  PlayWithSeats(BoardPicture({"eeR", "RRb"}), {0, 1});
  const int health = BookedHealth();
  Swap(10, 2);
  WaitUntil([&] { return !Level().locks.AllAnimationsStoppedForCatControl(); });
  Wait(1.15f);
  EXPECT_EQ(BookedHealth(), health);
  EXPECT_TRUE(IsLocked(0));
  Wait(0.15f);
  // Two eggs take 7 each.
  EXPECT_EQ(BookedHealth(), health - 14);
  Wait(1.8f);
  EXPECT_EQ(ShownHealth(), health);
  Wait(0.2f);
  EXPECT_EQ(ShownHealth(), health - 14);
  Settle();
}

TEST_F(OwlEggsTest, HatchesWhenItsIvyGoesButNotUnderSnow) {
  PlayWithSeats(BoardPicture({"e.@.e"}).Ivy(0).Snow(4, 4), {0, 4});
  DropView* egg = DropAt(0);
  // Egg 4 has a seat but lies under snow, so this must do nothing; the single Owl sound below
  // comes from egg 0.
  Level().owlEggs.CheckForOwlEggSeat(DropAt(4));
  Hits().CheckIvy(0);
  Wait(0.55f);
  Level().owlEggs.CheckForOwlEggSeat(egg);
  Settle();
  EXPECT_THAT(sounds, testing::Contains("Owl").Times(1));
  EXPECT_EQ(Model().StoredDropType(4), DropType::OwlEgg);
}

TEST_F(OwlEggsTest, EggThatCracksAsTheLevelEndsHoldsNothingUp) {
  PlayWithSeats(BoardPicture({"e.@"}), {0});
  const int health = BookedHealth();
  Level().owlEggs.CheckForOwlEggSeat(DropAt(0));
  // Touches are switched off for good after the crack and before the strike, so no health may be
  // booked.
  Level().input.GetTouchHelper().AlwaysDisable();
  Wait(3.5f);
  EXPECT_EQ(BookedHealth(), health);
  EXPECT_TRUE(Level().locks.AllAnimationsStoppedForPopups());
}

TEST(OwlFlight, BendsTowardsTheMiddle) {
  // The height is halfway, (-4 + 6) / 2 = 1. The sideways bend changes from x = 3 to x = -1 as the
  // last argument goes from 3 to 4.
  EXPECT_EQ(OwlEggs::CalculateCenterPositionForOwlEgg({1, -4}, {3, 6}, 3), Vec2(3, 1));
  EXPECT_EQ(OwlEggs::CalculateCenterPositionForOwlEgg({1, -4}, {3, 6}, 4), Vec2(-1, 1));
}

}  // namespace
}  // namespace mv::BasicMatch3
