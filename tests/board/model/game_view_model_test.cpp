/*
 * Builds levels from small drawn boards, hands them to a GameViewModel and checks its answers, in
 * many tests again after obstacles, snow, bodies or zones have changed. TilesWhere turns a
 * yes-or-no query into a list of tiles, so one expectation shows both what must match and what
 * must not. Tiles are numbered along the rows from the bottom up, so on a board 8 wide the tile
 * above n is n + 8.
 */
#include "board/model/game_view_model.h"

#include "engine/content/json.h"
#include "support/board_picture.h"
#include "support/engine_fixture.h"

namespace mv::BasicMatch3 {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Starts at -1, and callers may pass an end beyond the board, so the query must also cope with
// tiles that do not exist.
template <class Query>
std::vector<int> TilesWhere(const GameViewModel& gvm, Query query, int end) {
  std::vector<int> found;
  for (int tile = -1; tile < end; ++tile) {
    if ((gvm.*query)(tile)) found.push_back(tile);
  }
  return found;
}

using BoardModelTest = EngineTest;

TEST_F(BoardModelTest, EachQueryPicksItsOwnTiles) {
  // The last string is the bottom row: "#@RBR_wB" fills tiles 0 to 7 and "RB@_#ce" starts at tile
  // 8. Tiles 1 and 10 both hold "@", but the ivy on 10 keeps it out of the power-ups, just as the
  // snow on 5 keeps that blank tile from counting as empty.
  const GameViewModel gvm(
      BoardPicture({"RB@_#ce", "#@RBR_wB"}).Grass(2).Ivy(3).Resin(4).Ice(7).Snow(5, 5).Ivy(10));
  const auto where = [&](auto query) { return TilesWhere(gvm, query, 15); };
  using Model = GameViewModel;
  EXPECT_THAT(where(&Model::DoesTileHaveDrop), ElementsAre(2, 3, 4, 8, 9));
  EXPECT_THAT(where(&Model::DoesTileHaveAnyPowerUp), ElementsAre(1));
  // Off the board counts as an obstacle, hence -1. Grass on 2, resin on 4 and snow on 5 do not
  // count, though resin still prevents a swap.
  EXPECT_THAT(where(&Model::DoesTileHaveObstacle), ElementsAre(-1, 0, 3, 7, 10, 12));
  EXPECT_THAT(where(&Model::IsTileSuitableToSwap), ElementsAre(1, 2, 8, 9, 13, 14));
  EXPECT_THAT(where(&Model::IsTileContainsNothing), ElementsAre(11));
  EXPECT_THAT(where(&Model::IsDropObstacle), ElementsAre(13, 14));
  EXPECT_THAT(where(&Model::CanPlaceNormalTileImage), ElementsAre(2, 7));
}

TEST_F(BoardModelTest, TheMainObstacleFollowsWhatComesAndGoes) {
  using enum ObstacleType;
  // Ivy is added last but ice is reported first, so the main obstacle follows a fixed precedence
  // and not the order of arrival. The cannon has no place in that precedence: once the other four
  // are gone the type is None, while HasObstacle still sees it.
  GameViewModel gvm(BoardPicture().Grass(5).Leaf(5).Ice(5).Obstacle(5, Cannon));
  gvm.CreateIvy(5, 2);
  for (const ObstacleType type : {Ice, Ivy, Leaf, Grass}) {
    EXPECT_EQ(gvm.GetObstacleTypeByTileIndex(5), type);
    gvm.RemoveObstacleByTileIndex(5, type);
  }
  EXPECT_EQ(gvm.GetObstacleTypeByTileIndex(5), None);
  EXPECT_TRUE(gvm.HasObstacle(5));
  EXPECT_FALSE(gvm.CheckObstacleExistence(Ice));

  gvm.CreateStone(6, 1);
  gvm.CreateStone(6, 2);
  // Each removal takes one of the two stones. The first slot in the list is emptied rather than
  // erased, so the second stone keeps its position.
  gvm.RemoveObstacleByTileIndex(6, Stone);
  gvm.RemoveStoneByTileIndex(6);
  EXPECT_TRUE(gvm.HasObstacle(6));
  EXPECT_THAT(gvm.levelData.stones, ElementsAre(std::nullopt, StoneData{6, 2}));
}

TEST_F(BoardModelTest, AnElementOnceInTheLevelStaysInItAndABodyHoldsNoDrop) {
  using enum ObstacleType;
  GameViewModel gvm(BoardPicture().Mole(3, 1).Obstacle(4, Orangutan));
  gvm.RemoveObstacleByTileIndex(3, Mole);
  gvm.RemoveMoleByTileIndex(3);
  // Unlike ice above, a mole still counts as existing in the level after the last one has gone.
  EXPECT_TRUE(gvm.CheckObstacleExistence(Mole));
  EXPECT_FALSE(gvm.HasObstacle(3));

  EXPECT_TRUE(gvm.HasObstacle(4));
  EXPECT_EQ(gvm.GetObstacleTypeByTileIndex(4), None);
  EXPECT_EQ(gvm.GetTileDropType(4), DropType::None);
}

TEST_F(BoardModelTest, SnowCoversARectangleUntilItMelts) {
  // Tiles 18 (row 2, column 2) and 35 (row 4, column 3) are opposite corners, which gives 2
  // columns by 3 rows. Tile 35 lies under both snows, so it stays covered when the first one
  // melts.
  GameViewModel gvm(BoardPicture().Snow(35, 36).Snow(18, 35));
  EXPECT_EQ(gvm.levelData.snows[0]->startTileIndex, 18);
  EXPECT_THAT(TilesWhere(gvm, &GameViewModel::HasSnow, 65),
              ElementsAre(18, 19, 26, 27, 34, 35, 36));
  gvm.RemoveSnow(18);
  EXPECT_THAT(TilesWhere(gvm, &GameViewModel::HasSnow, 65), ElementsAre(35, 36));
}

TEST_F(BoardModelTest, BodiesHangDownFromTheirAnchor) {
  LevelData level = BoardPicture();
  // A basket covers 2 by 2 tiles from its top left one: 20, 21, 12 and 13. An orangutan is 2 wide
  // and 3 high, so from 56 it reaches down to 41, and 33 is already below it.
  level.orangeBaskets = {OrangeBasketData{20, 1, 3}};
  level.orangutans = {{.coord = 56}};
  GameViewModel gvm(level);
  EXPECT_EQ(gvm.GetBlockObstacleType(13), ObstacleType::OrangeBasket);
  EXPECT_EQ(gvm.GetBlockObstacleType(41), ObstacleType::Orangutan);
  EXPECT_EQ(gvm.GetBlockObstacleType(33), ObstacleType::None);
  gvm.RemoveOrangeBasketByTileIndex(20);
  EXPECT_EQ(gvm.GetBlockObstacleType(13), ObstacleType::None);
}

TEST_F(BoardModelTest, NeighboursStopAtTheEdgesAndComeOnce) {
  const GameViewModel gvm{BoardPicture()};
  // Tile 8 follows 7 in number but starts the next row, so it is no neighbour.
  EXPECT_THAT(gvm.GetNearObstacles(7), ElementsAre(6, 15));
  EXPECT_THAT(gvm.GetNearObstacles(64), IsEmpty());
  // Tiles 0 and 9 share the neighbours 1 and 8, which are listed once; -1 adds nothing.
  EXPECT_THAT(gvm.obstacles.GetNearObstacles(std::array{0, -1, 9}), ElementsAre(1, 8, 10, 17));
}

TEST_F(BoardModelTest, PlayMovesThroughTheZonesInOrder) {
  GameViewModel gvm(BoardPicture({}, 30).Zone(0).Zone(310));
  EXPECT_EQ(gvm.currentValidIndexList[8], 30);
  gvm.IncreaseBoardMoveCount();
  EXPECT_EQ(gvm.GetCurrentBoardMoveCount(), 1);
  EXPECT_FALSE(gvm.IsTileSuitableToSwap(310));

  gvm.ChangeBoard();
  // There are two zones, so the second call has nowhere to go and the index stays at 1. Tile 310
  // is row 10, column 10 on a board 30 wide, and the zone's last tile is 310 + 7 * 30 + 7 = 527.
  gvm.ChangeBoard();
  EXPECT_EQ(std::tuple(gvm.boardIndex, gvm.startRow, gvm.startColumn), std::tuple(1, 10, 10));
  EXPECT_EQ(gvm.GetCurrentBoardMoveCount(), 0);
  EXPECT_THAT(TilesWhere(gvm, &GameViewModel::IsIndexValidForMultipleBoard, 901),
              testing::ElementsAreArray(gvm.currentValidIndexList));
  EXPECT_EQ(gvm.currentValidIndexList.back(), 527);
  EXPECT_THAT(gvm.GetNearObstacles(0), IsEmpty());

  const GameViewModel single{BoardPicture()};
  // A level without zones has -1 for both the zone index and its move count.
  EXPECT_EQ(single.boardIndex, -1);
  EXPECT_EQ(single.GetCurrentBoardMoveCount(), -1);
  EXPECT_EQ(single.levelData.gravityDirections.at(63).gravityDirection, GravityDirection::Down);
}

TEST_F(BoardModelTest, SomeOrAllFlowersGetADiscoBall) {
  // A wanted count of 0 means all flowers, not none, and a count above the number of flowers is
  // cut to 6.
  for (const auto& [wanted, flowers] : {std::pair{2, 2}, {0, 6}, {9, 6}}) {
    LevelData level = BoardPicture({"wwwwww"});
    level.randomDiscoFlowers = {0, 1, 2, 3, 4, 5};
    level.totalDiscoCountInRandomFlowers = wanted;
    const GameViewModel gvm(level);
    const auto isFlower = [&](int tile) {
      return gvm.StoredDropType(tile) == DropType::DiscoFlower;
    };
    EXPECT_EQ(std::ranges::count_if(gvm.currentValidIndexList, isFlower), flowers);
  }
}

TEST_F(BoardModelTest, EveryAttackerThatScoresHasTileValues) {
  using enum TileValueOwner;
  const TileValueManager values;
  for (const TileValueOwner owner : {Norwegian, Siamese, Grumpy, Scottish}) {
    const TileValueData* row = values.GetDataByOwner(owner);
    ASSERT_TRUE(row && row->owner == owner);
    EXPECT_GT(row->birdCageLevel1, row->emptyBirdCageLevel1);
    // Searching the written JSON for a minus sign after a colon covers the row's plain number
    // fields without naming them here.
    EXPECT_GT(row->stoneLevel1, row->colorDrop);
    // A score below nothing would make an attacker avoid a tile rather than merely skip it.
    EXPECT_THAT(ToJson(*row), testing::Not(testing::ContainsRegex(":[ ]*-")));
  }
  EXPECT_EQ(values.GetDataByOwner(Van), nullptr);
}

}  // namespace
}  // namespace mv::BasicMatch3
