// A line of the loading screen that gives the player one of the game's hints, at random.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace mv {

class Text;

class RandomHintText : public Component {
 public:
  void OnStart() override;
  void showRandomHint();

  std::vector<std::string> hints;
  /// Its own node's text when unset.
  Ref<Text> sr;
};

}  // namespace mv
