/*
 * Checks what rats do to the board, along two paths. Some tests enlist rats in a level, play it
 * and make moves until the countdown brings the attack about; the others call the attack directly
 * on chosen tiles. The outcome is read back from the model and, through MarkOn, from the views as
 * well. Rats have to be enlisted before Play, which is handed the finished level.
 */
#include "battle/rats/rat_attacks.h"

#include <gmock/gmock.h>

#include "battle/battle_fixture.h"
#include "board_view/board_view.h"
#include "board_view/drop_view.h"
#include "obstacles/ivy/ivy_prefab.h"
#include "obstacles/stone/stone_prefab.h"

namespace mv::BasicMatch3 {
namespace {

using enum RatType;
using testing::ElementsAre;

// Row 1, column 6 of the eight-wide board, well away from the corner where the moves are made.
constexpr int kTarget = 14;

class RatAttack : public BattleTest {
 protected:
  /// Four moves in the top left corner, and no refills to disturb the rest.
  static BoardPicture QuietBoard(const PictureRows& bottom = {}) {
    BoardPicture board(bottom);
    board.Draw(32, {"RRbR", "BBrB", "RRbR", "BBrB"});
    for (TileData& tile : board.level.tiles) tile.isSpawner = false;
    return board;
  }

  // Zones count from 1 and level.rats from 0, so zone 2 is written to rats[1].
  static void Enlist(LevelData& level, int zone, RatType type, int coolDown,
                     std::vector<int> attackTiles = {}) {
    RatData& rat = level.rats[zone - 1];
    rat.ratType = type;
    rat.coolDown = coolDown;
    rat.attackTiles = std::move(attackTiles);
  }

  // Works down from the top row, so that a cleared row has nothing above it to fall. Move 0 swaps
  // 58 and 59, which turns RRbR into three R on 56 to 58; move 1 does the same with the B on 48 to
  // 50.
  void MakeMove(int number) { Swap(58 - 8 * number, 59 - 8 * number); }

  // Skips the countdown. The model is changed within the call, so a test may read it at once,
  // while the views need time to catch up.
  void Throw(RatType type, const std::vector<int>& attackTiles) {
    Level().rats.StartRatAttackAnimationForBoard(type, attackTiles, {0, 6}, 1, 1);
  }

  /// What the rats have left on the tile, if the model and the views agree on it.
  std::string MarkOn(int tile) const {
    const BoardView& board = *Level().boardView;
    const DropData& record = Model().tiles[tile].dropData;
    const DropView* drop = board.GetDropViewByTileIndex(tile);
    const IvyPrefab* ivy = board.ivyPrefabs.At(tile);
    const StonePrefab* stone = board.createdStones.At(tile);
    const ObstacleType obstacle = Model().GetObstacleTypeByTileIndex(tile);
    // Ivy lies over a drop that keeps its view, while stone and leaf take the drop's place. A view
    // that is missing or left over therefore falls through to the empty string.
    if (obstacle == ObstacleType::Ivy && ivy && ivy->GetNode().IsActiveSelf() && drop)
      return "ivy " + std::to_string(ivy->level);
    if (obstacle == ObstacleType::Stone && stone && !drop)
      return "stone " + std::to_string(stone->level);
    if (obstacle == ObstacleType::Leaf && board.createdLeaves.Has(tile) && !drop) return "leaf";
    if (record.dropType == DropType::Cheese && drop && drop->dropLevel == record.level)
      return "cheese " + std::to_string(record.level);
    if (record.hasResin && drop && drop->hasResin) return "resin";
    return "";
  }

