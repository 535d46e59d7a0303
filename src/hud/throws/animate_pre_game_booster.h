// Flies rewards in, and throws them onto the board.
#pragma once

#include <optional>

#include "hud/hud_part.h"

namespace mv::BasicMatch3 {

// TODO(hud): nothing flies; playing on gives its moves, but no power-ups.
class AnimatePreGameBooster : public HudPart {
 public:
  using HudPart::HudPart;

  /// The rewards of playing on, from their badges' places in the world. It adds four moves, and
  /// releases the hold that `TurnEnd::OnPlayOn` is about to take.
  void AnimateOutOfMoves(Vec2 moveStart, std::optional<Vec2> tripleStart,
                         std::optional<Vec2> discoStart);
  void AnimateAcorn(int /*acornStreak*/) {}
};

}  // namespace mv::BasicMatch3
