/*
 * Owns the rules and the parts of a level, and drives them from one tick. Everything sits in a
 * single `Parts` object, and the controller's public references point into it, so a part reaches
 * any other through the controller. The rules come later than the parts: until `CreateGameManager`
 * has run, the tick returns at once. After that a tick steps the board, takes the pointer's input,
 * and, when nothing moves any more, hands over to the turn's end.
 */
#include "play/game_scene_controller.h"

#include <optional>

#include "backend/analytics/brontel_event_manager.h"
#include "backend/transaction_log/data_balance_manager.h"
#include "battle/health_manager.h"
#include "battle/hero/dart/dart_hit.h"
#include "battle/hero/hero_attacks.h"
#include "battle/rats/rat_attacks.h"
#include "board/rules/board_view_state.h"
#include "board/rules/game_manager.h"
#include "board_view/board_view.h"
#include "board_view/drop_view.h"
#include "engine/audio/sound_manager.h"
#include "engine/engine.h"
#include "hud/hud_controller.h"
#include "hud/tutorial/tutorial_controller.h"
#include "obstacles/collectors/drop_collection.h"
#include "obstacles/obstacle_hits.h"
#include "obstacles/owl_eggs/owl_eggs.h"
#include "platform/platform.h"
#include "play/animation_locks.h"
#include "play/board_camera.h"
#include "play/board_input.h"
#include "play/board_shuffle.h"
#include "play/boosters/in_game_boosters.h"
#include "play/boosters/pre_game_boosters.h"
#include "play/gravity/fall_targets.h"
#include "play/gravity/gravity.h"
#include "play/gravity/spawning.h"
#include "play/gravity/tile_locks.h"
#include "play/hints.h"
#include "play/level_start.h"
#include "play/moves/blasts.h"
#include "play/moves/combos.h"
#include "play/moves/gauge_fill.h"
#include "play/moves/missile_hits.h"
#include "play/moves/move_handling.h"
#include "play/moves/power_ups.h"
#include "play/success_sequence.h"
#include "play/turn_end.h"
#include "shell/loading/loading_scene.h"

namespace mv::BasicMatch3 {
namespace {

// Lets the rules ask what the board's views are doing. `GameManager` gets it as a `BoardViewState`
// and needs to know nothing of the views themselves.
class LevelViewState : public LevelPart, public BoardViewState {
 public:
  using LevelPart::LevelPart;

  Drop DropViewAt(int tileIndex) const override {
    const DropView* view = Board().GetDropViewByTileIndex(tileIndex);
    // A tile without a view answers with a default `Drop`, so the rules need no null test.
    return view ? Drop{true, view->isLocked, view->IsValidForDiscoBlast(), view->hasResin} : Drop{};
  }
  bool HasGrassView(int tileIndex) const override { return Board().createdGrasses.Has(tileIndex); }
  bool CanDropReach(int tileIndex) const override {
    return gsc.fallTargets.HasDropUpside(tileIndex / Model().columnCount,
                                         tileIndex % Model().columnCount, true);
  }
};

}  // namespace

// The order of the members matters: they are destroyed from last to first. The rules are given
// `viewState`, so it has to stand before them, and the parts below go before the rules do.
struct GameSceneController::Parts {
  GameSceneController& gsc;
  LevelViewState viewState{gsc};
  std::optional<GameManager> gameManager{};
  DataBalanceManager dbm{};

