// The preference keys by which the pre-game boosters travel from the level-enter popup to the
// level's start, which reads them and sets them back to 0. Every value is an integer.
#pragma once

#include <string_view>

namespace mv::PreGameBoosterKeys {

// Armed when the value is exactly 1.
inline constexpr std::string_view kDisco = "BoosterDiscoEnabled";
inline constexpr std::string_view kTriple = "BoosterTripleEnabled";
inline constexpr std::string_view kDouble = "BoosterDoubleEnabled";

// Earned by a video: 1 while waiting for the next level.
inline constexpr std::string_view kTwoSingle = "BoosterTwoSingleEnabled";
inline constexpr std::string_view kFullGauge = "BoosterFullGaugeEnabled";
inline constexpr std::string_view kMoreMovesEnabled = "BoosterMoreMovesEnabled";
/// The extra moves that the level adds to its own, 0 or 2.
inline constexpr std::string_view kMoreMoves = "BoosterMoreMoves";

}  // namespace mv::PreGameBoosterKeys
