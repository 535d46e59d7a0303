/*
 * Checks how tiles are scored for each hero and which tiles the heroes and rats then pick. The
 * expected scores are built from the level's own value table, so they follow any change to its
 * numbers. Many tests alter the model in place after the level has started and ask again, which
 * works because scores and targets are worked out at each call.
 */
#include "battle/hero/hero_fixture.h"

namespace mv::BasicMatch3 {
namespace {

using HeroTargetsTest = HeroTest;
using enum TileValueOwner;

TEST_F(HeroTargetsTest, ATileIsWorthWhatStandsOnIt) {
  // Each character is one tile from 0 on, so the disco ball stands on tile 4, under two layers of
  // ice.
  PlayAs(CatType::Siamese, BoardPicture({"1.|.@..3"}).Ice(4, 2).Ice(9, 5));
  const TileValueData& row = *Model().tvm.GetDataByOwner(Siamese);
  const std::pair<int, int> cases[] = {{0, row.singleFirework},
                                       {1, row.colorDrop},
                                       {2, row.doubleFirework},
                                       {4, row.emptyIceLevel2 + row.icedDiscoBall},
                                       {9, row.emptyIceLevel5}};
  for (const auto& [tile, value] : cases) {
    EXPECT_EQ(Values().CalculateTileValue(tile, Siamese, false), value) << tile;
  }
  // With the last argument true the ice is left out, and only the ball inside it counts.
  EXPECT_EQ(Values().CalculateTileValue(4, Siamese, true), row.icedDiscoBall);
  EXPECT_EQ(Values().CalculateTileValueByElementType(Siamese, 9, ElementType::EmptyIce, 4), 0);

  Model().tiles[7].lockLevel = 1;
  EXPECT_EQ(Values().CalculateTileValue(7, Siamese, false), 0);
  EXPECT_EQ(Values().CalculateCellValueByLookingAround(Siamese, 7), kUnusableTile);
  // Tile 0 is free, but a firework already stands there.
  EXPECT_EQ(Values().CalculateCellValueByLookingAround(Scottish, 0), kUnusableTile);
}

TEST_F(HeroTargetsTest, ARocketCountsItsLineUpToTheFirstCheese) {
  BoardPicture picture({".1..c.3."});
  picture.level.tiles[4].dropData.level = 1;
  PlayAs(CatType::Sphynx, picture);
  // The Sphynx is scored with the Scottish row of the table.
  const TileValueData& row = *Model().tvm.GetDataByOwner(Scottish);
  Values().sphynxDropType = DropType::DoubleFireworkHorizontal;
  EXPECT_EQ(Values().CalculateCellValueByLookingAround(Sphynx, 0),
            3 * row.colorDrop + 2 * row.singleFirework + row.yellowCheese);
  Values().sphynxDropType = DropType::DoubleFireworkVertical;
  EXPECT_EQ(Values().CalculateCellValueByLookingAround(Sphynx, 0),
            8 * row.colorDrop + row.singleFirework);
}

TEST_F(HeroTargetsTest, AnEggsWayEndsAtItsSeat) {
  BoardPicture picture({"e.e", "...", "...", "..."});
  // The eggs stand on 24 and 26. The way from 24 runs down over 16 to the seat on 8 and stops
  // short of tile 0. No seat lies below 26, so it adds no tiles.
  picture.level.owlEggSeats = {8};
  PlayAs(CatType::Siamese, picture);
  std::vector<int> line;
  for (int tile = 0; tile < kWindowTileCount; ++tile) {
    if (Values().IsOnOwlEggLine(tile)) line.push_back(tile);
  }
  EXPECT_EQ(line, (std::vector{8, 16}));
}

TEST_F(HeroTargetsTest, TiesGoToTheLowestTileAndALockedBoardOffersNone) {
  PlayAs(CatType::GrumpyCat, BoardPicture().Ice(20).Ice(11));
  Targets().GetGrumpyAttackTileIndex();
  // The two ices were placed in the other order and still come out lowest first. The third place
  // goes to tile 0, the lowest of the rest.
  EXPECT_EQ(Targets().grumpyAttackTiles, (std::array{11, 20, 0}));

  for (TileData& tile : Model().tiles) tile.lockLevel = 1;
  EXPECT_EQ(Targets().GetScottishAttackTileIndex(), kNoTile);
  EXPECT_EQ(Targets().GetAvailableTileForOrangutanAttack(), kNoTile);
  EXPECT_EQ(Targets().GetNearToPowerUpTileIndex(false, false, RatType::Type1), kNoTile);
  // Unlike the others, this search falls back on tile 0 when every tile is locked.
  EXPECT_EQ(Targets().GetSiameseAttackTileIndex(), 0);
}

TEST_F(HeroTargetsTest, ThrowsSeekTheBestPowerUpAndTheWaterRatTheWeakest) {
  PlayAs(CatType::Siamese, BoardPicture({"@...", "...1"}));
  EXPECT_EQ(Targets().GetNearToPowerUpTileIndex(true, true, RatType::Type1), 8);
  EXPECT_EQ(Targets().GetNearToPowerUpTileIndex(true, true, RatType::Water), 3);
  // Not tile 7, which ends the row below.
  EXPECT_EQ(Targets().GetNearToPowerUpTileIndex(false, false, RatType::Type1), 9);
}

TEST_F(HeroTargetsTest, TheLightSweepsRoundTheBoard) {
  PlayAs(CatType::AsianLeopardCat);
  const auto sweepOf = [this](const std::vector<int>& tiles) {
    // Only the marked tiles hold a drop, and marking them loses the order of the list. The order
    // that comes back is therefore the sweep's own.
    for (TileData& tile : Model().tiles) tile.dropData.dropType = DropType::None;
    for (const int tile : tiles) Model().tiles[tile].dropData.dropType = DropType::Red;
    return Targets().GetAsianAttackTiles();
  };
  // Tiles 59 and 60 are the two in the middle of the top row. One sweep starts at the left one and
  // goes down the left side, the other at the right one and down the right side.
  const std::vector counterClockwise{59, 56, 32, 24, 0, 3, 4, 7, 31, 39, 63, 60};
  // Tile 27 lies inside the board, and its turn comes between 3 and 0 on the bottom row.
  const std::vector clockwise{60, 63, 39, 31, 7, 4, 3, 27, 0};
  EXPECT_EQ(sweepOf(counterClockwise), counterClockwise);
  EXPECT_EQ(sweepOf(clockwise), clockwise);
  EXPECT_TRUE(sweepOf({}).empty());
}

}  // namespace
}  // namespace mv::BasicMatch3
