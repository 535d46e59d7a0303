// What sets the fifteen types of rat apart: what they do, and how their attack is timed.
#pragma once

#include <string_view>

#include "board/records/board_types.h"

namespace mv::BasicMatch3 {

enum class RatRole {
  /// Only takes damage.
  Bystander,
  /// Picks up an obstacle a move ahead, and then throws it at the board.
  Attacker,
  /// Wears armour, and puts it on again some moves after losing it.
  Guard,
};

/// Seconds that may depend on the length of the attack's clip.
struct AttackTime {
  float clipLengths = 0;
  float seconds = 0;

  float For(float clipLength) const;
};

struct RatKind {
  RatType type;
  /// Under content/characters.
  std::string_view character;
  RatRole role = RatRole::Bystander;
  /// What its clips' names end with while it carries nothing.
  std::string_view bareSuffix = "_normal";
  /// 2 for those whose obstacle, or armour, is the double one.
  int strength = 1;
  /// It has "_action" idles, and gloats when the player is out of moves.
  bool isLively = false;
  AttackTime throwDelay{};
  /// From the throw until the turn goes on.
  AttackTime restTime{};
};

/// Throws for a value that is no type of rat.
const RatKind& KindOf(RatType type);

}  // namespace mv::BasicMatch3
