// The ivy panel: the ivy level that the ivy tool puts on every cell it is used on, 1 to 2.
#pragma once

#include <string_view>

#include "editor/le_tile_data.h"
#include "editor/widgets/option_row.h"
#include "engine/scene/component.h"

namespace mv::editor {

class LE_IvySettings : public Component {
 public:
  /// 1 to 2; 0 until one is chosen.
  int selectedIvyLevel = 0;
  /// The picture of the chosen level.
  std::string_view selectedsprite;

  /// A level outside 1 to 2 changes nothing.
  void SetIvyData(int level);
  /// Stamps the chosen level and its picture onto the cell.
  void InitializeIvyData(LE_TileData& tile);
  /// After a load: every cell with ivy shows the picture of its level.
  void InitImgs();

  void OnStart() override;

  Ref<OptionRow> levels;

  /// The panel with its level buttons ("Level1" ...).
  static LE_IvySettings& Build(NodeArg parent, const Place& place);
};

}  // namespace mv::editor
