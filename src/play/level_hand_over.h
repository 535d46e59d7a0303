// Levels that are handed to the level scene in place of the player's own. The first that is set is
// played.
#pragma once

#include <optional>
#include <string>

#include "board/records/level_data.h"
#include "engine/engine.h"

namespace mv::BasicMatch3 {

struct LevelHandOver : Component {
  /// The editor's test play. The level plays on a copy.
  std::optional<LevelData> testLevelData;
  /// A developer's test level as JSON. It is played once.
  std::string testLevelString;
  /// Played as if it were the player's level, for as long as it is set.
  std::optional<LevelData> levelOverride;
};

inline LevelHandOver& TheLevelHandOver() { return TheEngine().Service<LevelHandOver>(); }

}  // namespace mv::BasicMatch3
