/*
 * Plays out fights move by move and checks when the difficulty changes and what that does to the
 * spawn chances. Start builds a game with known ratios and hands it to the shared manager, then
 * Play sets the damage and spends moves with a check after each one. The ratios are read back from
 * the game's own level data, because the manager changes them there. Start must come before Play,
 * and a new Start replaces the game and initializes the manager again.
 */
#include "board/drops/difficulty_manager.h"

#include <functional>

#include "board/rules/game_manager.h"
#include "support/board_picture.h"
#include "support/game_fixture.h"
#include "support/plain_views.h"

namespace mv::BasicMatch3 {
namespace {

using enum DynamicDifficultyType;

class DifficultyTest : public GameTest {
 protected:
  /// The rats have 60 health in all.
  void Start(int moves, int levelNumber = 41, bool hasTutorial = false,
             const std::function<void(LevelData&)>& edit = {}) {
    LevelData level = BoardPicture().Colors(4);
    level.movesCount = moves;
    for (int i = 0; i < 4; ++i) level.spawnerChances[i].ratio = 0.4f - 0.1f * i;
    level.spawnerChances.push_back({{DropType::Cheese, 1}, 0.05f});
    level.specificSpawnerChances = {{56, level.spawnerChances}};
    // The edit runs last, so it can replace the tables set above, and before the game is built
    // from the level.
    if (edit) edit(level);
    game.emplace(level, levelNumber, views);
    difficulty.Initialize(*game, hasTutorial);
  }

  DynamicDifficultyType Play(int moves, int damageSoFar) {
    // The damage is the total since the start, not an addition to the last call. One rat carries
    // all the remaining health, and it is set before the moves so that each check sees it.
    for (int i = 0; i < 4; ++i) game->hudData.rats[i].health = i == 0 ? 60 - damageSoFar : 0;
    for (int i = 0; i < moves; ++i) {
      game->DecreaseMoveCount();
      difficulty.CheckDifficulty();
    }
    return difficulty.ActiveDifficultyType();
  }

  void ExpectRatios(const std::vector<float>& ratios) {
    const LevelData& level = game->GetViewModel().levelData;
    // The cheese in the fifth entry is compared as well, since its share must never move.
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(level.spawnerChances[i].ratio, ratios[i], 1e-4) << i;
    EXPECT_EQ(level.specificSpawnerChances[0].dropChances, level.spawnerChances);
  }

  PlainViews views;
  std::optional<GameManager> game;
  DifficultyManager& difficulty = DifficultyManager::Instance();
};

TEST_F(DifficultyTest, TheOddsFollowThePaceOfTheFight) {
  Start(20);
  // An even pace is 60 / 20 = 3 damage a move, so 15, 30 and 45 after 5, 10 and 15 moves: 6 is far
  // behind, 28 close and 50 ahead.
  EXPECT_EQ(Play(4, 6), Normal);
  EXPECT_EQ(Play(1, 6), Easy);
  // The rarest colour gives up 0.04 of its 0.1, and the other three gain 0.04 / 3 = 0.0133 each.
  // Hard instead sets all four to their mean, 1.0 / 4 = 0.25.
  ExpectRatios({0.4133f, 0.3133f, 0.2133f, 0.06f, 0.05f});
  EXPECT_EQ(Play(5, 28), Normal);
  ExpectRatios({0.4f, 0.3f, 0.2f, 0.1f, 0.05f});
  EXPECT_EQ(Play(5, 50), Hard);
  ExpectRatios({0.25f, 0.25f, 0.25f, 0.25f, 0.05f});
  // With no damage this would be Easy, but no check follows the one at five moves left, so Hard
  // stays.
  EXPECT_EQ(Play(5, 0), Hard);
}

TEST_F(DifficultyTest, OnlyTablesOfTwoColoursOrMoreChangeAndTheFirstRarestLosesEverywhere) {
  using enum DropType;
  Start(20, 41, false, [](LevelData& level) {
    level.spawnerChances = {{{Red}, 0.9f}, {{Cheese, 1}, 0.1f}};
    level.specificSpawnerChances = {
        {56, {{{Red}, 0.2f}, {{Blue}, 0.3f}, {{Yellow}, 0.2f}, {{Red}, 0.3f}}}};
  });
  const auto expectRatios = [&](const std::vector<float>& own) {
    const LevelData& level = game->GetViewModel().levelData;
    EXPECT_EQ(level.spawnerChances, (ChanceTable{{{Red}, 0.9f}, {{Cheese, 1}, 0.1f}}));
    for (int i = 0; i < 4; ++i) {
      EXPECT_NEAR(level.specificSpawnerChances[0].dropChances[i].ratio, own[i], 1e-4) << i;
    }
  };
  EXPECT_EQ(Play(5, 0), Easy);
  // Red and yellow tie at 0.2 and red comes first, so it loses 0.08 in both its entries: 0.2
  // becomes 0.12 and 0.3 becomes 0.22. Blue and yellow gain 0.08 / 3 = 0.0267.
  expectRatios({0.12f, 0.3267f, 0.2267f, 0.22f});
  EXPECT_EQ(Play(5, 60), Hard);
  expectRatios({0.25f, 0.25f, 0.25f, 0.25f});
}

TEST_F(DifficultyTest, TheLastCheckComesAtFiveMovesLeftAndAsksForMore) {
  // Every second move is checked, with the multipliers 0.5 and then 0.8, and none after five left.
  Start(8);
  EXPECT_EQ(Play(1, 0), Normal);
  EXPECT_EQ(Play(1, 16), Hard);  // Over 15.
  EXPECT_EQ(Play(1, 17), Easy);  // Under four fifths of 22.5.
  EXPECT_EQ(Play(1, 100), Easy);
}

TEST_F(DifficultyTest, ALoneCheckUsesTheMinimumMultiplier) {
  // An even pace is 60 / 6 = 10 after one move, and half of that is 5: only damage below it gives
  // Easy.
  for (const auto& [damage, expected] : {std::pair{4, Easy}, {5, Normal}}) {
    Start(6);
    EXPECT_EQ(Play(1, damage), expected);
  }
}

TEST_F(DifficultyTest, EarlyLevelsTutorialsAndVeryShortLevelsAreLeftAlone) {
  // Number 0 does not count as an early level, while 40 still does and 41 no longer.
  Start(20, 0);
  EXPECT_EQ(Play(5, 0), Easy);
  Start(20, 40);
  EXPECT_EQ(Play(5, 0), Normal);
  Start(20, 41, true);
  EXPECT_EQ(Play(5, 0), Normal);
  Start(5);
  // The count is raised above its start of five, so the next move brings it back down, and still
  // nothing changes.
  game->IncreaseMoveCount();
  EXPECT_EQ(Play(1, 9), Normal);
}

TEST_F(DifficultyTest, EachLevelSceneBringsItsOwnManager) {
  difficulty.GetNode().Destroy();
  Tick();
  // From here on `difficulty` still refers to the old manager and must not be used. The check
  // compares addresses, so an equal but separate manager would fail.
  DifficultyManager& placed = Scene().AddChild("Difficulty").Add<DifficultyManager>();
  EXPECT_EQ(&DifficultyManager::Instance(), &placed);
}

}  // namespace
}  // namespace mv::BasicMatch3
