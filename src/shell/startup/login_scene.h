// "LoginScene": where the game starts, with the login and the loading bar.
#pragma once

namespace mv {

class Node;

/// The app registers it under `scenes::kLogin` and loads it first.
void BuildLoginScene(Node& root);
/// The same in its editor configuration, for the designers: no login, and Play opens the level
/// editor.
void BuildEditorLoginScene(Node& root);

}  // namespace mv
