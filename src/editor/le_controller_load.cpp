// Loading a level into the editor's board: the cells, the level-wide inputs and the zone panels.
#include <fmt/format.h>

#include <filesystem>

#include "editor/files/editor_level_files.h"
#include "editor/files/editor_level_reader.h"
#include "editor/le_controller.h"
#include "editor/le_tile_data.h"
#include "editor/le_ui_handle.h"
#include "editor/le_zone_data.h"
#include "editor/level_templates.h"
#include "engine/content/content.h"
#include "engine/content/read_file.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/text_field.h"
#include "foundation/general_helper.h"

namespace mv::editor {
namespace {

using namespace BasicMatch3;

/// Zoom and pan wait this long after a load, so that the load's own clicks and scrolls pass.
constexpr float kInputAfterLoadSeconds = 1.5f;

void Show(const Ref<TextField>& input, int value) {
  if (input) input->SetText(fmt::format("{}", value));
}

/// A chance as its input shows it: 0.2 is "20".
void ShowPercent(const Ref<TextField>& input, float ratio) {
  if (input) input->SetText(fmt::format("{}", ratio * 100));
}

}  // namespace

std::optional<LevelData> LE_Controller::ReadEditorLevel(int n, std::vector<std::string>& problems) {
  const std::filesystem::path path = EditorLevelPath(n);
  try {
    if (std::optional<std::string> text = TryReadFile(path.string(), kMaxLevelFileBytes)) {
      return OpenEditorLevel(*text, path.filename().string(), problems);
    }
  } catch (const std::runtime_error& error) {
    problems.push_back(error.what());
    return std::nullopt;
  }
  // The shipped level as the build holds it; a downloaded version is the game's, not the editor's.
  if (n < 1) return std::nullopt;
  const std::string shipped = fmt::format("levels/level{}.json", n);
  if (std::optional<std::string> text = TheContent().TryRead(shipped)) {
    return OpenEditorLevel(*text, fmt::format("shipped level {}", n), problems);
  }
  return std::nullopt;
}

void LE_Controller::LoadLevel(int levelNumber) {
  const std::string path =
      "Assets/LevelEditor_Levels/Temp_Levels/level" + std::to_string(levelNum) + ".asset";
  LevelData level;
  if (isLevelTesting) {
    isLevelTesting = false;
    // TODO(editor): the tested record comes back with the test-play hand-over.
    level = testLevelData.value_or(TemplateFor(colums));
  } else if (!std::filesystem::exists(path)) {
    level = TemplateFor(colums);
  } else {
    // TODO(editor): reading the saved editor level; until then it starts from the template.
    level = TemplateFor(colums);
  }
  if (levelNumber == -1) level = TemplateFor(colums);

  if (levelNum >= 1) kovelLevelNo = levelNum;
  if (textLevelNum) textLevelNum->SetText(fmt::format("{}", kovelLevelNo < 1 ? 0 : kovelLevelNo));
  LoadZones(level);
  GeneralHelper::Instance().levelEditorCatPlay = level.catRecommended;
  movesCapacity = level.movesCount;
  Show(movesIF, movesCapacity);
  gaugeCapacity = level.gaugeCapacity;
  // TODO(editor): the random-same and random drop panels, the pre-game boosters and the rats.
  levelType = static_cast<int>(level.levelType);
  star2Capacity = level.star2Capacity;
  star3Capacity = level.star3Capacity;
  Show(star2CapacityIF, star2Capacity);
  Show(star3CapacityIF, star3Capacity);
  // TODO(editor): the elements of a stored level: obstacles, layers, blocks and spawners.
  LoadSpawnerChances(level);
  LoadTiles(level);
  LoadHeroCats(level);
  for (const Ref<LE_TileData>& tile : tiles) tile->SyncVisualsToData();
  After(kInputAfterLoadSeconds, [this] { canInput = true; });
}

void LE_Controller::LoadZones(const LevelData& level) {
  if (!uiHandleRef) return;
  const auto& zones = uiHandleRef->zones;
  for (std::size_t j = 0; j < level.multiboard.size() && j < zones.size(); ++j) {
    if (!zones[j]) continue;
    const MultiboardZoneData& zone = level.multiboard[j];
    zones[j]->Load(zone.startIndex % colums, zone.endIndex % colums, zone.startIndex / colums,
                   zone.endIndex / colums, zone.moveCount);
  }
}

void LE_Controller::LoadSpawnerChances(const LevelData& level) {
  for (const DropChanceData& chance : level.spawnerChances) {
    const int dropLevel = chance.dropData.level;
    const auto levelled = [&](std::initializer_list<Ref<TextField>*> inputs) {
      if (dropLevel >= 1 && dropLevel <= static_cast<int>(inputs.size())) {
        ShowPercent(*inputs.begin()[dropLevel - 1], chance.ratio);
      }
    };
    switch (chance.dropData.dropType) {
      case DropType::Red:
        ShowPercent(redRatioIF, chance.ratio);
        break;
      case DropType::Yellow:
        ShowPercent(yellowRatioIF, chance.ratio);
        break;
      case DropType::Purple:
        ShowPercent(purpleRatioIF, chance.ratio);
        break;
      case DropType::Blue:
        ShowPercent(blueRatioIF, chance.ratio);
        break;
      case DropType::Turquoise:
        ShowPercent(turquoiseRatioIF, chance.ratio);
        break;
      case DropType::Green:
        ShowPercent(greenRatioIF, chance.ratio);
        break;
      case DropType::SingleFirework:
        ShowPercent(singleFWRatioIF, chance.ratio);
        break;
      case DropType::DoubleFireworkHorizontal:
        ShowPercent(doubleHorizontalFWRatioIF, chance.ratio);
        break;
      case DropType::DoubleFireworkVertical:
        ShowPercent(doubleVerticalFWRatioIF, chance.ratio);
        break;
      case DropType::TripleFirework:
        ShowPercent(tripleFWRatioIF, chance.ratio);
        break;
      case DropType::DiscoBall:
        ShowPercent(discoBallRatioIF, chance.ratio);
        break;
      case DropType::OwlEgg:
        ShowPercent(owlEggRatioIF, chance.ratio);
        break;
      case DropType::DiscoFlower:
        levelled({&flower1IF, &flower2IF, &flower3IF, &flower4IF});
        break;
      case DropType::DiscoFlowerEmpty:
        levelled({&emptyFlower1IF, &emptyFlower2IF, &emptyFlower3IF, &emptyFlower4IF});
        break;
      case DropType::Firefly:
        levelled({&firefly1_1IF, &firefly1_2IF, &firefly1_3IF});
        break;
      case DropType::Firefly4:
        levelled({&firefly2_1IF, &firefly2_2IF, &firefly2_3IF});
        break;
      case DropType::Cheese:
        levelled({&cheese1IF, &cheese2If});
        break;
      default:
        break;
    }
  }
}

void LE_Controller::LoadTiles(const LevelData& level) {
  for (std::size_t j = 0; j < level.tiles.size() && j < tiles.size(); ++j) {
    const TileData& tile = level.tiles[j];
    LE_TileData& cell = *tiles[j];
    cell.tileType = tile.tileType;
    if (!cell.isIce) cell.dropType = tile.dropData.dropType;
    cell.isSpawner = tile.isSpawner;
    cell.dropLevel = tile.dropData.level;
    cell.isGenerator = tile.isGenerator;
    cell.generatorDropType = tile.generatorDropType;
  }
}

void LE_Controller::LoadHeroCats(const LevelData& level) {
  catGroup = level.catGroup;
  catRecommended = level.catRecommended;
  int* capacities[] = {&catGaugeCapacity1, &catGaugeCapacity2, &catGaugeCapacity3};
  const Ref<TextField> inputs[] = {catGaugeCapacity1IF, catGaugeCapacity2IF, catGaugeCapacity3IF};
  for (std::size_t k = 0; k < 3 && k < level.catGaugeCapacities.size(); ++k) {
    *capacities[k] = level.catGaugeCapacities[k];
    Show(inputs[k], *capacities[k]);
  }
  if (catLevelIF) catLevelIF->SetText("1");
  const Ref<Toggle> recommended[] = {catRecomm3, catRecomm1, catRecomm2};
  if (const Ref<Toggle>& toggle = recommended[((catRecommended % 3) + 3) % 3]) toggle->SetOn(true);
  LoadCatGroup(catGroup);
}

}  // namespace mv::editor
