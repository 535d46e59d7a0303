/*
 * Plays small drawn boards and checks what moves do to them: matches, merges, blasts, chains of
 * power-ups, sounds, damage and the moves left. Island() turns picture rows into a level, a swap,
 * a double tap or a direct call acts on it, and ExpectRest() lets it settle before comparing. Tile
 * numbers start at the left end of the last picture row and rise by 8 per row, so tile 10 lies
 * right above tile 2.
 */
#include "battle/health_manager.h"
#include "board_view/board_view.h"
#include "board_view/drop_view.h"
#include "play/moves/blasts.h"
#include "play/moves/missile_hits.h"
#include "play/moves/power_ups.h"
#include "support/island_level.h"
#include "support/level_fixture.h"

namespace mv::BasicMatch3 {
namespace {

using testing::ElementsAre;

constexpr int kMoves = 20;
constexpr int kRatHealth = 15;

class Moves : public LevelTest {
 protected:
  // Settle() has to come first, because the board and the moves left are compared at rest.
  // `expected` also tells CornerOf() how much of the board to cut out.
  void ExpectRest(const PictureRows& expected, int movesSpent) {
    EXPECT_EQ(Settle(), Rest::PlayersTurn);
    EXPECT_EQ(CornerOf(Model().levelData, expected), expected);
    EXPECT_EQ(MovesLeft(), kMoves - movesSpent);
  }

  std::vector<int> BookedDamage() const {
    std::vector<int> damage;
    for (int zone = 1; zone <= kRatCount; ++zone) {
      damage.push_back(kRatHealth - Level().hm.GetZoneHealthData(zone)->health);
    }
    return damage;
  }
};

TEST_F(Moves, ADudSwapAndARefusedOneCostNothing) {
  Play(Island({"RB#"}));
  Swap(0, 1);
  ExpectRest({"RB#"}, 0);
  EXPECT_THAT(sounds, ElementsAre("swap"));
  Swap(1, 2);
  ExpectRest({"RB#"}, 0);
}

TEST_F(Moves, PopsClimbTheMatchSoundsThroughACascadeAndStartLowInTheNextTurn) {
  Play(Island({"#GG####", "GBB####", "RRBR###", "#######", "YYPY###"}));
  const auto takeMatchSounds = [this] {
    std::string steps;
    for (const std::string& sound : std::exchange(sounds, {})) {
      if (sound.starts_with("match")) steps += sound.back();
    }
    return steps;
  };
  // The swap lines up RRR, the falling drops then make BBB and after it GGG. That is nine pops, so
  // the digits run to 8 and start again at 1.
  Swap(19, 18);
  Settle();
  EXPECT_EQ(takeMatchSounds(), "123456781");
  Swap(3, 2);
  Settle();
  EXPECT_EQ(takeMatchSounds(), "123");
}

TEST_F(Moves, AShapeMergesIntoItsPowerUpWhereTheDropWasMoved) {
  const struct {
    PictureRows rows;
    int from, to;
    PictureRows expected;
  } cases[] = {
      {{"RR#", "RBR"}, 2, 1, {"__#", "_1B"}},
      {{"##R#", "RRBR"}, 10, 2, {"##_#", "_B|_"}},
      {{"##R#", "##R#", "RRBR"}, 3, 2, {"##_#", "##_#", "__3B"}},
      {{"##R##", "RRBRR"}, 10, 2, {"##_##", "_B@__"}},
  };
  // In the second case the R from tile 10 completes four in a row on tile 2, where the `|`
  // appears, and the B that went up ends on tile 1.
  for (const auto& c : cases) {
    Play(Island(c.rows));
    Swap(c.from, c.to);
    ExpectRest(c.expected, 1);
  }
}

TEST_F(Moves, AMergeMadeByADiscoSwapAppearsAfterTheBall) {
  Play(Island({"##R##", "RR@RR"}));
  Swap(10, 2);
  ExpectRest({"##_##", "__@__"}, 1);
}

TEST_F(Moves, ABlastWaitsForItsDropsAndTakesWholeMatchesOnly) {
  Play(Island({"R#R#R#B#", "########", "B#######"}));
  Blasts& blasts = Level().blasts;
  // Two Rs and two Bs: neither colour reaches three, so nothing is taken.
  EXPECT_EQ(blasts.BlastTiles({16, 18, 22, 0}), 0);

  bool& isMoving = Level().boardView->GetDropViewByTileIndex(20)->isMoving;
  isMoving = true;
  EXPECT_EQ(blasts.BlastTiles({16, 18, 20}), 0);
  isMoving = false;
  EXPECT_GT(blasts.BlastTiles({16, 18, 20, 22, 0}), 0);
  Tick();
  ExpectRest({"_#_#_#B#", "########", "B#######"}, 0);
}

TEST_F(Moves, ADoubleTapFiresAFireworkWhichSetsOffThoseItReaches) {
  LevelData level = Island({"###G#", "###R#", "-RB|Y"});
  level.catGaugeCapacities = {1000};  // so that the hero adds no damage of his own
  Play(level);
  // The row blast reaches the `|` on tile 3, which clears the R and the G above it: two power-ups.
  DoubleTap(0);
  ExpectRest({"###_#", "###_#", "_____"}, 1);
  EXPECT_THAT(BookedDamage(), ElementsAre(0, 1, 0, 0));
  EXPECT_EQ(Level().powerUps.explodedPowerUpCount, 2);
}

TEST_F(Moves, DiscoBallsInOneChainTakeDifferentColours) {
  Play(Island({"R#R#R#G", "B#B####", "#######", "-@@####"}));
  DoubleTap(0);
  ExpectRest({"_#_#_#G", "_#_####", "#######", "___####"}, 1);
}

TEST_F(Moves, FireworksMadeByADiscoBallAreNotCountedAsThePlayers) {
  Play(Island({"R####R", "######", "######", "1@####"}));
  Swap(0, 1);
  ExpectRest({"_####_", "######", "######", "__####"}, 1);
  // Both Rs are gone as well, yet the count stays at the two power-ups that were swapped.
  EXPECT_EQ(Level().powerUps.explodedPowerUpCount, 2);
}

TEST_F(Moves, AHitSparesALockedDropAndAPowerUpThatIsStillForming) {
  Play(Island({"R#3#B"}));
  BoardView& board = *Level().boardView;
  board.GetDropViewByTileIndex(0)->isLocked = true;
  board.GetDropViewByTileIndex(2)->isBlastable = false;
  for (const int tile : {0, 2, 4}) {
    Level().missiles.HandleCollision(*board.GetTileViewByTileIndex(tile), nullptr);
  }
  EXPECT_THAT(CornerOf(Model().levelData, {"....."}), ElementsAre("R#3#_"));
}

}  // namespace
}  // namespace mv::BasicMatch3
