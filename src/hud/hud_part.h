// The base of the HUD's components. They are built with the level's scene, and end with it.
#pragma once

#include "engine/scene/component.h"

namespace mv::BasicMatch3 {

class GameSceneController;

class HudPart : public Component {
 public:
  explicit HudPart(GameSceneController& controller) : gsc(controller) {}

 protected:
  GameSceneController& gsc;
};

}  // namespace mv::BasicMatch3
