// The main menu's gem counter and its shop buttons.
#pragma once

#include "engine/scene/node.h"

namespace mv {

// TODO(shell): the counter and its buttons.
class GemMainMenu : public Component {
 public:
  static GemMainMenu& Create(Node& bar);
};

}  // namespace mv
