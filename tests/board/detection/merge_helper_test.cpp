/*
 * Checks what a find or a swap makes of small drawn boards: the power-up, the tile it lands on and
 * the drops it uses. Pictures list their top row first, while tile 0 is at the bottom left with 8
 * tiles to a row, so the centre of a drawn 3 by 3 is tile 9. Boards go through Finder or TrySwap,
 * and the last two tests also build merge data by hand.
 */
#include "board/detection/detection_fixture.h"

namespace mv::BasicMatch3 {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using Merge = DetectionTest;

TEST_F(Merge, ShapeDecidesThePowerUp) {
  const struct {
    const char* name;
    PictureRows rows;
    MergeType type;
    int parent;
    std::size_t drops;
  } cases[] = {
      {"five", {"RRRRR"}, MergeType::DiscoBall, 2, 5},
      {"five with a stem", {"R..", "R..", "RRR", "R..", "R.."}, MergeType::DiscoBall, 16, 7},
      {"two fives", {"..R..", "..R..", "RRRRR", "..R..", "..R.."}, MergeType::DiscoBall, 18, 9},
      {"L", {"RRR", "..R", "..R"}, MergeType::TripleFirework, 18, 5},
      {"T", {".R.", ".R.", "RRR"}, MergeType::TripleFirework, 1, 5},
      {"long T", {"RRRR", "..R.", "..R."}, MergeType::TripleFirework, 18, 6},
      {"cross", {".R.", "RRR", ".R."}, MergeType::TripleFirework, 9, 5},
      {"four across", {"RRRR"}, MergeType::DoubleFireworkVertical, 1, 4},
      {"four upright", {"R", "R", "R", "R"}, MergeType::DoubleFireworkHorizontal, 8, 4},
      {"four beats a square", {"RR..", "RRRR"}, MergeType::DoubleFireworkVertical, 1, 4},
      {"square", {"RR", "RR"}, MergeType::SingleFirework, 8, 4},
      {"square with a tail", {".RR", "RRR"}, MergeType::SingleFirework, 1, 5},
  };
  for (const auto& c : cases) {
    Load(BoardPicture(c.rows));
    const MergedData merge = Finder().FindMatch().merge;
    EXPECT_EQ(merge.typeOfMerge, c.type) << c.name;
    EXPECT_EQ(merge.parentTile, c.parent) << c.name;
    // The parent is not among mergedTiles, hence the one added. In "four beats a square" six reds
    // touch, yet the two above the row stay out and 4 is right.
    EXPECT_EQ(merge.mergedTiles.Tiles().size() + 1, c.drops) << c.name;
  }
}

TEST_F(Merge, BothDropsOfASwapCanMatch) {
  Load(BoardPicture({"BRB", "RBR"}));
  const SwapData swap = TrySwap(1, 9);
  EXPECT_THAT(swap.blastedTiles, ElementsAre(0, 1, 2, 8, 9, 10));
  EXPECT_FALSE(swap.ContainsMerges());
}

TEST_F(Merge, ATIsCountedOnceAndLeavesTheOtherDropItsOwnResult) {
  Load(BoardPicture({"BBRB", ".RBR", "..R.", "..R."}));
  // Red lands on 18 and completes the T of 2, 10, 17, 18 and 19, while blue lands on 26 and
  // completes 24 to 27.
  SwapData swap = TrySwap(26, 18);
  EXPECT_EQ(swap.merges[0].typeOfMerge, MergeType::TripleFirework);
  EXPECT_EQ(swap.merges[0].parentTile, 18);
  EXPECT_EQ(swap.merges[1].typeOfMerge, MergeType::DoubleFireworkVertical);
  EXPECT_EQ(swap.merges[1].parentTile, 26);
  EXPECT_THAT(swap.merges[1].mergedTiles.Tiles(), UnorderedElementsAre(24, 25, 27));
  EXPECT_FALSE(swap.ContainsBlastedTiles());

  // With 24 gone, blue has just three in a row, a plain match. The repeated swap works because
  // TrySwap leaves the board as it was loaded.
  Drop(24) = DropType::Cheese;
  swap = TrySwap(26, 18);
  EXPECT_EQ(swap.merges[1].typeOfMerge, MergeType::None);
  EXPECT_THAT(swap.blastedTiles.Tiles(), ElementsAre(25, 26, 27));
}

TEST_F(Merge, NoDropGoesIntoTwoMerges) {
  Load(BoardPicture({".R..", "R.RR", ".RR."}));
  // Red on 9 completes both the row 8 to 11 and the square 1, 2, 9, 10; the row takes the shared
  // drops.
  const SwapData swap = TrySwap(17, 9);
  EXPECT_EQ(swap.merges[0].typeOfMerge, MergeType::DoubleFireworkVertical);
  EXPECT_EQ(swap.merges[1].typeOfMerge, MergeType::None);
}

TEST_F(Merge, ADropSwappedWithAFireworkMergesWhereItLands) {
  Load(BoardPicture({"..R.", "RR1R"}));
  // The order of the two tiles must not matter: the four forms at 2 and fills the first slot
  // either way.
  for (const auto& [touched, other] : {std::pair{2, 10}, {10, 2}}) {
    const SwapData swap = TrySwap(touched, other);
    EXPECT_EQ(swap.blastedPowerUp.parentTile, 10);
    EXPECT_EQ(swap.merges[0].parentTile, 2);
    EXPECT_EQ(swap.merges[1].typeOfMerge, MergeType::None);
  }
}

TEST_F(Merge, OneThatHoldsNeitherSwappedTileLosesItsParent) {
  MergedData merge{1, {0, 2, 3}, MergeType::DoubleFireworkVertical};
  // The old parent 1 joins the end of the list, so no drop is lost when the parent becomes -1.
  merge.ChangePivot(20, 21);
  EXPECT_EQ(merge.parentTile, -1);
  EXPECT_THAT(merge.mergedTiles.Tiles(), ElementsAre(0, 2, 3, 1));
}

TEST_F(Merge, SnowOnOneDropVoidsAWholeFind) {
  Load(BoardPicture().Snow(2, 2));
  MatchMergeData found{{2, {0, 1, 3}, MergeType::DoubleFireworkVertical}, {0, 1, 2}};
  EXPECT_TRUE(found.ContainsMerges() && found.ContainsBlastedTiles());
  // Given the view model, each call also empties its own list when a tile is blocked. The second
  // call runs only because the first returns false, and the next check needs both.
  EXPECT_FALSE(found.ContainsMerges(gvm.get()) || found.ContainsBlastedTiles(gvm.get()));
  EXPECT_FALSE(found.merge.mergedTiles.HasAny() || found.blastedTiles.HasAny());
}

}  // namespace
}  // namespace mv::BasicMatch3
