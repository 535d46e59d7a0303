// A move that the player could make.
#pragma once

#include "board/detection/tile_slots.h"
#include "engine/core/math.h"

namespace mv::BasicMatch3 {

/// The first three after `None` are also the kinds of pattern, and are stored in the tables.
enum class HintType {
  None,
  Merge,
  Match,
  DiscoDisco,
  DiscoFirework,
  DiscoDrop,
  FireworkFirework,
  Tap,
};

/// Its indexes are cells of the window, not tiles: look them up in `currentValidIndexList`.
struct HintData {
  /// The drops that wait for the parent to join them, or the second power-up of a pair.
  TileSlots<7> childrenIndexes;
  HintType hintType = HintType::None;
  /// Where the parent goes to complete a shape; -1 for a tap or a pair found without a shape.
  int otherTileIndex = -1;
  /// The drop to move or tap; -1 when there is no move.
  int parentTileIndex = -1;
  /// One step along an axis, or zero for a tap.
  Vec2 swapHintDirection{0, 0};

  void Reset() { *this = {}; }
};

}  // namespace mv::BasicMatch3
