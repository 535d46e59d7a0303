/*
 * Checks ice from its choice of picture to what it lets out when the last layer goes. FindIceLook
 * is first called on its own; the board tests then hit ice by a match or by CheckIces, and step
 * game time across the moments when a layer, a drop or a butterfly's blow takes effect.
 */
#include <gmock/gmock.h>

#include "obstacles/ice/ice_looks.h"
#include "obstacles/ice/ice_prefab.h"
#include "support/obstacle_fixture.h"

namespace mv::BasicMatch3 {
namespace {

using testing::Contains;
using IceTest = ObstacleTest;

TEST(IceLooks, ThinIceShowsWhatItHolds) {
  using enum DropType;
  EXPECT_EQ(FindIceLook(1, false, Blue), 0);
  EXPECT_EQ(FindIceLook(2, true, Red), 10);
  EXPECT_EQ(FindIceLook(1, false, DoubleFireworkVertical), 20);
  EXPECT_EQ(FindIceLook(2, false, None), 29);
  EXPECT_EQ(FindIceLook(3, true, None), 14);
  EXPECT_EQ(FindIceLook(6, false, DiscoBall), 17);
  // Neither Cheese under one layer nor a seventh layer has a look, and both give an empty optional
  // instead of an index.
  EXPECT_EQ(FindIceLook(1, false, Cheese), std::nullopt);
  EXPECT_EQ(FindIceLook(7, false, Red), std::nullopt);
}

TEST_F(IceTest, MatchBesideItTakesOneLayer) {
  Play(BoardPicture({"..R...", "RRbB.B"}).Ice(3, 3).Ice(5, 3));
  Swap(10, 2);
  WaitUntil([&] { return Board().createdIces.At(3)->level == 2; });
  // Straight after the match the ice is deaf, so this extra hit must not take 2 down to 1.
  Hits().CheckIces(3);
  Wait(0.25f);
  EXPECT_EQ(Board().createdIces.At(3)->level, 2);
  EXPECT_EQ(Board().createdIces.At(3)->spriteIndex, FindIceLook(2, false, DropType::Blue));
  EXPECT_EQ(Board().createdIces.At(5)->level, 3);
  Settle();
}

TEST_F(IceTest, SixHitsFreeItsDrop) {
  Play(BoardPicture({"3", "..R..", "RRbB."}).Draw(7, {"|"}).Ice(7, 6));
  for (int level = 6; level > 1; --level) {
    // Cleared so that Contains hears this round's hit alone: levels 6 and 5 sound as snow, 4 to 2
    // as cracking.
    sounds.clear();
    Hits().CheckIces(7);
    EXPECT_THAT(sounds, Contains(level >= 5 ? "IceSnow" : "IceCracking"));
    Wait(0.42f);
  }
  Hits().CheckIces(7);
  EXPECT_FALSE(Model().HasObstacle(7));
  Wait(0.15f);
  EXPECT_EQ(DropAt(7), nullptr);
  Wait(0.05f);
  EXPECT_EQ(Model().GetTileDropType(7), DropType::DoubleFireworkVertical);
  EXPECT_TRUE(IsLocked(7));
  Wait(0.12f);
  EXPECT_FALSE(IsLocked(7));
  Settle();
  EXPECT_EQ(DropAt(7)->dropType, DropType::DoubleFireworkVertical);
}

TEST_F(IceTest, ButterflyTakesThePlaceOfTheDropAndStrikesARat) {
  LevelData level = BoardPicture({"@......3"}).Ice(7);
  level.ices[0]->containsButterfly = true;
  Play(level);
  const int health = BookedHealth();
  Hits().CheckIces(7);
  Wait(0.2f);
  EXPECT_EQ(DropAt(7), nullptr);
  EXPECT_EQ(BookedHealth(), health - 5);
  Wait(1.5f);
  EXPECT_EQ(ShownHealth(), health);
  EXPECT_FALSE(Level().locks.AllAnimationsStoppedForPopups());
  Wait(0.15f);
  EXPECT_EQ(ShownHealth(), health - 5);
  Settle();
}

TEST_F(IceTest, IsOutOfReachUnderSnowAndOutsideTheZone) {
  // The board is 16 wide, so tile 8 lies in the second zone, out of reach while the first is
  // played. Tile 3 is covered by snow, and -1 and 999 must simply be ignored.
  Play(BoardPicture({"@"}, 16).Zone(0).Zone(8).Ice(3).Snow(3, 3).Ice(8));
  for (const int tile : {3, 8, -1, 999}) Hits().CheckIces(tile);
  EXPECT_EQ(Board().createdIces.All().size(), 2u);
}

}  // namespace

}  // namespace mv::BasicMatch3
