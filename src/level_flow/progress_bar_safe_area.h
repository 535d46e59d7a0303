// Brings a progress bar to the height of a reference point, once its scene is the only one loaded.
#pragma once

#include "engine/scene/component.h"

namespace mv::BasicMatch3 {

class ProgressBarSafeArea : public Component {
 public:
  explicit ProgressBarSafeArea(Node& reference) : pos_(reference) {}

  void OnStart() override { Run(Align()); }

 private:
  Routine Align();

  Ref<Node> pos_;
};

}  // namespace mv::BasicMatch3
