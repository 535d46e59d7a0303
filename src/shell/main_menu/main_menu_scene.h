// "MainMenuScene": the menu between levels.
#pragma once

namespace mv {

class Node;

/// The app registers it under `scenes::kMainMenu`.
void BuildMainMenuScene(Node& root);

}  // namespace mv
