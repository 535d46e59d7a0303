// What a scene hands to the next one: why it was left, and which level to play in place of the
// player's own. It lasts for the run, across scene changes; the scene that acts on a field clears
// it.
#pragma once

#include <memory>
#include <string>

#include "engine/engine.h"

namespace mv::BasicMatch3 {
struct LevelData;
}

namespace mv {

struct SceneHandOver : Component {
  // Why the scene before was left.

  /// The start-up scene has been passed before.
  bool is2ndLoginScene = false;
  /// Cleared by the scene that acts on it.
  bool comesFromLoginScene = false;
  bool comesFromGameScene = false;
  /// How often the player has come back from a level.
  int comesFromGameSceneFirstTime = 0;

  // Levels that the level scene plays in place of the player's own. The first that is set is
  // played. The level scene owns their type; here they are only carried.

  /// The editor's test play, played while `isLevelTesting` is set. The level plays on a copy, so
  /// the editor gets it back unchanged. It is kept after the test.
  std::shared_ptr<const BasicMatch3::LevelData> testLevelData;
  /// Set by the editor as it hands a test over, and cleared by the editor's next load, not by the
  /// level: after a lost test every start of a level plays the test again.
  bool isLevelTesting = false;
  /// A developer's test level as JSON. It is played once.
  std::string testLevelString;
  /// Played as if it were the player's level, for as long as it is set.
  std::shared_ptr<const BasicMatch3::LevelData> levelOverride;
};

inline SceneHandOver& TheSceneHandOver() { return TheEngine().Service<SceneHandOver>(); }

}  // namespace mv
