// The level's scene: building it, and leaving it.
#pragma once

#include <string>

#include "foundation/screens/scene_names.h"

namespace mv {
class Node;
}  // namespace mv

namespace mv::BasicMatch3 {

class GameSceneController;

inline constexpr const char* kLevelScene = scenes::kLevel;
inline constexpr const char* kMainMenuScene = scenes::kMainMenu;

void BuildLevelScene(Node& root);

/// The controller of the level scene, or null while none is loaded.
GameSceneController* CurrentLevel();

/// Draws the curtain, ends the level behind it and loads `scene`, `loadDelay` seconds after the
/// level has been put away. Only the first call counts.
void LeaveLevel(GameSceneController& gsc, std::string scene = kMainMenuScene, float loadDelay = 0);

}  // namespace mv::BasicMatch3
