// Every shipped level, opened in the editor and saved, is the shipped level again: the same file
// for the small board, the same elements and zones on a multiboard.
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "board/records/level_loader.h"
#include "editor/editor_scene_fixture.h"
#include "editor/files/editor_level_files.h"
#include "editor/le_rat_data.h"
#include "engine/content/json.h"
#include "engine/text/text.h"
#include "support/build_paths.h"
#include "support/temp_folder.h"

namespace mv::editor {
namespace {

namespace fs = std::filesystem;
using namespace BasicMatch3;
using Json = nlohmann::ordered_json;

/// The lists whose order play does not read: each element stands on its own tile.
constexpr std::string_view kElementLists[] = {"obstacles",
                                              "birdCages",
                                              "ivys",
                                              "grasses",
                                              "ices",
                                              "sealedPacks",
                                              "orangeBaskets",
                                              "snows",
                                              "portals",
                                              "chineseFireworks",
                                              "moles",
                                              "stones",
                                              "orangutans",
                                              "cannons",
                                              "coconutTrees",
                                              "leaves",
                                              "notSpreadableTiles",
                                              "resins",
                                              "randomDiscoFlowers",
                                              "owlEggSeats",
                                              "specificSpawnerChances",
                                              "spawnerPatterns",
                                              "dropLimits",
                                              "gravityDirections"};

/// The record as JSON, with the element lists (and each rat's attack tiles) as sets.
Json AsSets(const LevelData& level) {
  Json json = Json::parse(ToJson(level));
  const auto sort = [](Json& list) {
    if (!list.is_array()) return;
    std::sort(list.begin(), list.end(),
              [](const Json& a, const Json& b) { return a.dump() < b.dump(); });
  };
  for (const std::string_view key : kElementLists) sort(json[std::string(key)]);
  for (Json& rat : json["rats"]) sort(rat["attackTiles"]);
  return json;
}

/// The first key where two records differ, with both values.
std::string FirstDifference(const Json& saved, const Json& shipped) {
  for (const auto& [key, value] : shipped.items()) {
    if (saved[key] != value) {
      return fmt::format("{}: saved {} shipped {}", key, saved[key].dump().substr(0, 160),
                         value.dump().substr(0, 160));
    }
  }
  return "the same";
}

class RoundTrip : public EditorScene {
 protected:
  RoundTrip() { platform.dataFolder = folder_.path.string(); }

  /// Level `n` as the editor's Load leaves it: the scene reloaded on the level's number.
  LE_Controller& OpenLevel(int n) {
    LE_Controller::levelNum = n;
    LE_Controller::isLevelTesting = false;
    LE_Controller::selectedTool = ToolType::none;
    TheWorld().RegisterScene(scenes::kLevelEditor, BuildLevelEditorScene);
    TheWorld().LoadScene(scenes::kLevelEditor);
    Tick(3);
    // The snow areas come half a second after the load.
    RunFor(0.6f);
    controller_ = TheWorld().FindScene(scenes::kLevelEditor)->Get<LE_Controller>();
    return *controller_;
  }

