/*
 * Takes drops out of small boards and checks where the others come to rest, by falling, sliding,
 * passing portals or coming from a spawner. Island gives a picture of a closed-in board whose
 * bottom row starts at tile 0, with eight tiles to a row. Most tests compare the settled corner
 * with an expected picture; the others watch a single drop's speed, scale and position on the way.
 */
#include "board_view/board_view.h"
#include "board_view/drop_view.h"
#include "obstacles/obstacle_hits.h"
#include "play/gravity/fall_targets.h"
#include "play/gravity/spawning.h"
#include "play/gravity/tile_locks.h"
#include "play/moves/blasts.h"
#include "support/island_level.h"
#include "support/level_fixture.h"

namespace mv::BasicMatch3 {
namespace {

using testing::ElementsAre;
using testing::FloatEq;

class Falling : public LevelTest {
 protected:
  DropView* DropAt(int tile) const { return Level().boardView->GetDropViewByTileIndex(tile); }

  void Remove(std::initializer_list<int> tiles) {
    for (const int tile : tiles) {
      // The view is looked up by its tile, so it is sent away while the cell still holds its drop;
      // the cell is cleared after that.
      Level().blasts.SendToPool(DropAt(tile));
      Level().blasts.ClearCell(tile);
    }
    Tick();
  }

