// The orangutan panel: the settings of the orangutan last placed, kept in its head cell: the
// chances and fixed numbers of the five power-ups it throws, how many it throws, and the colour
// and number of the drops that fill it.
#pragma once

#include <array>

#include "editor/le_tile_data.h"
#include "editor/widgets/number_input.h"
#include "editor/widgets/option_row.h"
#include "engine/scene/component.h"

namespace mv::editor {

class LE_OrangutanData : public Component {
 public:
  Ref<LE_TileData> selectedOrangutan;
  Ref<NumberInput> singleRatioIF, doubleHRatioIF, doubleVRatioIF, tripleRatioIF, discoRatioIF;
  Ref<NumberInput> singleConstantIF, doubleHConstantIF, doubleVConstantIF, tripleConstantIF,
      discoConstantIF;
  Ref<NumberInput> totalFWIF, totalDropIF;
  /// The drop colour, from red: its index + 1 is the drop type.
  Ref<OptionRow> selectedDrop;

  /// Selects the head cell and shows its settings.
  void InitializeOrangutanData(LE_TileData& tile);
  /// Each input that is not empty into its field, in the panel's order; the colour always.
  void SetOrangutanData();

  void OnStart() override;

  static LE_OrangutanData& Build(NodeArg parent, const Place& place);

  /// The inputs in the panel's order, with the head cell's field each edits.
  struct Field {
    Ref<NumberInput> LE_OrangutanData::*input;
    int LE_TileData::*cell;
    const char* name;
    const char* label;
  };
  static const std::array<Field, 12> kFields;
};

/// Puts the colour of the head cell's drops on the plate of its orangutan's picture.
void ShowOrangutanColour(const LE_TileData& head);

}  // namespace mv::editor
