/*
 * Shuffles many boards and checks what must hold afterwards: a move exists, the recoloured drops
 * form no match, and whatever may not be recoloured is untouched. The fixture joins ShuffleHelper
 * with the finder and proves a move by swapping it. The remaining tests cover zones, too few
 * colours, a fixed match and a board that cannot be solved.
 */
#include "board/detection/shuffle_helper.h"

#include "board/detection/detection_fixture.h"

namespace mv::BasicMatch3 {
namespace {

class Shuffle : public DetectionTest {
 protected:
  bool ShuffleBoard() { return ShuffleHelper::ShuffleBoard(*gvm, Finder()); }

  // Counts only swaps that match plain drops; a tap or no hint has no second tile and gives false.
  // The hint's cells are used directly as tiles, so this suits boards where the two agree, and the
  // zone test asks the finder instead.
  bool HasMove() {
    const HintData hint = Finder().FindHint();
    if (hint.otherTileIndex < 0) return false;
    const SwapData swap = TrySwap(hint.parentTileIndex, hint.otherTileIndex);
    return swap.ContainsMerges() || swap.ContainsBlastedTiles();
  }
};

TEST_F(Shuffle, LeavesAMoveAndNoMatchAndRecoloursOnlyFreeDrops) {
  Random random(3);
  for (int board = 0; board < 1000; ++board) {
    SCOPED_TRACE(board);
    const int colors = 3 + board % 4;
    LoadCluttered(random, colors);
    if (const int tile = random.Range(0, 64); gvm->IsNormalTile(tile))
      Drop(tile) = DropType::Cheese;
    const std::vector<TileData> before = gvm->tiles;

    ASSERT_TRUE(ShuffleBoard());
    ASSERT_TRUE(HasMove());
    for (int tile = 0; tile < 64; ++tile) {
      const DropData& old = before[tile].dropData;
      // Other kinds of drop, and colours held by resin or ivy, must keep their whole tile data.
      if (!IsColor(old.dropType) || old.hasResin || gvm->HasIvy(tile)) {
        ASSERT_EQ(gvm->tiles[tile], before[tile]);
      } else {
        // Colours compare by enum value: with three colours none may lie above kColors[2].
        ASSERT_LE(Drop(tile), kColors[colors - 1]);
        // Tested per recoloured tile, because drops that may not change can still form a match.
        ASSERT_FALSE(HasCell(Finder().MatchedCells(), tile));
      }
    }
  }
}

TEST_F(Shuffle, RecoloursOnlyTheZoneBeingPlayed) {
  Load(BoardPicture({}, 30).Zone(0).Zone(310));
  gvm->ChangeBoard();
  const std::vector<TileData> before = gvm->tiles;
  ASSERT_TRUE(ShuffleBoard());
  EXPECT_NE(Finder().FindHint().hintType, HintType::None);
  EXPECT_FALSE(Finder().FindMatch().ContainsBlastedTiles() ||
               Finder().FindMatch().ContainsMerges());
  int recoloured = 0;
  for (int tile = 0; tile < gvm->TileCount(); ++tile) {
    if (gvm->tiles[tile] == before[tile]) continue;
    ASSERT_TRUE(gvm->IsIndexValidForMultipleBoard(tile)) << tile;
    ++recoloured;
  }
  // Keeps the loop from passing on a board where nothing happened. A drop that got its old colour
  // again is not counted.
  EXPECT_GT(recoloured, 20);
}

TEST_F(Shuffle, CopesWithTooFewColours) {
  for (int round = 0; round < 60; ++round) {
    BoardPicture picture;
    // The rounds take turns with no colour, one and two, and each must still end with a move and
    // no match.
    picture.level.randomDropChances = picture.level.spawnerChances = EvenColors(round % 3);
    Load(picture);
    ASSERT_TRUE(ShuffleBoard()) << round;
    EXPECT_EQ(SlowFindMatch(), -1);
    EXPECT_TRUE(HasMove());
  }
}

TEST_F(Shuffle, EndsDespiteAMatchThatItMayNotTouch) {
  Load(BoardPicture().Draw(61, {"RRR"}).Ivy(61).Ivy(62).Resin(63));
  EXPECT_TRUE(ShuffleBoard());
  // The held three is still there and is the only match, so the shuffle neither changed it nor ran
  // on for its sake.
  EXPECT_EQ(Finder().MatchedCells(), CellBit(61) | CellBit(62) | CellBit(63));
}

TEST_F(Shuffle, GivesUpWhereNoMoveFits) {
  Load(BoardPicture(PictureRows(8, "########")).Draw(0, {"RBR"}));
  // With three drops in a row, a swap only reorders them: three that could match would match
  // already.
  EXPECT_FALSE(ShuffleBoard());
}

}  // namespace
}  // namespace mv::BasicMatch3
