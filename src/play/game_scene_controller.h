// The controller of the level scene. It starts the level and steps it each tick; the work itself is
// shared out among its parts, which call one another through it: `gsc.obstacles.CheckIces(tile)`.
#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace mv::BasicMatch3 {

class AnimationLocks;
class Blasts;
class BoardAnimationController;
class BoardCamera;
class BoardInput;
class BoardShuffle;
class BoardView;
class Combos;
class DropCollection;
class FallTargets;
class GameManager;
class GameViewModel;
class GaugeFill;
class Gravity;
class HealthManager;
class HeroAttacks;
class Hints;
class HudController;
class InGameBoosters;
class MissileHits;
class MoveHandling;
class ObstacleHits;
class OwlEggs;
class PowerUps;
class PreGameBoosters;
class RatAttacks;
class Spawning;
class SuccessSequence;
class TileLocks;
class TurnEnd;
class TutorialController;

class GameSceneController : public Component {
  struct Parts;
  const std::unique_ptr<Parts> parts_;

 public:
  GameSceneController();
  ~GameSceneController() override;

  /// False until the board has been built.
  bool IsLevelLoaded() const;
  // These throw until the level has been loaded.
  GameManager& GetGameManager() const;
  GameViewModel& GetViewModel() const;

  // The flow of a turn.
  AnimationLocks& locks;
  BoardInput& input;
  TurnEnd& turnEnd;
  Hints& hints;
  BoardShuffle& shuffle;
  BoardCamera& camera;

  // What a move sets off.
  MoveHandling& moves;
  Blasts& blasts;
  PowerUps& powerUps;
  Combos& combos;
  MissileHits& missiles;
  GaugeFill& gauge;

  // Falling and refilling.
  TileLocks& tileLocks;
  FallTargets& fallTargets;
  Gravity& gravity;
  Spawning& spawning;

  // Obstacles and creatures.
  ObstacleHits& obstacles;
  DropCollection& collectors;
  OwlEggs& owlEggs;

  // The fight.
  HealthManager& hm;
  HeroAttacks& hero;
  RatAttacks& rats;

  // Around the moves.
  InGameBoosters& boosters;
  PreGameBoosters& preGameBoosters;
  SuccessSequence& success;

  // Set by the scene's builder.
  Ref<BoardView> boardView;
  Ref<BoardAnimationController> animController;
  Ref<HudController> hudController;
  Ref<TutorialController> tutorialController;

  void OnStart() override;
  void Update() override;
};

}  // namespace mv::BasicMatch3
