/*
 * Holds the pattern tables and the finder against a plain search of the same board. First each
 * table shape is drawn alone and must be found as itself; then thousands of random boards compare
 * the finder's matches and hints with SlowFindMatch and the swap rules restated in the fixture.
 * Hand-drawn boards at the end pin down priorities, snow, locks, exclusions and zones. Hints speak
 * in cells 0 to 63 of the zone in play, whereas matches and swaps speak in tiles of the whole
 * board, so TileOf has to stand between them.
 */
#include <set>

#include "board/detection/detection_fixture.h"
#include "board/detection/pattern_tables.h"

namespace mv::BasicMatch3 {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PatternSearch : public DetectionTest {
 protected:
  const PatternTables& tables = *TestContent().Get<PatternTables>("patterns");

  // Restates the swap rules without the pattern tables, as an independent answer to compare hints
  // with. It expects a board at rest: the search covers the whole board, so a match that was
  // already there would make any swap of plain drops look legal.
  bool IsLegalSwap(int from, int to) {
    if (!gvm->IsTileSuitableToSwap(from) || !gvm->IsTileSuitableToSwap(to)) return false;
    // A power-up needs no match to be swapped. A disco ball is the exception that also looks at
    // its partner, which must not be a special drop.
    if (IsPowerUp(Drop(from)) || IsPowerUp(Drop(to))) {
      const bool hasDisco = Drop(from) == DropType::DiscoBall || Drop(to) == DropType::DiscoBall;
      return !hasDisco || (!IsSpecialDrop(Drop(from)) && !IsSpecialDrop(Drop(to)));
    }
    std::swap(Drop(from), Drop(to));
    const bool matches = SlowFindMatch() >= 0;
    // The drops go back before returning, since callers try many swaps on the same board.
    std::swap(Drop(from), Drop(to));
    return matches;
  }

  bool IsLegalTap(int tile) {
    return gvm->IsTileSuitableToSwap(tile) && IsPowerUp(Drop(tile)) &&
           Drop(tile) != DropType::DiscoBall;
  }

  // Turns a cell of the zone in play into its tile on the whole board; the two differ once a board
  // has several zones.
  int TileOf(int cell) const { return gvm->currentValidIndexList[cell]; }

  bool HasLegalMove() {
    for (int cell = 0; cell < 64; ++cell) {
      const int tile = TileOf(cell);
      // Looking right and up is enough, because a swap is the same from both ends. The bounds keep
      // cell 7 from pairing with 8 in the next row, and the top row from reaching beyond cell 63.
      if (IsLegalTap(tile) || (cell % 8 < 7 && IsLegalSwap(tile, TileOf(cell + 1))) ||
          (cell < 56 && IsLegalSwap(tile, TileOf(cell + 8)))) {
        return true;
      }
    }
    return false;
  }

