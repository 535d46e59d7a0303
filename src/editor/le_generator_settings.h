// The generator panel: the power-up the generator tool stamps onto the spawners.
#pragma once

#include "editor/le_tile_data.h"
#include "engine/scene/component.h"

namespace mv::editor {

class LE_GeneratorSettings : public Component {
 public:
  /// A power-up, `SingleFirework` to `DiscoBall`; `None` until one is chosen.
  DropType selectedDroptype = DropType::None;
  /// Stamps the chosen power-up and its picture onto the cell.
  void InitializeGeneratorData(LE_TileData& tile);
};

}  // namespace mv::editor
