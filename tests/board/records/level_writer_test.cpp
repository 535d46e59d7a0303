#include "board/records/level_writer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "board/records/level_loader.h"
#include "engine/content/json.h"
#include "support/build_paths.h"

namespace mv::BasicMatch3 {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST(LevelWriter, ALevelInTheMakingReadsBackAndLeavesItsDefaultsOut) {
  LevelData level;
  level.rowCount = level.columnCount = 1;
  level.tiles = {TileData{.tileType = TileType::Normal}};
  level.rats.resize(kRatCount);
  level.pregameBoosterTripleTargetTile = 5;
  const std::string text = LevelText(level);
  EXPECT_EQ(FromJson<LevelData>(text), level) << text;
  // The reader's required lists are written though empty; other empty lists and zeros are not.
  EXPECT_THAT(text, HasSubstr("\"randomSameDropChances\":[]"));
  EXPECT_THAT(text, HasSubstr("\"spawnerChances\":[]"));
  EXPECT_THAT(text, Not(HasSubstr("\"ices\"")));
  EXPECT_THAT(text, Not(HasSubstr("\"movesCount\"")));
  EXPECT_THAT(text, Not(HasSubstr("pregameBoosterDiscoTargetTile")));
  EXPECT_THAT(text, HasSubstr("\"pregameBoosterTripleTargetTile\":5"));
}

TEST(LevelWriter, AZoneKeepsTheZerosThatAreNotItsDefaults) {
  LevelData level;
  level.rowCount = level.columnCount = 30;
  level.tiles.resize(900);
  level.rats.resize(kRatCount);
  // As a new multiboard holds them: no moves to make in any zone.
  level.multiboard = {{0, 217, 0}, {310, 527, 0}, {0, 0, 4}};
  const std::string text = LevelText(level);
  EXPECT_EQ(FromJson<LevelData>(text).multiboard, level.multiboard) << text;
  EXPECT_THAT(text, HasSubstr("\"multiboard\":[{\"endIndex\":217,\"moveCount\":0},"));
}

TEST(LevelWriter, AChanceIsItsShortestText) {
  LevelData level;
  level.rowCount = level.columnCount = 1;
  level.tiles.resize(1);
  level.rats.resize(kRatCount);
  level.spawnerChances = {{{DropType::Red, -1}, 0.1f}, {{DropType::Blue, -1}, 1 / 3.0f}};
  const std::string text = LevelText(level);
  EXPECT_THAT(text, HasSubstr("\"ratio\":0.1}"));
  EXPECT_THAT(text, HasSubstr("\"ratio\":0.33333334}"));
  EXPECT_EQ(FromJson<LevelData>(text).spawnerChances, level.spawnerChances);
}

TEST(LevelWriter, EveryShippedLevelIsWrittenAsItShips) {
  // The shipped levels are this writer's output: a level read and written again is the same file.
  for (const int n : {1, 7, 61, 400, 960}) {
    std::ifstream in(SourceFolder() + "/../content/levels/level" + std::to_string(n) + ".json");
    const std::string shipped(std::istreambuf_iterator<char>(in), {});
    ASSERT_FALSE(shipped.empty()) << n;
    EXPECT_EQ(LevelText(ParseLevel(shipped)), shipped) << n;
  }
}

}  // namespace
}  // namespace mv::BasicMatch3
