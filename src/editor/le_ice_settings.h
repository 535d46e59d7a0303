// The ice panel: the ice level that the ice tool puts on every cell it is used on, 1 to 6.
#pragma once

#include <string_view>

#include "editor/le_tile_data.h"
#include "editor/widgets/option_row.h"
#include "engine/scene/component.h"

namespace mv::editor {

class LE_IceSettings : public Component {
 public:
  /// 1 to 6; 0 until one is chosen.
  int selectedIceLevel = 0;
  /// The picture of the chosen level.
  std::string_view selectedsprite;

  /// A level outside 1 to 6 changes nothing.
  void SetIceData(int level);
  /// Stamps the chosen level and its picture onto the cell.
  void InitializeIceData(LE_TileData& tile);
  /// After a load: every cell with ice shows the picture of its level.
  void InitImgs();

  void OnStart() override;

  Ref<OptionRow> levels;

  /// The panel with its level buttons ("Level1" ...).
  static LE_IceSettings& Build(NodeArg parent, const Place& place);
};

}  // namespace mv::editor
