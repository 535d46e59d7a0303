#include "board/rules/game_manager.h"

#include "backend/transaction_log/data_balance_manager.h"
#include "board/records/level_validation.h"
#include "foundation/player/player_data_manager.h"
#include "platform/platform.h"
#include "support/board_picture.h"
#include "support/game_fixture.h"
#include "support/plain_views.h"

namespace mv::BasicMatch3 {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

constexpr Vec2 kRight{1, 0}, kLeft{-1, 0}, kUp{0, 1}, kDown{0, -1};

class GameManagerTest : public GameTest {
 protected:
  // Replaces the previous game, so one test can start several levels. The views are not reset: a
  // drop state put into them stays in force for the next level of the same test.
  void Start(const LevelData& level, int boughtMoves = 0) {
    game.emplace(level, 1, views, boughtMoves);
    game->disableUserInteractionDelegate.Set(Scene(), [this] { heard += "off"; });
    game->enableUserInteractionDelegate.Set(Scene(), [this] { heard += " on"; });
    game->illegalSwapDelegate.Set(Scene(), [this](int, Vec2) { heard += " illegal"; });
    game->swapByPawDelegate.Set(Scene(), [this](const SwapData&) { heard += " paw"; });
    game->possibleLegalSwapDelegate.Set(Scene(), [this](const SwapData& data) {
      heard += " swap";
      swap = data;
    });
  }

  /// What the delegates heard.
  std::string Drag(int tile, Vec2 direction, GameManager::ActiveTiles active = nullptr,
                   decltype(&GameManager::TrySwapping) by = &GameManager::TrySwapping) {
    // Cleared here so that the result holds the calls of this one drag, even when a test makes
    // many on the same game.
    heard.clear();
    game->StartPossibleSwap(tile);
    (*game.*by)(direction, active);
    return heard;
  }

  /// The board must be the same afterwards.
  SwapData SwapOn(const LevelData& level, int tile, Vec2 direction) {
    // The swap data is read after the drag, and the picture comparison shows that evaluating a
    // swap leaves the model alone. Carrying it out is up to whoever listens to the delegate.
    Start(level);
    EXPECT_EQ(Drag(tile, direction), "off swap");
    EXPECT_EQ(PictureOf(game->GetViewModel().levelData), PictureOf(level));
    return swap;
  }

