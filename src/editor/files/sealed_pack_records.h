// The editor's eight kinds of sealed pack as the level record holds them: a size, a direction and
// a pack type. The load finds the kind of a record, the save the record of a kind.
#pragma once

#include <optional>

#include "board/records/element_data.h"
#include "editor/le_tile_data.h"

namespace mv::editor {

struct SealedPackShape {
  SealedPackEditor kind;
  int width, height;
  BasicMatch3::SealedPackDirection direction;
  BasicMatch3::SealedPackType type;
};

/// Nothing for a kind outside 1 to 8.
std::optional<SealedPackShape> SealedPackShapeOf(SealedPackEditor kind);
/// The kind of a record's size and pack type; nothing for any other shape. The direction follows
/// from the size and is not read.
std::optional<SealedPackEditor> SealedPackKindOf(const BasicMatch3::SealedPackData& pack);

}  // namespace mv::editor
