// The generator panel: the power-up that the generator tool sets a spawner to make, chosen by
// five toggles.
#pragma once

#include <string_view>

#include "editor/le_tile_data.h"
#include "editor/widgets/editor_toggle.h"
#include "engine/scene/component.h"

namespace mv::editor {

class LE_GeneratorSettings : public Component {
 public:
  /// A power-up, `SingleFirework` to `DiscoBall`; `None` until one is chosen.
  DropType selectedDroptype = DropType::None;
  std::string_view selectedsprite;

  Ref<EditorToggle> singleFW, DoubleVFW, DoubleHFW, TripleFW, DiscoFW;

  /// The first toggle that is on, in the order single, double vertical, double horizontal,
  /// triple, disco, gives the choice; with none on it stays.
  void SetGeneratorData();
  /// Stamps the chosen power-up and its picture onto the cell.
  void InitializeGeneratorData(LE_TileData& tile);
  /// After a load: every generator shows its power-up.
  void InitImgs();

  void OnStart() override;

  static LE_GeneratorSettings& Build(NodeArg parent, const Place& place);
};

}  // namespace mv::editor
