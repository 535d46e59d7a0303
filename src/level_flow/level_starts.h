// The hero's entry at the start of a level.
#pragma once

#include "engine/scene/component.h"

namespace mv::BasicMatch3 {

// TODO(level_flow): the hero makes no entry; this only waits for the curtain.
class LevelStarts : public Component {
 public:
  void Initialize() {
    Later([this] {
      OnCatLoaded();
      After(kCurtainSeconds, OnLevelStartsAnimationEnded);
    });
  }

  Callback OnCatLoaded;
  Callback OnLevelStartsAnimationEnded;

 private:
  static constexpr float kCurtainSeconds = 1.1f;
};

}  // namespace mv::BasicMatch3
