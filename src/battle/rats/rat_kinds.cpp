/*
 * Holds one constant record for each type of rat and finds it by the type's number. Small builders
 * fill in the role, strength and timing that belong together, and Lively wraps a finished record
 * to switch on one flag. An AttackTime stays a formula until For is given the length of a clip.
 */
#include "battle/rats/rat_kinds.h"

#include <array>

namespace mv::BasicMatch3 {
namespace {

using enum RatType;

// The empty bareSuffix makes its clips plain "idle" and "hit"; kinds not built here keep
// "_normal".
constexpr RatKind Plain(RatType type, std::string_view character) {
  return {.type = type, .character = character, .bareSuffix = ""};
}

constexpr RatKind Thrower(RatType type, std::string_view character, AttackTime throwDelay,
                          AttackTime restTime, int strength = 1) {
  return {.type = type,
          .character = character,
          .role = RatRole::Attacker,
          .strength = strength,
          .throwDelay = throwDelay,
          .restTime = restTime};
}

constexpr RatKind Guard(RatType type, std::string_view character, int armor) {
  return {.type = type, .character = character, .role = RatRole::Guard, .strength = armor};
}

constexpr RatKind Lively(RatKind kind) {
  kind.isLively = true;
  return kind;
}

constexpr AttackTime Fixed(float seconds) { return {0, seconds}; }
// Counts back from the clip's end: ClipLess(0.5f) gives 0.7 for a clip of 1.2 seconds, and 0 for
// one of 0.3, as For cuts off negatives.
constexpr AttackTime ClipLess(float seconds) { return {1, -seconds}; }

/// In the order of `RatType`.
constexpr std::array kKinds{
    Lively({.type = Type1, .character = "rats/type1"}),
    Plain(Type2, "rats/type2"),
    Plain(Type3, "rats/type3"),
    Plain(Type4, "rats/type4"),
    Lively(Thrower(CheeseYellow, "rats/cheese_yellow", Fixed(0.41666666f), ClipLess(0))),
    Lively(Thrower(CheeseRed, "rats/cheese_red", Fixed(0.41666666f), ClipLess(0))),
    Plain(Type5, "rats/type5"),
    Lively(Thrower(Water, "rats/water", Fixed(0.5f), ClipLess(0.5f))),
    Lively(Thrower(Leaf, "rats/leaf", Fixed(0.25f), ClipLess(0.25f))),
    Thrower(Resin, "rats/resin", ClipLess(0.5f), Fixed(0.5f)),
    Thrower(Ivy1, "rats/ivy1", Fixed(1.5f), Fixed(0.3f)),
    Thrower(Ivy2, "rats/ivy2", Fixed(1.5f), Fixed(0.3f), 2),
    Guard(GuardedMouse, "rats/guarded_mouse", 1),
    Guard(GuardedMouse2, "rats/guarded_mouse2", 2),
    Lively(Thrower(Stone, "rats/stone", Fixed(0.33333334f), Fixed(0.65f))),
};

}  // namespace

float AttackTime::For(float clipLength) const {
  return std::max(clipLengths * clipLength + seconds, 0.f);
}

// Types count from 1, so type 1 reads entry 0. A type of 0 turns into a huge index, and at()
// throws.
const RatKind& KindOf(RatType type) { return kKinds.at(static_cast<int>(type) - 1); }

}  // namespace mv::BasicMatch3
