// The controller of the level scene. It starts the level and steps it each tick; the work itself is
// shared out among its parts, which call one another through it: `gsc.obstacles.CheckIces(tile)`.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace mv {
class DataBalanceManager;
class Image;
class LoadingScene;
}  // namespace mv

namespace mv::BasicMatch3 {

class AnimatePreGameBooster;
class AnimationLocks;
class Blasts;
class BoardAnimationController;
class BoardCamera;
class BoardInput;
class BoardShuffle;
class BoardView;
class Combos;
class DartHit;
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
class LevelStart;
class LevelStarts;
class Match3SceneGameEventController;
class MissileHits;
class MoveHandling;
class ObstacleHits;
class OwlEggs;
class PowerUps;
class PreGameBoosters;
class QuestManagerMatch3Scene;
class RatAttacks;
class Spawning;
class SuccessSequence;
class TileLocks;
class TurnEnd;
class TutorialController;
struct LevelData;

class GameSceneController : public Component {
  struct Parts;
  const std::unique_ptr<Parts> parts_;

 public:
  GameSceneController();
  ~GameSceneController() override;

  /// Once. `level` is 0 for a test level. Throws `LevelError` if the record is not fit for play.
  void CreateGameManager(LevelData levelData, int level);
  /// False until the board has been built.
  bool IsLevelLoaded() const;
  // These throw until the level has been loaded.
  GameManager& GetGameManager() const;
  GameViewModel& GetViewModel() const;

  // The flow of a turn.
  LevelStart& start;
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
  DartHit& dart;
  RatAttacks& rats;

  // Around the moves.
  InGameBoosters& boosters;
  PreGameBoosters& preGameBoosters;
  SuccessSequence& success;

  /// The record of this play, for the transaction log.
  DataBalanceManager& dbm;

  // Set by the scene's builder.
  Ref<BoardView> boardView;
  Ref<BoardAnimationController> animController;
  Ref<HudController> hudController;
  Ref<AnimatePreGameBooster> animatePreGameBoosters;
  Ref<TutorialController> tutorialController;
  Ref<LevelStarts> levelStartPopup;
  Ref<QuestManagerMatch3Scene> questManager;
  Ref<Match3SceneGameEventController> gameEventController;
  Ref<LoadingScene> newLoadingScene;
  /// The canvas of the HUD and the popups.
  Ref<Node> canvas;
  /// Darkens the board while the hero attacks. The attack switches its node off again.
  Ref<Image> focusMask;
  /// Stays over the zone that is being played.
  Ref<Node> boardMask;
  Ref<Node> background;
  Ref<Node> shuffleText;
  /// Moved up by the height of the device's bottom inset as the level starts.
  std::vector<Ref<Node>> safeAreaNodes;

  /// The developers' panel is open, and the level stands still.
  bool isCheatActive = false;
  /// The curtain is closing.
  bool isLeaving = false;

  void OnStart() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void StepBoard();
  void GuardControl(bool isQuiet);
};

}  // namespace mv::BasicMatch3