  static LevelData ReadFile(const fs::path& path) {
    std::ifstream in(path);
    return FromJson<LevelData>(std::string(std::istreambuf_iterator<char>(in), {}));
  }
  static fs::path ShippedPath(int n) {
    return fmt::format("{}/../content/levels/level{}.json", SourceFolder(), n);
  }
  static std::string Text(const fs::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static LevelData Shipped(int n) { return ParseLevel(Text(ShippedPath(n))); }
  static int ShippedCount() {
    int count = 0;
    while (
        fs::exists(fmt::format("{}/../content/levels/level{}.json", SourceFolder(), count + 1))) {
      ++count;
    }
    return count;
  }

  /// Opens, saves and reads back level `n`; the error panel's text when the save refused.
  std::optional<LevelData> SaveAgain(int n, std::string& refusal) {
    LE_Controller& editor = OpenLevel(n);
    fs::remove(EditorLevelPath(n));
    editor.Play_SaveLevel(n);
    if (!fs::exists(EditorLevelPath(n)) || editor.objError->IsActiveInHierarchy()) {
      refusal = editor.ErrorText->GetText();
      return std::nullopt;
    }
    return ReadFile(EditorLevelPath(n));
  }

  TempFolder folder_;
};

TEST_F(RoundTrip, ALoadedRatShowsItsNumbersAndLeavesTheInputsOfItsZerosEmpty) {
  const LevelData shipped = Shipped(1);
  ASSERT_GT(shipped.rats.at(0).health, 0);
  ASSERT_EQ(shipped.rats.at(0).coolDown, 0);
  ASSERT_EQ(shipped.rats.at(0).startCoolDown, 0);
  const LE_RatData& rat = *OpenLevel(1).ratData.at(0);
  EXPECT_EQ(rat.ratHP_IF->GetText(), std::to_string(shipped.rats[0].health));
  EXPECT_EQ(rat.ratCD_IF->GetText(), "");
  EXPECT_EQ(rat.ratBCD_IF->GetText(), "");
  EXPECT_EQ(rat.ratCD, 0);
  EXPECT_EQ(rat.ratBCD, 0);
}

TEST_F(RoundTrip, EverySmallShippedLevelSavedAgainIsTheShippedFile) {
  const int count = ShippedCount();
  ASSERT_GE(count, 900);
  int small = 0;
  std::vector<std::string> faults;
  for (int n = 1; n <= count && faults.size() < 10; ++n) {
    const LevelData shipped = Shipped(n);
    if (!shipped.multiboard.empty()) continue;
    ++small;
    std::string refusal;
    const std::optional<LevelData> saved = SaveAgain(n, refusal);
    if (!saved) {
      faults.push_back(fmt::format("level {} was not saved: {}", n, refusal));
    } else if (const Json a = AsSets(*saved), b = AsSets(shipped); a != b) {
      faults.push_back(fmt::format("level {}: {}", n, FirstDifference(a, b)));
    } else if (Text(EditorLevelPath(n)) != Text(ShippedPath(n))) {
      // The same record, and the same file: the lists keep their loaded order, which play and
      // the hashes of its runs depend on.
      faults.push_back(fmt::format("level {} lists its entries in another order", n));
    }
  }
  for (const std::string& fault : faults) ADD_FAILURE() << fault;
  EXPECT_EQ(small, 899) << "every level but the 61 multiboards";
  errors.Take();
}

TEST_F(RoundTrip, AMultiboardKeepsEveryElementAndZoneAndItsCroppedFileReadsBack) {
  int multiboards = 0;
  for (int n = 1; n <= ShippedCount(); ++n) {
    const LevelData shipped = Shipped(n);
    if (shipped.multiboard.empty()) continue;
    ++multiboards;
    std::string refusal;
    const std::optional<LevelData> saved = SaveAgain(n, refusal);
    ASSERT_TRUE(saved) << n << ": " << refusal;
    EXPECT_EQ(saved->columnCount, 30);
    const LevelData cropped = ReadFile(CroppedLevelPath(n));
    EXPECT_GE(cropped.rowCount, shipped.rowCount) << n;
    EXPECT_LE(cropped.rowCount, shipped.rowCount + 1) << n;
    EXPECT_GE(cropped.columnCount, shipped.columnCount) << n;
    EXPECT_LE(cropped.columnCount, shipped.columnCount + 1) << n;
    EXPECT_EQ(cropped.multiboard.size(), shipped.multiboard.size()) << n;
    EXPECT_EQ(cropped.obstacles.size(), shipped.obstacles.size()) << n;
    EXPECT_EQ(cropped.snows.size(), shipped.snows.size()) << n;
    EXPECT_NO_THROW(ValidateForPlay(cropped)) << n;
    if (cropped.rowCount == shipped.rowCount && cropped.columnCount == shipped.columnCount) {
      EXPECT_EQ(FirstDifference(AsSets(cropped), AsSets(shipped)), "the same") << n;
    }
  }
  EXPECT_EQ(multiboards, 61);
  errors.Take();
}

TEST_F(RoundTrip, ALevelSavedOpenedAgainAndSavedIsTheSameFileByteForByte) {
  // Between them every element there is, a tutorial, and a board of each size.
  for (const int n :
       {1, 51, 100, 101, 103, 104, 106, 108, 110, 111, 115, 119, 134, 135, 146, 156, 61}) {
    LE_Controller& editor = OpenLevel(n);
    if (n == 1) {
      // What no shipped level holds, the save carries over too.
      LevelData& loaded = *editor._levelData;
      loaded.rats[2].armor = 3;
      loaded.rats[2].currentCoolDown = 2;
      loaded.gravityDirections = {{9, GravityDirection::Right}, {17, GravityDirection::Up}};
      loaded.pregameBoosterDiscoTargetTile = 27;
      loaded.pregameBoosterTripleTargetTile = 28;
      loaded.pregameBoosterDoubleVerticalTargetTile = 35;
      loaded.pregameBoosterDoubleHorizontalTargetTile = 36;
    }
    fs::remove(EditorLevelPath(n));
    editor.Play_SaveLevel(n);
    ASSERT_TRUE(fs::exists(EditorLevelPath(n))) << n << ": " << editor.ErrorText->GetText();
    const std::string first = Text(EditorLevelPath(n));
    const std::string firstCropped = Text(CroppedLevelPath(n));

    // The editor starts again on the saved file, and saves it over itself.
    LE_Controller& again = OpenLevel(n);
    again.Play_SaveLevel(n);
    ASSERT_TRUE(again.fileExistWarning->IsActiveInHierarchy()) << n;
    again.FileExistWarningOverWrite();
    EXPECT_EQ(Text(EditorLevelPath(n)), first) << n;
    EXPECT_EQ(Text(CroppedLevelPath(n)), firstCropped) << n;
    if (n == 1) {
      const LevelData saved = ReadFile(EditorLevelPath(n));
      EXPECT_EQ(saved.rats[2].armor, 3);
      EXPECT_EQ(saved.gravityDirections.size(), 2u);
      EXPECT_EQ(saved.pregameBoosterDoubleHorizontalTargetTile, 36);
    }
  }
  errors.Take();
}

}  // namespace
}  // namespace mv::editor
