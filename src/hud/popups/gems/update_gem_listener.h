// Keeps the text on its node showing the player's gems, with a pop at each change.
#pragma once

#include "engine/scene/component.h"

namespace mv {

class UpdateGemListener : public Component {
 public:
  void OnStart() override;

 private:
  void OnGemUpdated(int count);
  void ShowCount(int count);
};

}  // namespace mv
