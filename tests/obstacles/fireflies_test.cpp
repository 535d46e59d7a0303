/*
 * Hits fireflies directly and through a match, and watches their layers, the health they take and
 * their idle animation. Health is read in two forms: booked as soon as the last hit lands, and
 * shown more than a second later. WithLevels gives every firefly on a board the same layers before
 * play.
 */
#include "support/obstacle_fixture.h"

namespace mv::BasicMatch3 {
namespace {

using FireflyTest = ObstacleTest;

LevelData WithLevels(LevelData level, int layers) {
  for (TileData& tile : level.tiles) {
    if (IsFirefly(tile.dropData.dropType)) tile.dropData.level = layers;
  }
  return level;
}

TEST_F(FireflyTest, LastHitFreesOneInsectOrThree) {
  const struct {
    const char* row;
    int insects;
  } cases[] = {{"@......f", 1}, {"@......F", 3}};
  for (const auto& [row, insects] : cases) {
    SCOPED_TRACE(row);
    Play(WithLevels(BoardPicture({row}), 3));
    const int health = BookedHealth();
    for (const int left : {2, 1}) {
      Hits().CheckFireflies(7);
      // Comes in the same moment as the hit above and takes nothing; 0.37 seconds later the next
      // one counts.
      Hits().CheckFireflies(7);
      EXPECT_EQ(Model().tiles[7].dropData.level, left);
      Wait(0.37f);
    }
    EXPECT_EQ(BookedHealth(), health);

    Hits().CheckFireflies(7);
    EXPECT_EQ(DropAt(7), nullptr);
    EXPECT_EQ(BookedHealth(), health - 2 * insects);
    Wait(1.25f);
    EXPECT_EQ(ShownHealth(), health);
    Wait(0.08f);
    EXPECT_EQ(ShownHealth(), health - 2 * insects);
    Settle();
  }
}

TEST_F(FireflyTest, IvyShieldsItFromAMatch) {
  // The match covers tiles 0 to 2 and touches both fireflies, tile 8 above it and tile 3 beside
  // it.
  Play(WithLevels(BoardPicture({"f.R.", "RRbf"}).Ivy(3), 2));
  Swap(10, 2);
  WaitUntil([&] { return DropAt(8) && DropAt(8)->dropLevel == 1; });
  EXPECT_EQ(DropAt(3)->dropLevel, 2);
}

TEST_F(FireflyTest, OneIdlesAtATimeAndNeverTwiceInARow) {
  Play(WithLevels(BoardPicture({"@.f.F"}), 1));
  const auto idles = [&](int tile) { return !!DropAt(tile)->GetNode().Find("Bubble"); };
  WaitUntil([&] { return idles(2); });
  for (const int tile : {2, 4, 2, 4}) {
    WaitUntil([&] { return idles(tile); }, 4.5f);
    // 6 - tile names the other firefly: 4 for 2, and 2 for 4.
    EXPECT_FALSE(idles(6 - tile));
  }
  Hits().CheckFireflies(4);
  Settle();
}

}  // namespace

}  // namespace mv::BasicMatch3
