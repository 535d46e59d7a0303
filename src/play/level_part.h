// The base of the classes that share the work of running a level. Each lives exactly as long as the
// level's controller, so whatever it has scheduled ends with the level.
#pragma once

#include "engine/scene/object.h"

namespace mv::BasicMatch3 {

class BoardAnimationController;
class BoardView;
class GameManager;
class GameSceneController;
class GameViewModel;
class HudController;

class LevelPart : public Object {
 public:
  /// The controller is still being built: keep it, do not call it.
  explicit LevelPart(GameSceneController& controller) : gsc(controller) {}

 protected:
  // These two throw until the level has been loaded.
  GameManager& Rules() const;
  GameViewModel& Model() const;

  BoardView& Board() const;
  BoardAnimationController& Animations() const;
  HudController& Hud() const;

  GameSceneController& gsc;
};

}  // namespace mv::BasicMatch3
