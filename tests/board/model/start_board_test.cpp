/*
 * Deals start boards many times over and checks that each opens without a match and, where tested,
 * with a move to make. HasMatch and FindHint ask the same pattern finder about the finished model,
 * so the tests judge the result and not the way it was dealt. Drops drawn into the picture must
 * survive the deal, even when they form a match themselves.
 */
#include <set>

#include "board/detection/pattern_finder.h"
#include "board/model/game_view_model.h"
#include "support/board_picture.h"
#include "support/engine_fixture.h"

namespace mv::BasicMatch3 {
namespace {

bool HasMatch(const GameViewModel& gvm) {
  MatchMergeData found = gvm.GetPatternFinder().FindMatch();
  return found.ContainsMerges() || found.ContainsBlastedTiles();
}

// The set is ordered by the enum's values, so its last element is the highest type dealt.
std::set<DropType> DealtTypes(const GameViewModel& gvm) {
  std::set<DropType> types;
  for (const int tile : gvm.currentValidIndexList) types.insert(gvm.StoredDropType(tile));
  return types;
}

using StartBoardTest = EngineTest;

TEST_F(StartBoardTest, HasNoMatchAMoveAndOnlyTheLevelsColours) {
  for (int colors = 3; colors <= 6; ++colors) {
    for (int run = 0; run < 100; ++run) {
      // Two fixed reds at 18 and 19 tempt the deal into a third beside them; the ivy on 20 covers
      // a tile that still stores a drop.
      const GameViewModel gvm(BoardPicture::AllRandom().Colors(colors).Draw(18, {"RR"}).Ivy(20));
      ASSERT_FALSE(HasMatch(gvm)) << colors;
      ASSERT_NE(gvm.GetPatternFinder().FindHint().hintType, HintType::None) << colors;
      ASSERT_LE(*DealtTypes(gvm).rbegin(), kColors[colors - 1]);
      ASSERT_EQ(gvm.StoredDropType(19), DropType::Red);
    }
  }
}

TEST_F(StartBoardTest, ACrampedBoardIsDealtAgainUntilItHasAMove) {
  PictureRows rows(8, "########");
  // Only 8 tiles are open, 4 by 2 in the bottom left corner. With six colours a single deal can
  // easily leave no move there.
  rows[6] = rows[7] = "????####";
  for (int run = 0; run < 100; ++run) {
    const GameViewModel gvm(BoardPicture(rows).Colors(6));
    ASSERT_NE(gvm.GetPatternFinder().FindHint().hintType, HintType::None);
  }
}

TEST_F(StartBoardTest, OverlappingZonesAreAllClean) {
  for (int run = 0; run < 20; ++run) {
    GameViewModel gvm(BoardPicture::AllRandom(12).Colors(3).Zone(0).Zone(4).Zone(50));
    // The step of the loop moves on to the next zone, so each is checked while it is the current
    // one. On a board 12 wide the zones at 0 and 4 share columns 4 to 7.
    for (int zone = 0; zone < 3; ++zone, gvm.ChangeBoard()) ASSERT_FALSE(HasMatch(gvm)) << zone;
  }
}

TEST_F(StartBoardTest, ALevelThatCannotBeDealtCleanStillStarts) {
  // A board filled with one colour would be a single great match, yet the start is still expected
  // to be clean.
  EXPECT_FALSE(HasMatch(GameViewModel(BoardPicture::AllRandom().Colors(1))));

  const GameViewModel ownMatch(BoardPicture::AllRandom().Draw(0, {"BBB"}));
  // The three drawn blues stay, and bits 0 to 2 show that they are the only match: the deal around
  // them adds none.
  EXPECT_EQ(ownMatch.GetPatternFinder().MatchedCells(), CellSet{0b111});
  EXPECT_FALSE(DealtTypes(ownMatch).contains(DropType::Random));
}

TEST_F(StartBoardTest, RandomSameTilesShareOneDrop) {
  LevelData level = BoardPicture({"=.=.="});
  // With a share of 1 the table leaves one possible outcome, so all three tiles must hold that
  // same cheese, level included.
  level.randomSameDropChances = {{{DropType::Cheese, 2}, 1}};
  const GameViewModel gvm(level);
  for (const int tile : {0, 2, 4})
    EXPECT_EQ(gvm.tiles[tile].dropData, (DropData{DropType::Cheese, 2}));
  EXPECT_TRUE(IsColor(GameViewModel(BoardPicture({"="})).StoredDropType(0)));
}

}  // namespace
}  // namespace mv::BasicMatch3
