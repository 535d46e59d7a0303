// The special spawner panel: the 28 drop chances, in whole percent, of the special spawner last
// placed, kept in its cell. The same 28 chances, as the level lists them, serve the normal
// spawners, whose inputs are the controller's.
#pragma once

#include <array>

#include "editor/le_controller.h"
#include "editor/le_tile_data.h"
#include "editor/widgets/number_input.h"
#include "engine/scene/component.h"

namespace mv {
class Text;
}  // namespace mv

namespace mv::editor {

class LE_SpecialSpawnerSettings : public Component {
 public:
  Ref<NumberInput> redRatioIF, yellowRatioIF, purpleRatioIF, blueRatioIF, turquoiseRatioIF,
      greenRatioIF;
  Ref<NumberInput> singleFWRatioIF, doubleHorizontalFWRatioIF, doubleVerticalFWRatioIF,
      tripleFWRatioIF, discoBallRatioIF;
  Ref<NumberInput> firefly1_1IF, firefly1_2IF, firefly1_3IF;
  Ref<NumberInput> firefly2_1IF, firefly2_2IF, firefly2_3IF;
  Ref<NumberInput> cheese1IF, cheese2IF;
  Ref<NumberInput> owlEggIF;
  Ref<NumberInput> flower1IF, flower2IF, flower3IF, flower4IF;
  Ref<NumberInput> emptyFlower1IF, emptyFlower2IF, emptyFlower3IF, emptyFlower4IF;
  /// "Special Spawner (column x row)", counted from 1.
  Ref<Text> header;
  Ref<LE_Controller> le_ControllerRef;
  /// The cell being edited; null until the panel is first opened on one.
  Ref<LE_TileData> selectedSpawner;

  /// Registers into every cell and hides itself.
  void OnStart() override;
  /// Edits this cell: the heading names it, and each input shows its chance, 0 as empty text.
  void InitializeSpawnerData(LE_TileData& tile);
  /// Each input that is not empty into its chance of the cell, in the panel's order; a text that
  /// is no number stops there.
  void SetSpawnerData();

  /// Each chance shows the drop's picture from the board's templates, when there are any.
  static LE_SpecialSpawnerSettings& Build(NodeArg parent, const Place& place,
                                          const TileChildPrefabs* views = nullptr);
};

/// One of the 28 spawner chances: the drop it stands for (level -1 for none), the special
/// spawner's field of it in the cell and in its panel, and the normal spawners' input of it.
struct SpawnerChanceRow {
  BasicMatch3::DropType type;
  int level;
  int LE_TileData::*cell;
  Ref<NumberInput> LE_SpecialSpawnerSettings::*panelInput;
  Ref<TextField> LE_Controller::*levelInput;
  /// The input's node name, and its caption.
  const char* name;
  const char* label;
};

/// The 28 chances in the order a level lists them: the colours, the fireflies of both kinds, the
/// disco flowers and empty flowers by level, the cheese, then the power-ups with the owl egg
/// before the disco ball.
extern const std::array<SpawnerChanceRow, 28> kSpawnerChanceRows;

/// The normal spawners' 28 chance inputs, in a panel at `place`, wired to the controller. Their
/// texts are what the level's spawner chances are made of, so they keep what was typed. The
/// drops' pictures come from the controller's templates.
Node& BuildNormalSpawnerSettings(NodeArg parent, const Place& place, LE_Controller& controller);

}  // namespace mv::editor
