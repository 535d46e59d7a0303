// The pieces that the collectors' views are put together from. Each is a new child of `parent`,
// and shows only within the board's mask.
#pragma once

#include <string>
#include <string_view>

#include "board/records/board_types.h"
#include "engine/effects/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"

namespace mv {
class Text;
}

namespace mv::BasicMatch3 {

/// `family` followed by the colour's name: "drops/" gives "drops/red".
std::string OfColor(std::string_view family, DropType color);

template <class Kind = Sprite>
Kind& AddPiece(Node& parent, std::string name, std::string_view art, int order, Vec2 at = {}) {
  Kind& piece = parent.AddChild(std::move(name), at).template Add<Kind>(art);
  piece.sorting.Edit().order = order;
  piece.maskInteraction = MaskInteraction::VisibleInsideMask;
  return piece;
}

/// Hidden. It plays each time its node is switched on.
Node& AddHiddenEffect(Node& parent, std::string name, std::string_view effect, int order,
                      Vec2 at = {});
/// A number for a wooden board.
Text& AddCounter(Node& parent, int order, Vec2 at);

/// Plays an effect in front of the board, on a child of `parent` that ends after `seconds`.
void PlayPassingEffect(Node& parent, std::string_view effect, Vec2 position, float seconds);

}  // namespace mv::BasicMatch3
