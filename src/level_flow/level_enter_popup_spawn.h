// Brings up the popup from which a level is entered, or tried again.
#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace mv {

enum class LevelEnterScene { MainMenu = 1, Level };

// TODO(level_flow): there is no popup; the level is played at once.
class LevelEnterPopupSpawn : public Component {
 public:
  void InstantiateLevelEnter(LevelEnterScene) {
    Later([this] { OnPlayHandler(); });
  }

  Delegate<> OnCloseHandler, OnPlayHandler;
};

}  // namespace mv
