// The sealed-pack panel: the kind of pack that the sealed-pack tool puts on a cell, which is the
// pack's top-left cell. The kind alone gives the pack's size; the head's marker is stretched over
// the whole pack.
#pragma once

#include <string_view>

#include "editor/le_tile_data.h"
#include "editor/widgets/option_row.h"
#include "engine/scene/component.h"

namespace mv::editor {

class LE_SealPack : public Component {
 public:
  SealedPackEditor selectedSealedPack = SealedPackEditor::None;
  std::string_view selectedsprite;

  /// A kind outside 1 to 8 changes nothing.
  void SetSealPackData(int type);
  /// Stamps the chosen kind with its picture, offset and size onto the cell.
  void InitializeSealPackData(LE_TileData& tile);
  /// After a load: every pack's head shows its kind's picture over the pack.
  void InitImgs();

  void OnStart() override;

  Ref<OptionRow> kinds;

  static LE_SealPack& Build(NodeArg parent, const Place& place);
};

/// Where the head's marker lies over a pack of that kind, in cells of 50 units: its offset from
/// the head's centre and its size; nothing for a kind outside 1 to 8.
struct SealedPackExtent {
  Vec2 offset;
  Vec2 size;
};
std::optional<SealedPackExtent> SealedPackExtentOf(SealedPackEditor kind);

}  // namespace mv::editor