  // Declared before the game, so it is destroyed after it and outlives the object that was given
  // it.
  PlainViews views;
  std::optional<GameManager> game;
  // Words in the order the delegates fired. "off on" is a drag that is dropped quietly with input
  // given back, while "off illegal" is one that is refused.
  std::string heard;
  SwapData swap;
};

TEST_F(GameManagerTest, ADragIsSwappedBouncedOrDropped) {
  Start(BoardPicture({"....W._"}).Resin(1).Ice(2).Grass(3).Snow(5, 5));
  const std::vector<int> tutorial{10, 11}, noTiles;
  // The edge rows guard against wrapping: right of tile 7 is index 8 and left of tile 8 is index
  // 7, both valid indices but in another row. Under a tutorial the start tile decides between
  // quiet and refused: 12 is outside {10, 11} and is dropped, while 10 is inside but its target 18
  // is not, so it bounces.
  const struct {
    const char* name;
    int tile;
    Vec2 direction;
    std::string heard;
    GameManager::ActiveTiles active = nullptr;
  } cases[] = {
      {"no direction yet", 9, {0, 0}, ""},
      {"onto grass", 11, kDown, "off swap"},
      {"off the right edge", 7, kRight, "off illegal"},
      {"off the left edge", 8, kLeft, "off illegal"},
      {"off the bottom", 0, kDown, "off illegal"},
      {"off the top", 63, kUp, "off illegal"},
      {"onto resin", 9, kDown, "off illegal"},
      {"onto ice", 10, kDown, "off illegal"},
      {"onto a flower", 12, kDown, "off illegal"},
      {"into an empty cell", 14, kDown, "off illegal"},
      {"from under snow", 5, kUp, "off on"},
      {"as the tutorial says", 10, kRight, "off swap", &tutorial},
      {"out of the tutorial's tiles", 10, kUp, "off illegal", &tutorial},
      {"from outside them", 12, kLeft, "off on", &tutorial},
      {"in a step without tiles", 10, kRight, "off on", &noTiles},
  };
  for (const auto& c : cases) EXPECT_EQ(Drag(c.tile, c.direction, c.active), c.heard) << c.name;

  // The paw takes the same route but ends in its own delegate, and off the edge it gives input
  // back instead of reporting an illegal swap.
  EXPECT_EQ(Drag(10, kRight, nullptr, &GameManager::TrySwappingByPaw), "off paw");
  EXPECT_EQ(Drag(7, kRight, nullptr, &GameManager::TrySwappingByPaw), "off on");
  // With no moves left a drag stops before input is even turned off, so nothing is heard.
  game->hudData.movesCount = 0;
  EXPECT_EQ(Drag(10, kRight), "");
}

TEST_F(GameManagerTest, ADropThatIsTrappedUnderTheFingerStays) {
  Start(BoardPicture());
  game->StartPossibleSwap(9);
  // The ivy comes between press and drag, so the start tile has to be checked again when the
  // direction is known.
  game->GetViewModel().CreateIvy(9, 1);
  game->TrySwapping(kUp);
  EXPECT_EQ(heard, "off on");
}

TEST_F(GameManagerTest, ASwapReportsWhatItWouldSetOff) {
  // The last row of a picture is the bottom of the board, so tiles 0 to 2 are RRB and 8 to 10 are
  // BBR. Swapping 10 with 2 completes RRR below and BBB above, and all six tiles are reported
  // together.
  EXPECT_THAT(SwapOn(BoardPicture({"BBR", "RRB"}), 10, kDown).blastedTiles.Tiles(),
              UnorderedElementsAre(0, 1, 2, 8, 9, 10));

  Start(BoardPicture({"R_"}));
  // Asks the evaluator directly, as no match comes of this: a drop next to an empty cell is marked
  // as one that can move alone.
  EXPECT_TRUE(game->swaps.Evaluate(0, 1).canMoveSingleDrop);

  // The red from 10 lands on 2 and completes five in a row on tiles 0 to 4. The ball is to appear
  // at 2, where the drop lands, and the merged tiles are not reported a second time as a plain
  // blast.
  SwapOn(BoardPicture({"..R..", "RRbRR"}), 10, kDown);
  EXPECT_EQ(swap.merges[0].typeOfMerge, MergeType::DiscoBall);
  EXPECT_EQ(swap.merges[0].parentTile, 2);
  EXPECT_FALSE(swap.ContainsBlastedTiles());

  // Two power-ups swapped together are a combo, and neither may also be reported as going off
  // alone.
  SwapOn(BoardPicture({"13"}), 0, kRight);
  EXPECT_EQ(swap.combo.typeOfCombo, ComboType::SingleFirework_TripleFirework);
  EXPECT_FALSE(swap.ContainsBlastedPowerUp());

  // The red lands on 2 and makes four in a row, while the firework it pushed away goes off at 10.
  // One swap thus reports a merge and a blasted power-up.
  SwapOn(BoardPicture({"..R", "RR1R"}), 10, kDown);
  EXPECT_EQ(swap.blastedPowerUp.parentTile, 10);
  EXPECT_TRUE(swap.ContainsMerges());
}

TEST_F(GameManagerTest, ADiscoBallTakesItsColourBeforeAnyMatchOrMerge) {
  // Set before the swap because the evaluation reads it. Tile 0 is red but locked, so the ball
  // catches just 1 and 2.
  views.drops[0] = {.exists = true, .isLocked = true};
  SwapOn(BoardPicture({"..R", "RR@"}), 10, kDown);
  EXPECT_THAT(swap.blastedPowerUp.blastedTiles.Tiles(), ElementsAre(1, 2));
  EXPECT_FALSE(swap.ContainsBlastedTiles());

  // Four reds now meet on the bottom row. The merge is still reported at 2, but without tiles of
  // its own, since the ball has taken the colour first.
  SwapOn(BoardPicture({"..R", "RR@R"}), 10, kDown);
  EXPECT_EQ(swap.merges[0].parentTile, 2);
  EXPECT_FALSE(swap.merges[0].mergedTiles.HasAny());

  // The neighbour has no colour a ball could take, so the swap sets nothing off.
  EXPECT_FALSE(SwapOn(BoardPicture({"@c"}), 0, kRight).ContainsBlastedPowerUp());
}

TEST_F(GameManagerTest, SetUpTakesBoughtMovesAndTheCatsGauge) {
  for (const auto& [cat, capacity] : {std::pair{5, 40}, {7, 30}, {9, 50}}) {
    PlayerDataManager::Instance().SetSelectedCatEditor(CatType{cat}, 1);
    Start(BoardPicture(), /*boughtMoves=*/2);
    EXPECT_EQ(game->hudData.gaugeCapacity, capacity);
  }
  // The level's 20 moves and the 2 bought ones.
  EXPECT_EQ(game->hudData.movesCount, 22);
  // Has to stay last: when the constructor throws, the optional is left empty and there is no game
  // to read from.
  EXPECT_THROW(Start(LevelData{}), LevelError);
}

TEST_F(GameManagerTest, MovesStopAtZeroAndPlayingOnAddsTheFirst) {
  Start(BoardPicture().Zone(0));
  // One step more than the level's 20 moves. The counter stays at zero instead of going to -1,
  // while the board's own count of moves still reaches 21.
  for (int i = 0; i < 21; ++i) game->DecreaseMoveCount();
  EXPECT_TRUE(game->HasMovesFinished());
  EXPECT_EQ(game->GetViewModel().GetCurrentBoardMoveCount(), 21);
  game->Add5Moves();
  EXPECT_EQ(game->hudData.movesCount, 1);
}

TEST_F(GameManagerTest, AfterAContinueFourMoreMovesMakeFive) {
  Start(BoardPicture());
  game->hudData.movesCount = 0;
  game->Add5Moves();
  // Add5Moves puts in a single move, and the other four are added one at a time, so 1 + 4 gives
  // the five.
  for (int i = 0; i < 4; ++i) game->IncreaseMoveCount();
  EXPECT_EQ(game->hudData.movesCount, 5);
}

TEST_F(GameManagerTest, BiggerPowerUpsFillMoreOfTheStarsAndOnlyTwoStarsHaveCapacities) {
  using enum DropType;
  // Drops that are no power-ups, such as Red, count as one star and not as zero.
  const std::pair<DropType, int> stars[] = {{Red, 1},
                                            {SingleFirework, 1},
                                            {DoubleFireworkHorizontal, 2},
                                            {DoubleFireworkVertical, 2},
                                            {TripleFirework, 3},
                                            {DiscoBall, 4},
                                            {Cheese, 1}};
  for (const auto& [type, count] : stars) {
    EXPECT_EQ(GameManager::GetStarCountForPowerUp(type), count) << static_cast<int>(type);
  }
  LevelData level = BoardPicture();
  level.star2Capacity = 10;
  level.star3Capacity = 20;
  Start(level);
  // The index is the star's number, counted from 1. The answer is -1 for a star without a
  // capacity, the first as well as a fourth that does not exist.
  EXPECT_EQ(std::vector({game->GetStarCapacity(1), game->GetStarCapacity(2),
                         game->GetStarCapacity(3), game->GetStarCapacity(4)}),
            std::vector({-1, 10, 20, -1}));
}

TEST_F(GameManagerTest, AnEmptyCellWaitsForADropUnlessSomethingStandsInIt) {
  // Tile 0 is empty over grass and can take a drop, tile 1 is blocked by ice, tile 2 already has a
  // drop and tile 3 is plainly empty. Indices off the board give false and must not be looked up.
  Start(BoardPicture({"__R_"}).Grass(0).Ice(1));
  EXPECT_TRUE(game->ShouldBeFilled(0));
  EXPECT_FALSE(game->ShouldBeFilled(1));
  EXPECT_FALSE(game->ShouldBeFilled(2));
  EXPECT_TRUE(game->ShouldBeFilled(3));
  EXPECT_FALSE(game->ShouldBeFilled(-1) || game->ShouldBeFilled(64));
}

TEST_F(GameManagerTest, OnlyFreeColourDropsOfTheZoneBecomePowerUpsAfterAWin) {
  Start(BoardPicture({"#_@c"}, 10).Ivy(4).Grass(5).Zone(0));
  const std::vector<int> tiles = game->GetEligibleTilesForTransformingIntoPowerUps();
  // 64 cells less tiles 0 to 4: the first four hold no free colour drop and the fifth is under
  // ivy. Grass does not disqualify a drop, so 5 is the smallest tile left.
  EXPECT_EQ(tiles.size(), 59u);
  EXPECT_EQ(std::ranges::minmax(tiles).min, 5);
  // The list comes back mixed, so callers must not count on board order.
  EXPECT_FALSE(std::ranges::is_sorted(tiles));
}

TEST_F(GameManagerTest, APortalSpawnsWhileDropsCanReachItsWayIn) {
  LevelData level = BoardPicture().Ice(1);
  // Each pair is the way in and the way out. The exit at 20 spawns because its entrance 0 is free,
  // and the one at 21 does not because ice covers entrance 1. Tile 56 is in the top row and spawns
  // without a portal.
  level.portals = {{0, 20}, {1, 21}};
  Start(level);
  EXPECT_TRUE(game->IsTileSpawner(56) && game->IsTileSpawner(20));
  EXPECT_FALSE(game->IsTileSpawner(21) || game->IsTileSpawner(22) || game->IsTileSpawner(64));

  // The view asks about the very tile that is being decided, as portals feeding each other would.
  // The question must end with false instead of recursing without end.
  views.canDropReach = [this](int) { return game->IsTileSpawner(20); };
  EXPECT_FALSE(game->IsTileSpawner(20)) << "a ring of portals feeds nothing";
}

TEST_F(GameManagerTest, ABlastKeepsOnlyTheTilesWithSomethingToHit) {
  Start(BoardPicture({"RR___w"}).Stone(3));
  // Tile 2 has neither drop nor obstacle nor grass, so it is the one that both blasts lose. Tile 3
  // stays for its stone and 4 for its grass.
  views.drops = {{1, {.exists = true}}, {2, {}}, {3, {}}, {4, {}}, {5, {}}};
  views.grass = {4};
  BlastedPowerUpData firework{9, {0, 1, 2, 3, 4, 5}, PowerUpType::TripleFirework};
  // Copies the tiles before the call below trims the firework's list in place.
  BlastedPowerUpData disco{9, firework.blastedTiles, PowerUpType::DiscoBall};
  // For a firework the return value still holds all six tiles it was given, while the list in the
  // data shrinks. For a ball the return value is empty.
  EXPECT_THAT(game->FixExplosionForDisco(firework), ElementsAre(0, 1, 2, 3, 4, 5));
  EXPECT_THAT(firework.blastedTiles.Tiles(), ElementsAre(0, 1, 3, 4, 5));
  EXPECT_THAT(game->FixExplosionForDisco(disco), IsEmpty());
  EXPECT_THAT(disco.blastedTiles.Tiles(), ElementsAre(0, 3, 4, 5));
}

TEST_F(GameManagerTest, ADiscoBallClearsOnlyPlainDrops) {
  Start(BoardPicture({"RBR1c"}).Resin(1).Ivy(2));
  views.drops[1] = {.exists = true, .hasResin = true};
  std::vector<int> held;
  const auto targets =
      game->ClearDataForDiscoExplosion({9, {0, 1, 2, 3, 4}, PowerUpType::DiscoBall}, held);
  ASSERT_EQ(targets.size(), 5u);
  // All five tiles come back as targets, but just the free red at 0 is taken off the board. The
  // drops under resin and ivy are listed in held, and the firework and the last piece stay without
  // being held.
  for (const auto& target : targets) EXPECT_EQ(target.isCleared, target.tileIndex == 0);
  EXPECT_THAT(PictureOf(game->GetViewModel().levelData).back(), testing::StartsWith("_BR1c"));
  EXPECT_THAT(held, ElementsAre(1, 2));
}

}  // namespace
}  // namespace mv::BasicMatch3
