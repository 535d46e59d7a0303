// A strip across the top of the screen for as long as the player's progress cannot be saved.
#pragma once

#include "engine/scene/component.h"

namespace mv {

class SaveWarning : public Component {
 public:
  void Update() override;

 private:
  Ref<Node> strip_;
};

}  // namespace mv
