// The level's scene: building it, and leaving it.
#pragma once

#include <string>

namespace mv {
class Node;
}  // namespace mv

namespace mv::BasicMatch3 {

class GameSceneController;

inline constexpr char kLevelScene[] = "Match3Scene";
inline constexpr char kMainMenuScene[] = "MainMenuScene";

void BuildLevelScene(Node& root);

/// The controller of the level scene, or null while none is loaded.
GameSceneController* CurrentLevel();

/// Draws the curtain, ends the level behind it and loads `scene`, `loadDelay` seconds after the
/// level has been put away. Only the first call counts.
void LeaveLevel(GameSceneController& gsc, std::string scene = kMainMenuScene, float loadDelay = 0);

}  // namespace mv::BasicMatch3
