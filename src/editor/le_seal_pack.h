// The sealed-pack panel: the kind the sealed-pack tool stamps onto the cells.
#pragma once

#include "editor/le_tile_data.h"
#include "engine/scene/component.h"

namespace mv::editor {

class LE_SealPack : public Component {
 public:
  SealedPackEditor selectedSealedPack = SealedPackEditor::None;
  void SetSealPackData(int kind);
  /// Stamps the chosen kind with its picture, size and offset onto the cell.
  void InitializeSealPackData(LE_TileData& tile);
};

}  // namespace mv::editor
