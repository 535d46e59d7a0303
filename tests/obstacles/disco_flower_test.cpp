/*
 * Checks when a disco flower throws its ball: after direct hits, under a rocket and beside a
 * match. Each test gives its flowers a number of layers, hits them and lets game time pass, then
 * counts drop types in the model. The last string of a picture is the bottom row, which starts at
 * tile 0.
 */
#include <gmock/gmock.h>

#include "support/obstacle_fixture.h"

namespace mv::BasicMatch3 {
namespace {

class DiscoFlowerTest : public ObstacleTest {
 protected:
  void PlayWithFlowers(const PictureRows& rows, int layers) {
    LevelData level = BoardPicture(rows);
    for (TileData& tile : level.tiles) {
      if (IsDiscoFlower(tile.dropData.dropType)) tile.dropData.level = layers;
    }
    Play(level);
  }
  long Count(DropType type) const {
    return std::ranges::count(Model().tiles, type,
                              [](const TileData& t) { return t.dropData.dropType; });
  }
};

TEST_F(DiscoFlowerTest, ThrowsItsBallAtTheLastOfItsHits) {
  PlayWithFlowers({"W....3"}, 4);
  // A flower ignores hits for somewhat over 0.8 seconds, so one of the two hits in each round
  // counts, and 4 layers go to 3, 2 and 1.
  for (int left = 3; left > 0; --left) {
    Hits().CheckDiscoFlowers(0);
    Wait(0.8f);
    Hits().CheckDiscoFlowers(0);
    EXPECT_EQ(Model().tiles[0].dropData.level, left);
    Wait(0.1f);
  }
  Hits().CheckDiscoFlowers(0);
  Wait(0.7f);
  EXPECT_EQ(Count(DropType::DiscoBall), 0);
  Wait(1.35f);
  EXPECT_EQ(Count(DropType::DiscoBall), 1);
  EXPECT_FALSE(Level().locks.CanUpdate());
  Wait(0.1f);
  EXPECT_TRUE(Level().locks.CanUpdate());
  Settle();
}

TEST_F(DiscoFlowerTest, OneRocketEmptiesThreeAndTwoOfThemThrow) {
  PlayWithFlowers({"-.W.w.W"}, 1);
  DoubleTap(0);
  WaitUntil([&] { return Count(DropType::DiscoBall) == 2; });
  EXPECT_EQ(Count(DropType::DiscoFlower) + Count(DropType::DiscoFlowerEmpty), 0);
  Settle();
  EXPECT_THAT(sounds, testing::Contains("scottish_powerup_flying").Times(2));
}

TEST_F(DiscoFlowerTest, IgnoresAMatchBesideIt) {
  PlayWithFlowers({"..R.", "RRbW"}, 1);
  Swap(10, 2);
  Settle();
  EXPECT_EQ(Count(DropType::DiscoFlower), 1);
}

}  // namespace
}  // namespace mv::BasicMatch3
