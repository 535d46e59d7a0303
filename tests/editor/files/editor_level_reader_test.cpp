/*
 * Checks how the text of a level becomes the record the editor opens. OpenEditorLevel either gives
 * the whole record or refuses it and adds its reasons to `problems`. A level of the window's size
 * comes back unchanged, and another size is moved onto the 30 x 30 board with its tile indexes
 * rewritten. The last test goes one step up, to LE_Controller::ReadEditorLevel, which chooses
 * between the editor's file, the shipped level and neither.
 */
#include "editor/files/editor_level_reader.h"

#include <fstream>
#include <regex>

#include "editor/files/editor_level_files.h"
#include "editor/le_controller.h"
#include "engine/content/content.h"
#include "engine/content/json.h"
#include "platform/platform.h"
#include "support/game_fixture.h"
#include "support/temp_folder.h"

namespace mv::editor {
namespace {

using namespace BasicMatch3;
using testing::HasSubstr;

/// Level 34 ships in two versions.
std::vector<std::string> ShippedLevels() {
  std::vector<std::string> keys{"level34a"};
  for (int n = 1; n <= 960; ++n) keys.push_back(fmt::format("level{}", n));
  return keys;
}

/// The record of a level moved onto the 30 x 30 board, cut back to its own size.
LevelData Back(LevelData level, int rows, int columns) {
  ForEachTileIndex(level, [&](const std::string&, int& index) {
    // The row is the index divided by 30 and the column is the remainder; the row is then
    // multiplied by the level's own width. For a level 3 columns wide, 32 is row 1, column 2, and
    // becomes 1 * 3 + 2 = 5.
    index = index / kMaxBoardSize * columns + index % kMaxBoardSize;
  });
  std::vector<TileData> tiles;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) tiles.push_back(level.tiles[r * kMaxBoardSize + c]);
  }
  level.tiles = std::move(tiles);
  level.rowCount = rows;
  level.columnCount = columns;
  return level;
}

class EditorLevelReader : public GameTest {};

TEST_F(EditorLevelReader, EveryShippedLevelOpensWithoutLoss) {
  int small = 0, large = 0;
  for (const std::string& n : ShippedLevels()) {
    const std::string text = TheContent().Read(fmt::format("levels/{}.json", n));
    const LevelData shipped = FromJson<LevelData>(text);
    std::vector<std::string> problems;
    const std::optional<LevelData> opened = OpenEditorLevel(text, "shipped", problems);
    ASSERT_TRUE(opened) << n << ": " << testing::PrintToString(problems);
    if (shipped.rowCount == kWindowSize && shipped.columnCount == kWindowSize) {
      ++small;
      EXPECT_EQ(*opened, shipped) << n;
      continue;
    }
    ++large;
    ASSERT_EQ(opened->rowCount, kMaxBoardSize);
    ASSERT_EQ(opened->columnCount, kMaxBoardSize);
    ASSERT_EQ(opened->tiles.size(), std::size_t{kMaxBoardSize * kMaxBoardSize});
    // Outside the level's own rectangle the board is holes.
    for (int i = 0; i < kMaxBoardSize * kMaxBoardSize; ++i) {
      const TileData& tile = opened->tiles[i];
      EXPECT_EQ(tile.index, i);
      // The test goes by row and column, since the level's cells do not lie together in the large
      // board. For a 2 x 3 level, tile 3 is in column 3 and so outside, while tile 32 is in row 1,
      // column 2 and so inside.
      if (i / kMaxBoardSize >= shipped.rowCount || i % kMaxBoardSize >= shipped.columnCount) {
        EXPECT_EQ(tile.tileType, TileType::Empty) << n << " tile " << i;
        EXPECT_EQ(tile.dropData.dropType, DropType::None) << n << " tile " << i;
      }
    }
    // Cutting the board back undoes the move, so a field that was lost or an index that was moved
    // wrongly shows as a difference from the shipped record.
    EXPECT_EQ(Back(*opened, shipped.rowCount, shipped.columnCount), shipped) << n;
  }
  // Together these are the 961 keys of ShippedLevels: 960 numbers and `level34a`. Adding a shipped
  // level or changing a size means changing them.
  EXPECT_EQ(small, 900);
  EXPECT_EQ(large, 61);
}

TEST_F(EditorLevelReader, MovesEveryIndexFromTheBottomLeft) {
  LevelData level = FromJson<LevelData>(TheContent().Read("levels/level1.json"));
  level.rowCount = 2;
  level.columnCount = 3;
  level.tiles.resize(6);
  // On a 2 x 3 board, 5 is row 1, column 2, and moves to 1 * 30 + 2 = 32; 3 is row 1, column 0,
  // and moves to 30; 1 lies in row 0 and stays. Tile 31 therefore takes a cell of the level, and
  // tile 3 is a hole to its right.
  for (int i = 0; i < 6; ++i) level.tiles[i] = {.tileType = TileType::Normal, .index = i};
  level.rats[0].attackTiles = {5};
  level.snows = {SnowData{.startTileIndex = 1, .endTileIndex = 5}};
  level.pregameBoosterDiscoTargetTile = 3;
  const LevelData moved = OnMultiboard(level);
  EXPECT_EQ(moved.rats[0].attackTiles, std::vector<int>{32});
  EXPECT_EQ(moved.snows[0]->startTileIndex, 1);
  EXPECT_EQ(moved.snows[0]->endTileIndex, 32);
  EXPECT_EQ(moved.pregameBoosterDiscoTargetTile, 30);
  EXPECT_EQ(moved.pregameBoosterTripleTargetTile, kNoTile);
  EXPECT_EQ(moved.tiles[31].tileType, TileType::Normal);
  EXPECT_EQ(moved.tiles[3].tileType, TileType::Empty);
}