  std::vector<int> Leaves() const { return Model().levelData.leaves; }
};

TEST_F(RatAttack, EachTakesUpItsObstacleAMoveAheadAndThrowsItOnTime) {
  const struct {
    RatType type;
    const char* reason;
    float throwDelay;
    const char* mark;
  } cases[] = {{CheeseYellow, "rat cheese throw", 0.417f, "cheese 1"},
               {CheeseRed, "rat cheese throw", 0.417f, "cheese 2"},
               {Water, "rat water throw", 0.5f, ""},
               {Leaf, "rat leaf throw", 0.25f, "leaf"},
               {Resin, "rat resin throw", 0.517f, "resin"},
               {Ivy1, "ivy rat ivy trail", 1.5f, "ivy 1"},
               {Ivy2, "ivy rat ivy trail", 1.5f, "ivy 2"},
               {Stone, "rat stone throw", 0.333f, "stone 2"}};
  // With a count of 2, the first move makes the rat take up its obstacle and leaves the tile
  // alone, and the second sets off the throw.
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    LevelData level = QuietBoard();
    Enlist(level, 2, c.type, 2, {kTarget});
    Play(level);
    EXPECT_THAT(Rat(2).CurrentClip(), testing::StartsWith("idle_normal"));

    MakeMove(0);
    Settle();
    EXPECT_THAT(Rat(2).CurrentClip(), testing::HasSubstr("_obstacle"));
    EXPECT_EQ(MarkOn(kTarget), "");

    MakeMove(1);
    WaitUntil([&] { return Locks("rat attack") == 1; });
    // The clock starts when the rat takes its attack lock and not at the swap, so the time that
    // the match needs does not enter into the delay.
    const Moment start = Time().game;
    WaitUntil([&] { return Locks(c.reason) > 0; });
    EXPECT_NEAR(ToSeconds(Time().game - start), c.throwDelay, 0.03f);
    EXPECT_EQ(Settle(), Rest::PlayersTurn);
    EXPECT_EQ(MarkOn(kTarget), c.mark);
    EXPECT_EQ(Rat(2).GetCurrentCoolDown(true), 2);
  }
}

TEST_F(RatAttack, ThoseThatAreDueGoOneAfterAnotherAndOnceEach) {
  LevelData level = QuietBoard();
  // A rat with no time between its attacks waits for one move.
  Enlist(level, 1, Stone, 0, {kTarget});
  Enlist(level, 2, Water, 3);
  Enlist(level, 3, Stone, 1, {kTarget, 6});
  Enlist(level, 4, Ivy1, 1, {4});
  Play(level);
  EXPECT_TRUE(Model().levelData.stones.empty());

  MakeMove(0);
  std::vector<Moment> starts;
  // Zone 2 still has two of its three moves to wait, so it is not among those that attack.
  for (const int zone : {1, 3, 4}) {
    WaitUntil([&] { return Rat(zone).CurrentClip().starts_with("attack"); });
    starts.push_back(Time().game);
  }
  EXPECT_NEAR(ToSeconds(starts[1] - starts[0]), 0.3f, 0.02f);
  EXPECT_NEAR(ToSeconds(starts[2] - starts[1]), 0.3f, 0.02f);
  EXPECT_EQ(Settle(), Rest::PlayersTurn);
  EXPECT_THAT((std::array{MarkOn(kTarget), MarkOn(6), MarkOn(4)}),
              ElementsAre("stone 2", "stone 2", "ivy 1"));
  // Zones 1 and 3 both name tile 14, yet two stones come of it, on 14 and 6, and not three.
  EXPECT_EQ(Model().levelData.stones.size(), 2);
}

TEST_F(RatAttack, AGuardThatAFireworkHasDisarmedRearmsAfterItsCountOfMoves) {
  LevelData level = QuietBoard();
  Enlist(level, 1, GuardedMouse, 2);
  Play(level);
  Strike(1, 1);
  MakeMove(0);
  Settle();
  // The strike has taken the single layer of armour, and one move is not enough to bring it back;
  // the second of its two is.
  EXPECT_EQ(Rat(1).Data().armor, 0);
  MakeMove(1);
  Settle();
  EXPECT_EQ(Health().GetZoneHealthData(1)->armor, 1);
  EXPECT_THAT(Rat(1).CurrentClip(), testing::HasSubstr("_obstacle"));
  EXPECT_EQ(Rat(1).Data().health, 15);
}

TEST_F(RatAttack, WaterWashesAwayTheWeakestPowerUp) {
  Play(QuietBoard({"....@.1."}));
  Throw(Water, {4});
  // The throw names tile 4, but the disco ball there is spared and the lesser power-up on 6 goes.
  // Both are read before Settle, as the model does not wait for the animation.
  EXPECT_EQ(Model().StoredDropType(6), DropType::None);
  EXPECT_EQ(Model().StoredDropType(4), DropType::DiscoBall);
  Settle();
}

TEST_F(RatAttack, ALeafPrefersAnEmptyTileAndThenALeafBesideIt) {
  Play(QuietBoard().Draw(60, {"_.__"}).Leaf(55));
  // Tile 63 is empty and lies right above the leaf on 55. Tile 54 is beside that leaf but holds a
  // drop, and 60 is empty but has no leaf beside it.
  Throw(Leaf, {54, 60, 63});
  EXPECT_THAT(Leaves(), ElementsAre(55, 63));
  // With 63 taken, being empty counts for more than being beside a leaf: 60 wins over 54.
  Throw(Leaf, {54, 60});
  EXPECT_THAT(Leaves(), ElementsAre(55, 63, 60));
  // Its own tile is taken, so it looks for an empty one beside a leaf.
  Throw(Leaf, {55});
  EXPECT_EQ(Leaves().back(), 62);
}

TEST_F(RatAttack, NoLeafLandsOnAHoleOnSnowOrOnACannon) {
  BoardPicture board = QuietBoard({"#...#..."}).Snow(6, 15).Obstacle(4, ObstacleType::Cannon);
  board.level.cannons.push_back({4, DropType::Green, 10});
  Play(board);
  // Tile 0 is a hole, 4 holds the cannon and 7 lies in the snow between corners 6 and 15, which
  // leaves 20.
  Throw(Leaf, {0, 4, 7, 20});
  EXPECT_THAT(Leaves(), ElementsAre(20));
}

TEST_F(RatAttack, ResinWithNothingToStickToReleasesOnlyItsOwnHold) {
  BoardPicture board = QuietBoard();
  Enlist(board.level, 1, Resin, 5);
  Play(board);
  for (int tile = 1; tile < kWindowTileCount; ++tile) Model().tiles[tile].dropData.hasResin = true;
  EXPECT_FALSE(Level().rats.HasAvaliableTileForRatAttack());

  // The test takes a hold of its own first. If the throw released more than it took, updating
  // would be possible again before the test lets go.
  Level().locks.DisableUpdating();
  Throw(Resin, {});
  RunFor(1.1f);
  EXPECT_EQ(MarkOn(0), "resin");
  EXPECT_FALSE(Level().locks.CanUpdate());
  Level().locks.EnableUpdating();
  EXPECT_TRUE(Level().locks.CanUpdate());
}

TEST_F(RatAttack, ABoardThatIsChokedBeyondShufflingGetsAFirework) {
  BoardPicture board(PictureRows(kWindowSize, "########"));
  Play(board.Draw(56, {"RRbR"}));
  // Only tiles 56 to 59 are open. A stone on 57 leaves drops on 56, 58 and 59, and no order of
  // those puts three side by side.
  Throw(Stone, {57});
  RunFor(5);
  EXPECT_EQ(Settle(), Rest::PlayersTurn);
  EXPECT_EQ(Model().StoredDropType(59), DropType::TripleFirework);
}

}  // namespace
}  // namespace mv::BasicMatch3
