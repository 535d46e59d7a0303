// The cannon panel: the colour of the cannons the tool places, and the drop count of the cannon
// last placed or clicked.
#pragma once

#include "editor/le_tile_data.h"
#include "editor/widgets/number_input.h"
#include "editor/widgets/option_row.h"
#include "engine/scene/component.h"

namespace mv::editor {

class LE_Cannon : public Component {
 public:
  Ref<LE_TileData> selectedCannon;
  Ref<NumberInput> dropCountIF;
  /// The colour buttons, which the palette binds.
  Ref<OptionRow> colours;

  /// Selects the cell and shows its drop count.
  void InitializeCannonData(LE_TileData& tile);
  /// The typed count into the selected cannon.
  void SetCannonData();

  void OnStart() override;

  static LE_Cannon& Build(NodeArg parent, const Place& place);
};

}  // namespace mv::editor
