// The scene "FortuneTowerScene", which the main menu loads over itself: the tower's canvas with
// its backdrop, floor counter, cards, earned strip, claim button, lose screen and claim screen,
// and the run's controller.
#pragma once

namespace mv {

class Node;

void BuildFortuneTowerScene(Node& root);

}  // namespace mv
