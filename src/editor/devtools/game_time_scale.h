// The developers' three buttons on the game's time scale, one behaviour for every panel: slower
// by a tenth while it is at least 0.11, faster by a tenth without a top, and back to 1. Every
// later level and tween follows the scale until it is changed again.
#pragma once

#include <fmt/format.h>

#include <string>

#include "engine/core/time.h"

namespace mv::devtools {

inline void DecreaseGameTimeScale() {
  if (Time().scale >= 0.11f) Time().scale -= 0.1f;
}
inline void IncreaseGameTimeScale() { Time().scale += 0.1f; }
inline void ResetGameTimeScale() { Time().scale = 1; }

/// The scale with one decimal: "0.3", "1.0".
inline std::string GameTimeScaleText() { return fmt::format("{:.1f}", Time().scale); }

}  // namespace mv::devtools
