/*
 * Checks how leaves spread after a turn: whether one grows at all, which tile it takes, and where
 * a zone stops it. Some tests play a whole turn; others call ApplyChanges directly to get one
 * spread without a match.
 */
#include <gmock/gmock.h>

#include "obstacles/leaves/leaf_prefab.h"
#include "support/obstacle_fixture.h"

namespace mv::BasicMatch3 {
namespace {

class LeavesTest : public ObstacleTest {
 protected:
  std::vector<int> Leaves() const {
    std::vector<int> tiles;
    for (const LeafPrefab* leaf : Board().createdLeaves.All()) tiles.push_back(leaf->tileIndex);
    return tiles;
  }
};

TEST_F(LeavesTest, OneGrowsAfterATurnUnlessOneWasCleared) {
  Play(BoardPicture({"..R", "RRb"}).Leaf(55).Leaf(39));
  Swap(10, 2);
  Settle();
  EXPECT_EQ(Leaves().size(), 3u);

  // Leaf 3 stands beside the match on tiles 0 to 2 and is cleared, so nothing grows this turn, and
  // spreading is allowed again for the next.
  Play(BoardPicture({"..R", "RRb"}).Leaf(3).Leaf(39));
  Swap(10, 2);
  Settle();
  EXPECT_THAT(Leaves(), testing::ElementsAre(39));
  EXPECT_TRUE(Hits().leaves.canSpreadNextTurn);
}

TEST_F(LeavesTest, TakeTheBestTileThatIsOpenToThem) {
  const auto barred = [](BoardPicture picture, int tile) {
    picture.level.notSpreadableTiles = {tile};
    return picture;
  };
  // Neighbours are tried in the order down, up, right, left, but a better kind of tile beats that
  // order: leaf 0 passes over the power-up above it on tile 8 for the colour on tile 1.
  const struct {
    const char* name;
    BoardPicture board;
    int taken;
  } cases[] = {
      {"down first", BoardPicture({"@"}).Leaf(19), 11},
      {"then up", BoardPicture({"@"}).Leaf(19).Ivy(11), 27},
      {"then right", BoardPicture({"@"}).Leaf(19).Resin(11).Snow(27, 27), 20},
      {"grass is no bar", BoardPicture({"@"}).Leaf(19).Grass(11), 11},
      {"a colour before a power-up", BoardPicture({"3", "."}).Leaf(0), 1},
      {"a power-up before resin", BoardPicture({"3", "....@"}).Leaf(0).Resin(1), 8},
      {"not round the edge", barred(BoardPicture({"@"}).Leaf(7).Stone(15), 6), kNoTile},
      {"not out of the zone", BoardPicture({"@"}, 16).Zone(0).Leaf(7).Stone(23), 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Play(c.board);
    Hits().leaves.ApplyChanges();
    Settle();
    EXPECT_EQ(Leaves().size() > 1 ? Leaves().back() : kNoTile, c.taken);
    EXPECT_EQ(DropAt(c.taken), nullptr);
  }
}

TEST_F(LeavesTest, AnEmptyTileIsTakenFirstByWhicheverLeafCan) {
  // Holes at 2 and 9 leave leaf 0 as the only neighbour of the empty tile 1, so the other two
  // leaves must not use up the turn on a drop of their own.
  Play(BoardPicture({"##", "._...@"}).Leaf(0).Leaf(39).Leaf(55).Draw(2, {"#", "#"}));
  ASSERT_EQ(DropAt(1), nullptr);
  Hits().leaves.ApplyChanges();
  EXPECT_EQ(Model().GetObstacleTypeByTileIndex(1), ObstacleType::Leaf);
  EXPECT_TRUE(Hits().leaves.HasLeafAround(0));
  EXPECT_FALSE(Hits().leaves.HasLeafAround(39));
}

TEST_F(LeavesTest, ChangeOfZoneClearsOnlyItsOwn) {
  // With 16 tiles in a row, 3 and 20 lie in columns 3 and 4, inside the zone, while 9 lies in
  // column 9, outside it.
  Play(BoardPicture({"@"}, 16).Zone(0).Leaf(3).Leaf(20).Leaf(9));
  EXPECT_TRUE(Hits().ExplodeAllLeavesAtBoard());
  EXPECT_THAT(Leaves(), testing::ElementsAre(9));
  EXPECT_FALSE(Hits().ExplodeAllLeavesAtBoard());
}

}  // namespace
}  // namespace mv::BasicMatch3
