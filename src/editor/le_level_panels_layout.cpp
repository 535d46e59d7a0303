// The level's own panels at the right of the board, under the board's controls: the level type and
// the hero settings button, the pre-game boosters and the four rats. The hero settings and the rat
// picker open over the board.
#include <fmt/format.h>

#include "editor/le_cat_settings.h"
#include "editor/le_controller.h"
#include "editor/le_level_type.h"
#include "editor/le_palette_layout.h"
#include "editor/le_pre_game_booster.h"
#include "editor/le_rat_data.h"
#include "engine/scene/screen.h"

namespace mv::editor {
namespace {

constexpr float kColumnWidth = 306;
constexpr float kTop = -150;
constexpr float kRatHeight = 96;

}  // namespace

void BuildLevelPanels(Node& canvas, LE_Controller& controller) {
  const float half = (kColumnWidth - 4) / 2;
  controller.levelTypeCont =
      LE_LevelType::Build(canvas, {Anchor::TopRight, {-4 - half - 4, kTop}, {half, 40}, {1, 1}});
  LE_CatSettings::Build(canvas, {Anchor::TopRight, {-4, kTop}, {half, 40}, {1, 1}},
                        {Anchor::Center, {kPaletteWidth / 2, 120}, {330, 250}});
  controller.preGameBooster = LE_PreGameBooster::Build(
      canvas, {Anchor::TopRight, {-4, kTop - 44}, {kColumnWidth, 92}, {1, 1}});

  LE_RatSelectionPanel& picker =
      LE_RatSelectionPanel::Build(canvas, {Anchor::Center, {kPaletteWidth / 2, 0}, {430, 268}});
  for (int k = 0; k < 4; ++k) {
    controller.ratData[k] = LE_RatData::Build(canvas,
                                              {Anchor::TopRight,
                                               {-4, kTop - 140 - (kRatHeight + 4) * k},
                                               {kColumnWidth, kRatHeight},
                                               {1, 1}},
                                              k, picker);
  }
  // The picker draws over the rat panels that open it.
  picker.GetNode().SetAsLastSibling();
}

}  // namespace mv::editor