  void ExpectRest(const PictureRows& expected) {
    EXPECT_EQ(Settle(), Rest::PlayersTurn);
    EXPECT_EQ(CornerOf(Model().levelData, expected), expected);
  }
};

/// With one spawner, which gives nothing but `type`.
LevelData Spawner(LevelData level, int tile, DropType type) {
  level.tiles[tile].isSpawner = true;
  // Replaces whatever chances the level had by a single entry, so each drop that comes in is known
  // beforehand.
  level.spawnerChances = {{{type, kNoDropLevel}, 1}};
  return level;
}

LevelData WithPortals(LevelData level, std::vector<PortalData> portals) {
  level.portals = std::move(portals);
  return level;
}

TEST_F(Falling, DropsGoStraightDownOrSlideWhereNothingElseWillCome) {
  const struct {
    const char* name;
    LevelData level;
    PictureRows expected;
  } cases[] = {
      {"straight down first", Island({"#R#", "___"}), {"#_#", "_R_"}},
      {"left before right", Island({"#R#", "_B_"}), {"#_#", "RB_"}},
      {"round a hole", Island({"#B", "#R", "_#", "__"}), {"#_", "#_", "_#", "RB"}},
      {"not where a column is coming down", Island({"G#", "_R", "_B"}), {"_#", "_R", "GB"}},
      {"not round the board's edge",
       Island({"R#######", "B######_", "G######_"}),
       {"R#######", "B######_", "G######_"}},
      {"through grass", Island({"R", "_", "_"}).Grass(8).Grass(0), {"_", "_", "R"}},
      {"not out of ivy", Island({"R", "_"}).Ivy(8), {"R", "_"}},
      {"not through a stone", Island({"R", "_", "_"}).Stone(8), {"R", "_", "_"}},
      {"a spawner fills all it can reach",
       Spawner(Island({"#_#", "#_#", "___"}), 17, DropType::SingleFirework),
       {"#1#", "#1#", "111"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // In the edge case, one down and one left of tile 16 would be 16 - 9 = 7 by plain arithmetic,
    // but that is the far right end of the bottom row and no neighbour.
    Play(c.level);
    ExpectRest(c.expected);
  }
}

TEST_F(Falling, ALongFallSpeedsUpAndLandsOnce) {
  Play(Island({"R", "B", "G", "Y"}));
  DropView& drop = *DropAt(24);
  const float floor = DropAt(0)->GetNode().Position().y;
  Remove({0, 8, 16});

  std::vector<float> speeds;
  float lowest = drop.GetNode().Position().y;
  for (int tick = 0; tick < 60; ++tick, Tick()) {
    // Equal speeds in a row are kept once, so the list shows each change. A second landing would
    // add entries at the end.
    if (speeds.empty() || speeds.back() != drop.speed) speeds.push_back(drop.speed);
    lowest = std::min(lowest, drop.GetNode().Position().y);
  }
  // The speed grows by 2.6 for each of the three tiles, from 14 to 16.6, 19.2 and 21.8, and falls
  // back to 14 on landing.
  EXPECT_THAT(speeds, ElementsAre(FloatEq(16.6f), FloatEq(19.2f), FloatEq(21.8f), FloatEq(14)));
  // The landing dips a little below the resting height and then comes back to it exactly.
  EXPECT_NEAR(lowest, floor - 0.155f, 0.01f);
  EXPECT_FLOAT_EQ(drop.GetNode().Position().y, floor);
}

TEST_F(Falling, ATileIsEnteredOnlyWhenEveryHoldOnItHasEnded) {
  Play(Island({"R", "B"}));
  TileLocks& locks = Level().tileLocks;
  locks.LockTile(0);
  locks.LockTile(0);
  Remove({0});
  locks.LockTile(0, /*lockIfHasDrop=*/true);
  locks.UnlockTile(0);
  // One release is not enough: the drop has to hang above the empty tile for the whole half
  // second, and only the next release lets it down.
  RunFor(0.5f);
  EXPECT_EQ(DropAt(0), nullptr);

  locks.UnlockTile(0);
  ExpectRest({"_", "R"});
}

TEST_F(Falling, ADropThatLosesTheRaceForATileStillLands) {
  Play(Island({"R#B", "G#Y", "#P#"}));
  // Both upper drops fall one tile and can then slide into tile 1. The left one gets it, and the
  // right one has to finish its landing at tile 10.
  Remove({1, 8, 10});
  ExpectRest({"_#_", "_#B", "#R#"});
  RunFor(0.5f);
  EXPECT_EQ(DropAt(10)->GetNode().LocalScale(), Vec2(1));
  EXPECT_EQ(DropAt(10)->speed, DropView::kRestSpeed);
}

TEST_F(Falling, ADropWhoseResinCracksInMidFallStillLetsTheTurnEnd) {
  Play(BoardPicture({"R", "B"}).Resin(8));
  DropView& drop = *DropAt(8);
  Remove({0});
  // A cell is given to its drop before the drop has arrived, so at this moment the drop is at tile
  // 0 in the records and still moving on the screen.
  WaitUntil([&] { return DropAt(0) == &drop; });
  ASSERT_TRUE(drop.isMoving);

  Level().obstacles.CheckResin(&drop);
  EXPECT_EQ(Settle(), Rest::PlayersTurn);
  EXPECT_EQ(DropAt(0), &drop);
  EXPECT_FALSE(drop.hasResin);
  EXPECT_EQ(drop.speed, DropView::kRestSpeed);
}

TEST_F(Falling, APortalCarriesDropsInTheirOrder) {
  Play(WithPortals(Island({"G#Y", "B#P", "R#T"}), {{0, 18}}));
  // The portal leads from tile 0 to tile 18. Two gaps in the right column pull the red drop
  // through first and the blue one after it, hence two sounds.
  Remove({2, 10});
  ExpectRest({"_#B", "_#R", "G#Y"});
  EXPECT_EQ(std::ranges::count(sounds, "portal"), 2);
}

TEST_F(Falling, RingsOfPortalsComeToRest) {
  const struct {
    const char* name;
    LevelData level;
    int dropCount;
  } cases[] = {
      {"a column that feeds itself", WithPortals(Island({"_", "B", "R"}), {{0, 16}}), 2},
      {"two that feed each other", WithPortals(Island({"_#_", "R#B"}), {{0, 10}, {2, 8}}), 2},
      {"an empty ring beside a drop that may slide",
       WithPortals(Island({"_#", "_R", "_B"}), {{0, 16}}), 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Play(c.level);
    EXPECT_EQ(Settle(), Rest::PlayersTurn);
    const auto holdsColor = [](const TileData& tile) { return IsColor(tile.dropData.dropType); };
    EXPECT_EQ(std::ranges::count_if(Model().tiles, holdsColor), c.dropCount);
    // Going up from tile 0 leads through the portals back to tile 0, so the search has to end
    // there with no drop on its way; otherwise a drop beside the ring would wait for good.
    EXPECT_FALSE(Level().fallTargets.CanBeFilledFromUp(0));
  }
}

TEST_F(Falling, ASpawnerAtItsLimitLetsTheBoardRestAndGoesOnWhenItMay) {
  LevelData level = Spawner(Island({"_", "_", "_"}), 16, DropType::Red);
  level.dropLimits = {{.dropData = {DropType::Red}, .boardLimit = 2}};
  Play(level);
  ExpectRest({"_", "R", "R"});
  // The spawner's tile is empty, but with two reds on the board it may give no more, and so it
  // counts as served.
  EXPECT_TRUE(Level().spawning.AllSpawnersHaveDrop());

  Remove({0});
  ExpectRest({"_", "R", "R"});
}

TEST_F(Falling, ABlockedPortalLetsTheBoardRest) {
  Play(WithPortals(Island({"R#B"}), {{0, 2}}));
  DropAt(0)->isLocked = true;
  Remove({2});
  ExpectRest({"R#_"});
  // The portal's exit counts as a spawner although its tile stays empty while the drop at the
  // entrance is locked.
  EXPECT_TRUE(Rules().IsTileSpawner(2));

  DropAt(0)->isLocked = false;
  Tick();
  ExpectRest({"_#R"});
}

}  // namespace
}  // namespace mv::BasicMatch3
