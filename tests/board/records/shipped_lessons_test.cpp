// The lessons of the shipped levels, held against what the game then does.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "board/records/level_loader.h"
#include "support/build_paths.h"

namespace mv::BasicMatch3 {
namespace {

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

struct Cell {
  int row = 0;
  int column = 0;
};

// A booster lesson lights the tiles its hammer will strike; lighting fewer tells the player the
// hammer does less than it does. The heavy hammer reaches two tiles around the aimed one.
TEST(ShippedLessons, AHeavyHammerLessonLightsAsFarAsTheHammerReaches) {
  constexpr int kReach = 2;
  int lessons = 0;
  const auto folder = std::filesystem::path(SourceFolder()) / "../content/levels";
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string text = ReadFile(entry.path());
    if (text.find("tutorialSteps") == std::string::npos) continue;
    const LevelData level = ParseLevel(text);
    for (const TutorialStepData& step : level.tutorialSteps) {
      const auto& objects = step.highlightedObjects;
      if (step.actionType != TutorialActionType::UseBooster || step.actionTiles.empty() ||
          std::ranges::find(objects, TutorialHighlightedObjectType::HeavyHammer) == objects.end())
        continue;
      ++lessons;
      const auto cellOf = [&](int tile) {
        return Cell{tile / level.columnCount, tile % level.columnCount};
      };
      const Cell aimed = cellOf(step.actionTiles.front());
      Cell low = aimed, high = aimed;
      for (const int tile : step.highlightedTiles) {
        const Cell lit = cellOf(tile);
        EXPECT_LE(std::abs(lit.row - aimed.row), kReach) << entry.path().filename() << " " << tile;
        EXPECT_LE(std::abs(lit.column - aimed.column), kReach) << entry.path().filename();
        low = {std::min(low.row, lit.row), std::min(low.column, lit.column)};
        high = {std::max(high.row, lit.row), std::max(high.column, lit.column)};
      }
      const std::string name = entry.path().filename().string();
      EXPECT_EQ(low.row, std::max(aimed.row - kReach, 0)) << name;
      EXPECT_EQ(high.row, std::min(aimed.row + kReach, level.rowCount - 1)) << name;
      EXPECT_EQ(low.column, std::max(aimed.column - kReach, 0)) << name;
      EXPECT_EQ(high.column, std::min(aimed.column + kReach, level.columnCount - 1)) << name;
    }
  }
  EXPECT_GE(lessons, 1);
}

}  // namespace
}  // namespace mv::BasicMatch3