TEST_F(EditorLevelReader, RefusesAFileItCannotOpenWholeWithALineForEachProblem) {
  const std::string good = TheContent().Read("levels/level1.json");
  // Each call parses the good text again, so one case's change never reaches the next.
  const auto changed = [&](auto change) {
    LevelData level = FromJson<LevelData>(good);
    change(level);
    return ToJson(level);
  };
  struct Case {
    const char* name;
    std::string text;
    const char* line;
  };
  // Each text has a single fault. Index 64 is the first one past an 8 x 8 board, whose last is 63.
  // The snow that ends at 18 ends in row 2, column 2, left of column 3 where it starts. The wrong
  // type is made by replacing text, which relies on the shipped file having no space after the
  // colon.
  const Case cases[] = {
      {"truncated", good.substr(0, good.size() / 2), "not valid JSON"},
      {"a wrong type", std::regex_replace(good, std::regex(R"("rowCount":8)"), R"("rowCount":"8")"),
       "rowCount: expected a whole number"},
      {"over 30 x 30", changed([](LevelData& l) { l.rowCount = 31; }),
       "31 x 8, larger than 30 x 30"},
      {"tiles not rows x columns", changed([](LevelData& l) { l.tiles.pop_back(); }),
       "63 tiles, where 8 x 8 takes 64"},
      {"an index off the board", changed([](LevelData& l) { l.resins = {64}; }),
       "resins[0] is tile 64, off the 8 x 8 board"},
      {"a negative index", changed([](LevelData& l) { l.rats[2].attackTiles = {-1}; }),
       "rats[2].attackTiles[0] is tile -1"},
      {"three rats", changed([](LevelData& l) { l.rats.pop_back(); }), "3 rats, not 4"},
      {"five rats", changed([](LevelData& l) { l.rats.push_back({}); }), "5 rats, not 4"},
      {"a snow ending left of its start",
       changed([](LevelData& l) { l.snows = {SnowData{.startTileIndex = 3, .endTileIndex = 18}}; }),
       "snows[0] ends in column 2, left of its start column 3"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> problems;
    EXPECT_FALSE(OpenEditorLevel(c.text, "level9.json", problems)) << c.name;
    // One fault gives one line, without others that follow from it: a row count of 31 no longer
    // fits the 64 tiles either, yet only the size is reported.
    ASSERT_EQ(problems.size(), 1u) << c.name << ": " << testing::PrintToString(problems);
    EXPECT_THAT(problems[0], HasSubstr(c.line)) << c.name;
    EXPECT_THAT(problems[0], testing::StartsWith("level9.json: ")) << c.name;
  }

  std::vector<std::string> problems;
  // One missing rat and two leaves past tile 63 make three lines, so the checks go on after the
  // first problem they find.
  const std::string several = changed([](LevelData& l) {
    l.rats.pop_back();
    l.leaves = {70, 80};
  });
  EXPECT_FALSE(OpenEditorLevel(several, "level9.json", problems));
  EXPECT_EQ(problems.size(), 3u) << testing::PrintToString(problems);
}

TEST_F(EditorLevelReader, TakesTheEditorsFileBeforeTheShippedLevel) {
  TempFolder data;
  ThePlatform().dataFolder = data.path.string();
  std::vector<std::string> problems;
  // No file of the editor's: the shipped level.
  const std::optional<LevelData> shipped = LE_Controller::ReadEditorLevel(5, problems);
  ASSERT_TRUE(shipped);
  EXPECT_EQ(*shipped, FromJson<LevelData>(TheContent().Read("levels/level5.json")));
  // Neither: a new board.
  EXPECT_FALSE(LE_Controller::ReadEditorLevel(5000, problems));
  // An empty list is what tells a level that does not exist from a file that was refused, as both
  // return no record.
  EXPECT_TRUE(problems.empty());

  LevelData own = *shipped;
  own.movesCount = 77;
  // An output stream does not create folders, so the folder has to exist before the file is
  // written.
  std::filesystem::create_directories(EditorLevelsFolder());
  EXPECT_EQ(EditorLevelPath(5), data.path / "levels" / "level5.json");
  // The unnamed stream closes at the end of this statement, so the file is complete when the next
  // line reads it.
  std::ofstream(EditorLevelPath(5)) << ToJson(own);
  EXPECT_EQ(LE_Controller::ReadEditorLevel(5, problems)->movesCount, 77);

  // A bad file of the editor's is refused, not passed over for the shipped one.
  std::ofstream(EditorLevelPath(5)) << "{";
  EXPECT_FALSE(LE_Controller::ReadEditorLevel(5, problems));
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_THAT(problems[0], testing::StartsWith("level5.json: not valid JSON"));
  ThePlatform().dataFolder.clear();
}

}  // namespace
}  // namespace mv::editor
