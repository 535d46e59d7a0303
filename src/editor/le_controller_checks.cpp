// The sum of the normal spawners' chances, the error panel, and the reset of the tool that every
// save begins with.
#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "editor/le_controller.h"
#include "editor/le_selection_indicator.h"
#include "editor/le_ui_controller.h"
#include "engine/core/log.h"
#include "engine/text/text.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_field.h"

namespace mv::editor {
namespace {

/// An input's percent as a fraction of 1: empty is 0, and a text that is no number is nothing.
std::optional<float> PercentOf(const TextField& input) {
  const std::string text = input.GetText();
  if (text.empty()) return 0.0f;
  float percent = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), percent);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return percent / 100;
}

/// Whole percent, with halves going to the even neighbour.
std::string WholePercent(float fraction) {
  return fmt::format("{}", static_cast<long>(std::nearbyint(fraction * 100)));
}

}  // namespace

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