  /// At rest, and often crowded enough with things that cannot match to have no move.
  void LoadRestingBoard(Random& random, bool inZone) {
    LoadCluttered(random, random.Range(4, 7), inZone);
    // Draws a tile and a type for each count, and skips tiles that are not normal, so fewer drops
    // than asked for may change. The upper end of Range is exclusive, hence the + 1 that lets `to`
    // itself be drawn.
    const auto replace = [&](int count, DropType from, DropType to) {
      for (; count > 0; --count) {
        const int tile = TileOf(random.Range(0, 64));
        const int type = random.Range(static_cast<int>(from), static_cast<int>(to) + 1);
        if (gvm->IsNormalTile(tile)) Drop(tile) = static_cast<DropType>(type);
      }
    };
    replace(random.Range(0, 60), DropType::Firefly, DropType::DiscoFlowerEmpty);
    // The range gives -6 to 3, and a count of zero or less places nothing, so seven of its ten
    // values leave the board without added power-ups.
    replace(random.Range(-6, 4), DropType::SingleFirework, DropType::DiscoBall);
    // Breaks up matches one drop at a time. This comes last because the replacements above pick
    // tiles blindly, and the legality check relies on a board without matches.
    for (int tile; (tile = SlowFindMatch()) >= 0;) Drop(tile) = DropType::None;
  }
};

TEST_F(PatternSearch, TablesAreCompleteAndRepeatNothing) {
  for (const auto& [table, size] :
       {std::pair{&tables.mmPatterns, 222u}, std::pair{&tables.hintPatterns, 506u}}) {
    // The id and the origins are left out of the key, so two entries with the same drops, colour
    // and swap count as a repeat even if they are numbered differently.
    std::set<std::tuple<CellSet, DropType, int, int>> distinct;
    for (const PatternData& p : *table) distinct.emplace(p.cells, p.needle, p.tile0, p.tile1);
    EXPECT_EQ(table->size(), size);
    EXPECT_EQ(distinct.size(), size);
  }
}

/// What a shape's id makes of it, by the ranges that the tables are drawn in.
MergeType PowerUpOfShape(const PatternData& pattern) {
  using enum MergeType;
  // Each number is the last id of its range, and the first range that reaches the id wins, so the
  // order must stay ascending: 25 is past 8 and 24 and gives DoubleFireworkVertical.
  constexpr std::pair<int, MergeType> kLastIds[] = {{8, DiscoBall},
                                                    {24, TripleFirework},
                                                    {25, DoubleFireworkVertical},
                                                    {26, DoubleFireworkHorizontal},
                                                    {35, SingleFirework}};
  for (const auto& [last, type] : kLastIds) {
    if (pattern.type == HintType::Merge && pattern.id <= last) return type;
  }
  return None;
}

/// The hint shapes count their ids in their own ranges.
MergeType PowerUpOfHint(const PatternData& pattern) {
  using enum MergeType;
  // Hint shapes of four have no range for the horizontal kind; the test that uses this folds both
  // directions into the vertical one before comparing.
  if (pattern.type != HintType::Merge) return None;
  if (pattern.id <= 8) return DiscoBall;
  if (pattern.id <= 28) return TripleFirework;
  if (pattern.id <= 36) return DoubleFireworkVertical;
  return SingleFirework;
}

TEST_F(PatternSearch, EveryShapeAloneIsFoundAsItselfWithItsPowerUpOnItsPivot) {
  // A shape that held a heavier one would be found as that one, and a merge as a plain three.
  for (const PatternData& pattern : tables.mmPatterns) {
    if (pattern.needle != DropType::Blue) continue;
    SCOPED_TRACE(pattern.id);
    Load(BoardPicture());
    // The highest bit set in origins is the last cell where the shape may start: with 18 leading
    // zeros it is 63 - 18 = 45. The mask must not be empty, or the origin would be -1.
    const int origin = 63 - std::countl_zero(pattern.origins);
    std::set<int> drawn;
    for (const int cell : EachCell(pattern.cells)) {
      Drop(origin + cell) = DropType::Blue;
      drawn.insert(origin + cell);
    }
    const MatchMergeData found = Finder().FindMatch();
    const MergeType expected = PowerUpOfShape(pattern);
    EXPECT_EQ(found.merge.typeOfMerge, expected);
    std::vector<int> tiles = found.blastedTiles.Tiles();
    if (expected != MergeType::None) {
      EXPECT_EQ(found.merge.parentTile, origin + pattern.tile0);
      tiles = found.merge.mergedTiles.Tiles();
      tiles.push_back(found.merge.parentTile);
    }
    EXPECT_EQ(std::set(tiles.begin(), tiles.end()), drawn);
    // The set comparison hides duplicates, so the count also proves that no tile is reported
    // twice.
    EXPECT_EQ(tiles.size(), drawn.size());
  }
}

TEST_F(PatternSearch, EveryHintShapeIsQuietUntilItsSwapAndThenUsesAllItsDrops) {
  for (const PatternData& pattern : tables.hintPatterns) {
    if (pattern.needle != DropType::Red) continue;
    SCOPED_TRACE(pattern.id);
    Load(BoardPicture());
    const int origin = 63 - std::countl_zero(pattern.origins);
    for (const int cell : EachCell(pattern.cells)) Drop(origin + cell) = DropType::Red;
    // A shape that matched before its swap would prove nothing about the swap.
    ASSERT_EQ(SlowFindMatch(), -1);

    const SwapData swap = TrySwap(origin + pattern.tile0, origin + pattern.tile1);
    const MergedData& merge = swap.merges[0];
    const std::size_t used = pattern.type == HintType::Match ? swap.blastedTiles.Tiles().size()
                                                             : merge.mergedTiles.Tiles().size() + 1;
    EXPECT_EQ(used, std::popcount(pattern.cells));
    // The merge sits on the second tile of the swap, where the moved drop lands. A plain match
    // leaves the parent at -1.
    EXPECT_EQ(merge.parentTile, pattern.type == HintType::Match ? -1 : swap.otherTile);
    const MergeType made = merge.typeOfMerge == MergeType::DoubleFireworkHorizontal
                               ? MergeType::DoubleFireworkVertical
                               : merge.typeOfMerge;
    EXPECT_EQ(made, PowerUpOfHint(pattern));
    EXPECT_EQ(swap.merges[1].typeOfMerge, MergeType::None);
  }
}

TEST_F(PatternSearch, FindsAMatchExactlyWhenASlowSearchDoes) {
  Random random(1);
  int withMatch = 0;
  for (int board = 0; board < 2000; ++board) {
    LoadCluttered(random, 6, /*inZone=*/board % 4 == 0);
    MatchMergeData found = Finder().FindMatch();
    // The view model is passed so that finds on blocked tiles do not count.
    const bool hasMatch = found.ContainsMerges(gvm.get()) || found.ContainsBlastedTiles(gvm.get());
    ASSERT_EQ(hasMatch, SlowFindMatch() >= 0) << "board " << board;
    withMatch += hasMatch;
  }
  // Guards the test itself: if nearly all boards had a match, or nearly none, agreement would mean
  // little.
  EXPECT_THAT(withMatch, testing::AllOf(testing::Gt(200), testing::Lt(1800)));
}

// One board in four lies in the second zone of a large board.
TEST_F(PatternSearch, HintsExistExactlyWhenAMoveDoesAndAreAlwaysLegal) {
  Random random(2);
  int withoutMove = 0;
  for (int board = 0; board < 4000; ++board) {
    SCOPED_TRACE(board);
    LoadRestingBoard(random, /*inZone=*/board % 4 == 0);
    const HintData hint = Finder().FindHint();
    const int from = hint.parentTileIndex;
    // The direction is a step in cells, one per column and eight per row: from 13 with {0, -1} the
    // target is 13 - 8 = 5.
    const int to = from + static_cast<int>(hint.swapHintDirection.x + 8 * hint.swapHintDirection.y);
    ASSERT_EQ(from >= 0, HasLegalMove());
    if (from < 0) {
      ++withoutMove;
    } else if (hint.hintType == HintType::Tap) {
      ASSERT_TRUE(IsLegalTap(TileOf(from)));
    } else {
      // Catches a step that wraps round the edge: 7 and 8 differ by one but share neither row nor
      // column.
      ASSERT_TRUE(from / 8 == to / 8 || from % 8 == to % 8);
      ASSERT_TRUE(IsLegalSwap(TileOf(from), TileOf(to)));
    }
    if (hint.hintType == HintType::Match || hint.hintType == HintType::Merge) {
      // The hint must also hold in the real swap code, not just under the rules restated above.
      const SwapData swap = TrySwap(TileOf(from), TileOf(hint.otherTileIndex));
      ASSERT_TRUE(swap.ContainsMerges() || swap.ContainsBlastedTiles() ||
                  swap.ContainsBlastedPowerUp());
    }
  }
  EXPECT_THAT(withoutMove, testing::AllOf(testing::Gt(400), testing::Lt(3600)));
}

TEST_F(PatternSearch, TheBestMoveIsOffered) {
  // clang-format off
  const struct {
    const char* name;
    LevelData level;
    HintType type;
    int parent;
    std::vector<int> children;
    // Points from the parent to where it moves. In "merge" the blue on 13 goes down to 5 and joins
    // 4, 6 and 7, which beats the red three in the same row.
    Vec2 direction;
  } cases[] = {
      {"three", BoardPicture({"RR.R"}), HintType::Match, 3, {0, 1}, {-1, 0}},
      {"merge", BoardPicture({".....B..", "RR.RB.BB"}), HintType::Merge, 13, {4, 6, 7}, {0, -1}},
      {"two discos", BoardPicture({"@", "@3"}), HintType::DiscoDisco, 0, {8}, {0, 1}},
      {"disco, triple", BoardPicture({"3.", "@1"}), HintType::DiscoFirework, 0, {8}, {0, 1}},
      {"disco, free drop", BoardPicture({"@"}).Resin(1), HintType::DiscoDrop, 0, {8}, {0, 1}},
      {"fireworks", BoardPicture({"11.|-"}), HintType::FireworkFirework, 3, {4}, {1, 0}},
      {"edge parts a pair", BoardPicture({"1.......", ".......3"}), HintType::Tap, 7, {}, {0, 0}},
      {"snow", BoardPicture({"RR.R.13"}).Snow(0, 0).Snow(5, 6), HintType::None, -1, {}, {0, 0}},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // In "edge parts a pair" the power-ups lie on 7 and 8, neighbours by number but not on the
    // board, so a tap is all that is left. In "snow" the covered tiles take away both the match
    // and the power-ups.
    Load(c.level);
    const HintData hint = Finder().FindHint();
    EXPECT_EQ(hint.hintType, c.type);
    EXPECT_EQ(hint.parentTileIndex, c.parent);
    EXPECT_EQ(hint.childrenIndexes.Tiles(), c.children);
    EXPECT_EQ(hint.swapHintDirection, c.direction);
  }
}

TEST_F(PatternSearch, TheShuffleIsNotOfferedTheMovesThatMakeADiscoBall) {
  Load(BoardPicture({"..R..", "RR.RR"}));
  EXPECT_EQ(Finder().FindHint().childrenIndexes.Tiles().size(), 4u);
  // The red on 10 could drop to 2 and make five, with four children. For the shuffle a merge of
  // four drops, with three children, is offered instead.
  const HintData forShuffle = Finder().FindHint(/*forShuffle=*/true);
  EXPECT_EQ(forShuffle.hintType, HintType::Merge);
  EXPECT_EQ(forShuffle.childrenIndexes.Tiles().size(), 3u);

  Load(BoardPicture({"####", "#@@#", "####"}));
  EXPECT_EQ(Finder().FindHint().hintType, HintType::DiscoDisco);
  // The two disco balls are the one move here, so leaving it out leaves no hint at all.
  EXPECT_EQ(Finder().FindHint(/*forShuffle=*/true).hintType, HintType::None);
}

TEST_F(PatternSearch, AMatchUnderSnowDoesNotHideTheOthers) {
  Load(BoardPicture({"BBB", "...", "RRRR"}).Snow(1, 1));
  // The red four would outrank the blue three, but tile 1 is covered, so the search must go on to
  // the next find. MatchedCells ignores the snow and still reports cell 1.
  EXPECT_THAT(Finder().FindMatch().blastedTiles.Tiles(), ElementsAre(16, 17, 18));
  EXPECT_TRUE(HasCell(Finder().MatchedCells(), 1));
}

TEST_F(PatternSearch, ALockBetweenTheDropsHoldsAMatchBack) {
  Load(BoardPicture({".R", ".R", ".R"}));
  // The drops stand on 1, 9 and 17, yet a lock stored at index 5 holds them back too, so the index
  // of a lock does not tell directly which drops it parts.
  for (const auto& [locked, blocks] : {std::pair{0, false}, {5, true}, {17, true}, {18, false}}) {
    gvm->tiles[locked].lockLevel = 1;
    EXPECT_EQ(Finder().FindMatch().ContainsBlastedTiles(), !blocks) << locked;
    gvm->tiles[locked].lockLevel = 0;
  }
}

TEST_F(PatternSearch, ExclusionsTestTheOrigin) {
  Load(BoardPicture({"RRR"}));
  // Excluding 0, where the three starts, removes it. Excluding 1 does not, although that tile is
  // part of the match.
  EXPECT_THAT(Finder().FindMatch(std::array{0}).blastedTiles.Tiles(), IsEmpty());
  EXPECT_THAT(Finder().FindMatch(std::array{1}).blastedTiles.Tiles(), ElementsAre(0, 1, 2));
}

TEST_F(PatternSearch, FollowsTheZoneAndAnswersInTiles) {
  Load(BoardPicture({}, 30).Zone(0).Zone(310).Draw(341, {"RRR"}));
  EXPECT_FALSE(Finder().FindMatch().ContainsBlastedTiles());
  gvm->ChangeBoard();
  // The answer is 341 to 343, tiles of the whole board, and it appears only once ChangeBoard has
  // made the second zone the one in play.
  EXPECT_THAT(Finder().FindMatch().blastedTiles.Tiles(), ElementsAre(341, 342, 343));
}

}  // namespace
}  // namespace mv::BasicMatch3
