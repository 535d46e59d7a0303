// The portal panel: whether the portal tool makes an entrance or an exit, and of which pair.
#pragma once

#include "editor/le_tile_data.h"
#include "engine/scene/component.h"

namespace mv::editor {

class LE_Portal : public Component {
 public:
  /// Shows the entrance or the exit marker as chosen, with the pair number.
  void InitializePortalData(LE_TileData& tile);
};

}  // namespace mv::editor
