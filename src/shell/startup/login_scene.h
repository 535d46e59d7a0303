// "LoginScene": where the game starts, with the login and the loading bar.
#pragma once

namespace mv {

class Node;

/// The app registers it under `scenes::kLogin` and loads it first.
void BuildLoginScene(Node& root);

}  // namespace mv
