#include "tower/fortune_tower_lose_screen.h"

#include "support/game_fixture.h"

namespace mv {
namespace {

using LoseScreenTexts = GameTest;

// The host counts the floors to the next jackpot floor, and names its kind: 25 and 50 are super.
TEST_F(LoseScreenTexts, TheClaimBubbleCountsTheFloorsToTheNextJackpot) {
  const struct {
    int floor;
    const char* bubble;
  } cases[] = {
      {23, "Only 2 more to the Super Jackpot! Do you really want to go?"},
      {24, "Only 1 more to the Super Jackpot! Do you really want to go?"},
      {25, "You’re on a Super Jackpot floor! No rat here, so pick a card first!"},
      {20, "You’re on a Jackpot floor! No rat here, so pick a card first!"},
      {19, "Only 1 more to the Jackpot! Do you really want to go?"},
      {46, "Only 4 more to the Super Jackpot! Do you really want to go?"},
      {1, "Only 4 more to the Jackpot! Do you really want to go?"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FortuneTowerLoseScreen::ExitBubbleText(c.floor), c.bubble) << c.floor;
    EXPECT_EQ(FortuneTowerLoseScreen::ExitMainText(c.floor),
              "Leave the tower on floor " + std::to_string(c.floor) + " and take your prizes?");
  }
}

}  // namespace
}  // namespace mv