  LevelStart start{gsc};
  AnimationLocks locks{gsc};
  BoardInput input{gsc};
  TurnEnd turnEnd{gsc};
  Hints hints{gsc};
  BoardShuffle shuffle{gsc};
  BoardCamera camera{gsc};
  MoveHandling moves{gsc};
  Blasts blasts{gsc};
  PowerUps powerUps{gsc};
  Combos combos{gsc};
  MissileHits missiles{gsc};
  GaugeFill gauge{gsc};
  TileLocks tileLocks{gsc};
  FallTargets fallTargets{gsc};
  Gravity gravity{gsc};
  Spawning spawning{gsc};
  ObstacleHits obstacles{gsc};
  DropCollection collectors{gsc};
  OwlEggs owlEggs{gsc};
  HealthManager hm{gsc};
  HeroAttacks hero{gsc};
  DartHit dart{gsc};
  RatAttacks rats{gsc};
  InGameBoosters boosters{gsc};
  PreGameBoosters preGameBoosters{gsc};
  SuccessSequence success{gsc};
};

// `parts_` is the controller's first member, so the parts are built before the references to them
// are bound. A part's constructor may keep `gsc`, but must not reach another part through it.
GameSceneController::GameSceneController()
    : parts_(new Parts{*this}),
      start(parts_->start),
      locks(parts_->locks),
      input(parts_->input),
      turnEnd(parts_->turnEnd),
      hints(parts_->hints),
      shuffle(parts_->shuffle),
      camera(parts_->camera),
      moves(parts_->moves),
      blasts(parts_->blasts),
      powerUps(parts_->powerUps),
      combos(parts_->combos),
      missiles(parts_->missiles),
      gauge(parts_->gauge),
      tileLocks(parts_->tileLocks),
      fallTargets(parts_->fallTargets),
      gravity(parts_->gravity),
      spawning(parts_->spawning),
      obstacles(parts_->obstacles),
      collectors(parts_->collectors),
      owlEggs(parts_->owlEggs),
      hm(parts_->hm),
      hero(parts_->hero),
      dart(parts_->dart),
      rats(parts_->rats),
      boosters(parts_->boosters),
      preGameBoosters(parts_->preGameBoosters),
      success(parts_->success),
      dbm(parts_->dbm) {}

// Defined here because `unique_ptr` needs the whole of `Parts` to delete it, and the header only
// declares it.
GameSceneController::~GameSceneController() = default;

void GameSceneController::CreateGameManager(LevelData levelData, int level) {
  // If the constructor throws, the optional stays empty and `IsLevelLoaded` goes on returning
  // false.
  GameManager& rules = parts_->gameManager.emplace(std::move(levelData), level, parts_->viewState,
                                                   Prefs().GetInt("BoosterMoreMoves"));
  // Set by hand once, as the handler below only hears of later changes.
  BrontelEventManager::Instance().remainingMoves = rules.hudData.movesCount;
  rules.movesChanged.Add(*this,
                         [](int moves) { BrontelEventManager::Instance().remainingMoves = moves; });
  rules.playedOn.Add(*this, [this](int times) { dbm.SetExtraMovesUsed(times); });
}

bool GameSceneController::IsLevelLoaded() const { return parts_->gameManager.has_value(); }
GameManager& GameSceneController::GetGameManager() const { return parts_->gameManager.value(); }
GameViewModel& GameSceneController::GetViewModel() const { return GetGameManager().GetViewModel(); }

void GameSceneController::OnStart() {
  newLoadingScene->PlayIdle();
  start.Run(start.Start());
}

void GameSceneController::Update() {
  if (!IsLevelLoaded()) return;
  camera.FollowScreen();
  input.WatchForRelease();
  // The camera and the watch for a release still run under the open panel. The hint is cancelled
  // on every such tick, and `OnCheatClosed` schedules a new one.
  if (isCheatActive) return hints.CancelHintShow();
  if (success.isMergingAfterDiscoDropBlast || !locks.CanUpdate()) return;

  if (turnEnd.canCheckMoving) StepBoard();
  obstacles.CheckIdleAnimations();
  // A pointer event that was handled ends the tick: control is not guarded and no passes are
  // scheduled until the next one.
  if (input.IsBoardInteractable() && input.HandlePointer()) return;

  // Asked once, after the board's step and the input, so that both uses below go by the same
  // answer.
  const bool isQuiet = locks.AllAnimationsStopped();
  GuardControl(isQuiet);
  if (isQuiet) turnEnd.SchedulePasses();
}

void GameSceneController::OnDestroy() {
  if (!TheEngine().IsQuitting()) Sounds().StopEverything();
}

// Drops move before the spawners try, so that a tile left in this tick can be refilled in it.
// Matches are looked for last, on the board as both have left it.
void GameSceneController::StepBoard() {
  gravity.TryToMove();
  spawning.TryToSpawn();
  blasts.FindAutomatches();
}

// Control is only ever taken here, but for what a tutorial step allows: the turn's end gives it
// back.
void GameSceneController::GuardControl(bool isQuiet) {
  TutorialController& tutorial = *tutorialController;
  const bool inTutorialStep = tutorial.IsTutorialActive();
  if (!isQuiet || hudController->IsAnyPopupActive() || hm.allRatsDead ||
      turnEnd.IsHeroAboutToStrike()) {
    if (inTutorialStep && !tutorial.CanEnableTouchHelper()) input.isSwapping = false;
    input.TakeControl();
  }
  if (!inTutorialStep) return;
  // These two come after `TakeControl`, so that what the tutorial step allows is given back within
  // the same tick.
  if (tutorial.CanEnableBoosterButtons())
    hudController->EnableBoosterButtons(tutorial.GetHighlightedBoosterButtonIndex());
  if (tutorial.CanEnableTouchHelper()) input.GetTouchHelper().Enable();
}

}  // namespace mv::BasicMatch3
