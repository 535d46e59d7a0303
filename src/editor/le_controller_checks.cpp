// The checks every level passes before a numbered save or a test-play, the sum of the normal
// spawners' chances, the error panel, and the reset of the tool that every save begins with.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "editor/le_controller.h"
#include "editor/le_random_drop.h"
#include "editor/le_rat_data.h"
#include "editor/le_selection_indicator.h"
#include "editor/le_snow_controller.h"
#include "editor/le_tile_data.h"
#include "editor/le_ui_controller.h"
#include "editor/le_ui_handle.h"
#include "editor/le_zone_data.h"
#include "editor/widgets/number_input.h"
#include "engine/core/log.h"
#include "engine/text/text.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_field.h"
#include "foundation/records/card.h"

namespace mv::editor {
namespace {

using BasicMatch3::RatType;

/// An input's percent as a fraction of 1: empty is 0, and a text that is no number is nothing.
std::optional<float> PercentOf(const TextField& input) {
  const std::string text = input.GetText();
  if (text.empty()) return 0.0f;
  const std::optional<double> percent = ParseDecimalNumber(text);
  if (!percent) return std::nullopt;
  return static_cast<float>(*percent) / 100;
}

/// Whole percent, with halves going to the even neighbour.
std::string WholePercent(float fraction) {
  return fmt::format("{}", static_cast<long>(std::nearbyint(fraction * 100)));
}

/// The rats that throw or guard, and so must have a cooldown.
bool NeedsCoolDown(RatType type) {
  switch (type) {
    case RatType::CheeseYellow:
    case RatType::CheeseRed:
    case RatType::Water:
    case RatType::Leaf:
    case RatType::Resin:
    case RatType::GuardedMouse:
    case RatType::GuardedMouse2:
      return true;
    default:
      return false;
  }
}

/// The smallest cooldown such a rat may have: it attacks every move at most.
constexpr int kMinCoolDown = 1;

bool IsDropUnderSnowForbidden(DropType type) {
  // Colours, random placeholders and power-ups; the special drops may lie under snow.
  return type >= DropType::Red && type <= DropType::DiscoBall;
}

}  // namespace

bool LE_Controller::ControlsBeforePlaySave() {
  if (ErrorText) ErrorText->SetText("");
  std::vector<std::string> messages;

  int randomBirds = 0, randomFlowers = 0, randomButterflies = 0, emptyCannons = 0;
  for (const Ref<LE_TileData>& tile : tiles) {
    const LE_TileData& cell = *tile;
    if (cell.birdContains == 1 && cell.birdRandom == 1 &&
        cell.obstacleType == ObstacleType::BirdCage) {
      ++randomBirds;
    }
    if (cell.isDiscoFlowerRandom && cell.dropType == DropType::DiscoFlowerEmpty) ++randomFlowers;
    if (cell.butterFlyContains == 1 && cell.butterFlyRandom == 1 &&
        cell.obstacleType == ObstacleType::Ice && cell.dropType == DropType::None) {
      ++randomButterflies;
    }
    if (cell.isCannon && cell.cannonDropCount == 0) ++emptyCannons;
  }

  if (snowController) {
    for (const Ref<LE_Snow>& snow : snowController->snowList) {
      for (const int index : snow->indexes) {
        if (index < 0 || index >= static_cast<int>(tiles.size())) continue;
        if (IsDropUnderSnowForbidden(tiles[index]->dropType)) {
          messages.emplace_back("*Check drops under the snow");
          break;
        }
      }
    }
  }

  bool ratWithoutHealth = false;
  for (std::size_t k = 0; k < ratData.size(); ++k) {
    if (!ratData[k]) continue;
    const LE_RatData& rat = *ratData[k];
    if (NeedsCoolDown(static_cast<RatType>(rat.ratType)) && rat.ratCD < kMinCoolDown) {
      messages.push_back(fmt::format("*Check rat{} CDs (Input field <= 1)", k + 1));
    }
    if (rat.ratHP < 1) ratWithoutHealth = true;
  }
  if (ratWithoutHealth) messages.emplace_back("*Check rat HPs (Input field <= 0)");

  if (randomDrop) {
    float sum = 0;
    for (const float ratio :
         {randomDrop->blueRatio, randomDrop->redRatio, randomDrop->purpleRatio,
          randomDrop->turqoiseRatio, randomDrop->greenRatio, randomDrop->yellowRatio}) {
      sum += ratio;
    }
    if (sum <= 0.02f) messages.emplace_back("*Check random drop chances (total chance <= 0)");
    if (sum < 0.99f || sum > 1.01f) {
      messages.emplace_back("*Check random drop chances (total chance != 100)");
    }
  }

  if (randomButterflies < randomButterFliesCount) {
    messages.emplace_back("*Fix random butterfly count (input field butterfly > tile butterfly )");
  }
  if (randomButterFliesCount == 0 && randomButterflies > 0) {
    messages.emplace_back("*Fix random buttefly count (input field butterfly =0)");
  }
  if (randomBirds < randomBirdCount) {
    messages.emplace_back("*Fix random bird count (input field birds > tile birds )");
  }
  if (randomBirdCount == 0 && randomBirds > 0) {
    messages.emplace_back("*Fix random bird count (input field birds =0)");
  }
  if (randomFlowers < randomFlowerCount) {
    messages.emplace_back("*Fix random flower count (input field flower > tile flower )");
  }
  if (randomFlowerCount == 0 && randomFlowers > 0) {
    messages.emplace_back("*Fix random flower count (input field flower =0)");
  }

  if (const std::optional<float> total = ControlNormalSpawnerChances(); !total) {
    messages.emplace_back("*Check normalSpawnerChances (an input is not a number)");
  } else if (*total < 0.98f || *total > 1.02f) {
    messages.emplace_back("*Check normalSpawnerChances (total != 100)");
  }

  if (emptyCannons > 0) {
    messages.push_back(
        fmt::format("*Cannon drop count can't be zero({} cannons are empty)", emptyCannons));
  }

  // What the conversion itself would stumble on, found before it starts: a portal entrance that
  // has no exit, a zone whose inputs are no numbers or lie off the board, a hero level that is
  // not a whole number.
  for (const Ref<LE_TileData>& tile : tiles) {
    const LE_TileData& cell = *tile;
    if (!cell.isPortal || !cell.isPortalIn) continue;
    const bool paired = std::ranges::any_of(tiles, [&](const Ref<LE_TileData>& other) {
      return other->portalIndex == cell.portalIndex && other->tileIndex != cell.tileIndex;
    });
    if (!paired) {
      messages.push_back(fmt::format("*Check portal {} (its entrance at tile {} has no exit)",
                                     cell.portalIndex, cell.tileIndex));
    }
  }
  if (colums >= kMultiboardColumns && uiHandleRef) {
    for (std::size_t j = 0; j < uiHandleRef->zones.size(); ++j) {
      LE_ZoneData* zone = uiHandleRef->zones[j].Get();
      if (!zone) continue;
      zone->Activate();
      if (!zone->Save()) {
        messages.push_back(fmt::format("*Check zone {} (an input is not a whole number)", j + 1));
        continue;
      }
      if (!zone->IsUsed()) continue;
      const auto onBoard = [](int value, int size) { return value >= 0 && value < size; };
      if (!onBoard(zone->x1, colums) || !onBoard(zone->x2, colums) || !onBoard(zone->y1, rows) ||
          !onBoard(zone->y2, rows) || zone->x2 < zone->x1 || zone->y2 < zone->y1) {
        messages.push_back(fmt::format("*Check zone {} (its cells lie off the board)", j + 1));
      }
    }
  }
  // As the test-play's preparation, which a save runs as well, refuses it.
  if (const std::optional<int> heroLevel =
          catLevelIF ? ParseWholeNumber(catLevelIF->GetText()) : std::optional<int>(1);
      !heroLevel || *heroLevel < 1 || *heroLevel > kMaxCatLevel) {
    messages.push_back(fmt::format("*Check hero level (Input field not 1 to {})", kMaxCatLevel));
  }
  // A level-wide input that holds no number was not taken when it was edited: the level would
  // be saved with the value before it, while the input shows another.
  const std::pair<std::string_view, std::vector<Ref<TextField>>> wholeNumbers[] = {
      {"moves", {movesIF}},
      {"stars", {star2CapacityIF, star3CapacityIF}},
      {"random counts", {randomBirdsIF, randomFlowerIF, randomButterFliesIF}},
      {"hero gauges", {catGaugeCapacity1IF, catGaugeCapacity2IF, catGaugeCapacity3IF}},
  };
  for (const auto& [name, inputs] : wholeNumbers) {
    const bool refused = std::ranges::any_of(inputs, [](const Ref<TextField>& input) {
      return input && !input->GetText().empty() && !ParseWholeNumber(input->GetText());
    });
    if (refused) {
      messages.push_back(fmt::format("*Check the {} (Input field is not a whole number)", name));
    }
  }

  if (messages.empty()) return false;
  std::string text;
  for (const std::string& message : messages) text += message + "\n\n";
  ShowErrorPanel(kChecksFailedTitle, text);
  return true;
}

std::optional<float> LE_Controller::ControlNormalSpawnerChances() {
  const Ref<TextField> inputs[] = {
      redRatioIF,
      yellowRatioIF,
      blueRatioIF,
      purpleRatioIF,
      turquoiseRatioIF,
      greenRatioIF,
      firefly1_1IF,
      firefly1_2IF,
      firefly1_3IF,
      firefly2_1IF,
      firefly2_2IF,
      firefly2_3IF,
      cheese1IF,
      cheese2If,
      singleFWRatioIF,
      doubleHorizontalFWRatioIF,
      doubleVerticalFWRatioIF,
      tripleFWRatioIF,
      discoBallRatioIF,
      owlEggRatioIF,
      flower1IF,
      flower2IF,
      flower3IF,
      flower4IF,
      emptyFlower1IF,
      emptyFlower2IF,
      emptyFlower3IF,
      emptyFlower4IF,
  };
  float sum = 0;
  for (const Ref<TextField>& input : inputs) {
    if (!input) continue;
    const std::optional<float> chance = PercentOf(*input);
    if (!chance) {
      LogWarning("The spawner chance \"{}\" is not a number", input->GetText());
      return std::nullopt;
    }
    sum += *chance;
  }
  if (textNormalSpawnerTotal) textNormalSpawnerTotal->SetText(WholePercent(sum));
  if (textNormalSpawnerRemaining) textNormalSpawnerRemaining->SetText(WholePercent(1 - sum));
  return sum;
}

void LE_Controller::CloseErrorClick() {
  if (objError) objError->SetActive(false);
}

void LE_Controller::ResetDropLimit() {
  SelectTool(ToolType::multiplePlace);
  if (!uiContRef || uiContRef->toolsTileSpawner.empty() || !uiContRef->toolsTileSpawner[0]) return;
  LE_SelectionIndicator::SetPos(uiContRef->toolsTileSpawner[0]->GetNode().Position());
}

}  // namespace mv::editor
