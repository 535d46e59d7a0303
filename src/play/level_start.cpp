/*
 * Takes a level from an empty scene to the point where the board may move. `Start` prepares the
 * records, charges the player, loads the level's rules and then builds and wires what depends on
 * them; if the load fails it stops there and the charge is given back. Updating stays disabled
 * while the opening animation runs. The end of that animation brings the second half: boosters, a
 * camera sweep if the level has several boards, and `BeginPlay`, which enables updating.
 */
#include "play/level_start.h"

#include "backend/analytics/brontel_event_manager.h"
#include "backend/transaction_log/data_balance_manager.h"
#include "battle/health_manager.h"
#include "battle/hero/hero_attacks.h"
#include "battle/rats/rat_attacks.h"
#include "board/drops/difficulty_manager.h"
#include "board/records/level_loader.h"
#include "board/rules/game_manager.h"
#include "board_view/animations/board_animation_controller.h"
#include "board_view/board_view.h"
#include "engine/audio/sound_manager.h"
#include "engine/ui/image.h"
#include "foundation/general_helper.h"
#include "foundation/player/lives_manager.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/player/transaction.h"
#include "foundation/screens/popup_host.h"
#include "foundation/screens/scene_hand_over.h"
#include "hud/hud_controller.h"
#include "hud/hud_platform_bar.h"
#include "hud/popups/hud_popup_controller.h"
#include "hud/popups/out_of_moves/play_on_offer.h"
#include "hud/top_bar/hud_hero_panel.h"
#include "hud/top_bar/hud_top_bar.h"
#include "hud/tutorial/tutorial_controller.h"
#include "level_flow/level_starts.h"
#include "level_flow/match3_scene_game_event_controller.h"
#include "level_flow/quest_manager_match3_scene.h"
#include "obstacles/collectors/drop_collection.h"
#include "obstacles/obstacle_hits.h"
#include "obstacles/snow/snow_controller.h"
#include "platform/platform.h"
#include "play/animation_locks.h"
#include "play/board_camera.h"
#include "play/board_input.h"
#include "play/boosters/in_game_boosters.h"
#include "play/boosters/pre_game_boosters.h"
#include "play/game_scene_controller.h"
#include "play/level_scene.h"
#include "play/load_failure_popup.h"
#include "play/moves/missile_hits.h"
#include "play/moves/move_handling.h"
#include "play/moves/power_ups.h"
#include "play/turn_end.h"
#include "pool/pool_manager.h"
#include "shell/loading/loading_scene.h"

namespace mv::BasicMatch3 {
namespace {

constexpr float kStartDelay = 0.11f;
constexpr float kMusicDelay = 2.3f;
constexpr float kMusicVolume = 0.75f;
constexpr float kMusicFadeSeconds = 0.05f;
constexpr float kCurtainDelay = 0.01f;
/// Its tutorial hands out a hammer.
constexpr int kFreeHammerLevel = 8;
constexpr int kFirstStarCapacity = 14;

PlayerDataManager& Player() { return PlayerDataManager::Instance(); }
BrontelEventManager& Analytics() { return BrontelEventManager::Instance(); }

}  // namespace

Routine LevelStart::Start() {
  co_await Seconds(kStartDelay);
  PrepareAttempt();
  // The charge comes before the load, so `GiveUp` has to reverse it by hand.
  ChargeForAttempt();
  Pool().gsc = gsc;
  Pool().Initialize();
  co_await LoadRules();
  // `LoadRules` handles a level error itself, so a failure shows here just as missing rules.
  // `Rules()` and `Model()` would throw from now on.
  if (!gsc.IsLevelLoaded()) co_return;

  BindRules();
  // The callbacks are in place before the popup is initialized, so that none of its signals can go
  // by unheard.
  gsc.levelStartPopup->OnLevelStartsAnimationEnded.Set(*this,
                                                       [this] { OnLevelStartsAnimationEnded(); });
  gsc.levelStartPopup->OnCatLoaded.Set(
      *this, [this] { After(kCurtainDelay, [this] { gsc.newLoadingScene->PlayOutro(); }); });
  gsc.levelStartPopup->Initialize();
  gsc.tutorialController->Initialize(Model().levelData.tutorialSteps);
  Hud().Initialize(Rules().hudData);
  BuildBoard();
  // Holds the board still until `BeginPlay` enables updating again.
  gsc.locks.DisableUpdating();
  BindHud();
  RecordLevelStart();
  gsc.hm.Initialize();
  DifficultyManager::Instance().Initialize(Rules(), gsc.tutorialController->HasTutorial());
}

void LevelStart::PrepareAttempt() {
  gsc.gameEventController->gsc = gsc;
  gsc.hero.targets.SetSphynxDropType();
  Prefs().DeleteKey(kOfferIndexKey);
  Analytics().shopScene = "Level";
  Analytics().gemLifeStickerType = "questChest";

  PlayerDataManager& player = Player();
  TheSceneHandOver().comesFromLoginScene = false;
  player.hasWonLastGame = false;
  player.extraMovesBuyCount = 0;
  player.moveCount = 0;

  // Also while the music is off, since the settings may turn it on.
  Sounds().FadePlaylistsTo(kMusicVolume, kMusicFadeSeconds);
  After(kMusicDelay, [] { Sounds().StartPlaylist("gamePlaylist"); });
}

void LevelStart::ChargeForAttempt() {
  // With nothing stored, 1 becomes 0; `GiveUp` brings it back to 1.
  Prefs().SetInt(kRescueCountKey, Prefs().GetInt(kRescueCountKey, 1) - 1);
  Analytics().GameAnalyticsLevelStartsEvent();
  if (Player().GetPlayerLevel(false) == kFreeHammerLevel) {
    gsc.dbm.CreateBuyBoosterDataLog(0, CardType::BoosterHammerLevel1, kFreeHammerLevel,
                                    Player().GetTotalPaynemt(), 1);
  }
  LivesManager& lives = LivesManager::Instance();
  gsc.dbm.ResetGameData();
  // The record gets the count from before this attempt: 5 if one of five lives is about to go.
  gsc.dbm.SetLifeCount(lives.GetLifeCount());
  gsc.dbm.SetPlayerId(Player().GetPlayerId());
  // Must be read before `UseLife` changes the count. With a count of 0 it is false, and `GiveUp`
  // hands nothing back.
  hasSpentLife_ = lives.GetLifeCount() > 0;
  lives.UseLife();
}

Routine LevelStart::LoadRules() {
  SceneHandOver& handOver = TheSceneHandOver();
  try {
    // Both the flag and the data are needed here, otherwise the next source is tried. The two test
    // sources play as level 0.
    if (handOver.isLevelTesting && handOver.testLevelData) {
      gsc.CreateGameManager(*handOver.testLevelData, 0);
    } else if (!handOver.testLevelString.empty()) {
      // The string is cleared before it is parsed, so even one that fails to parse is not tried
      // again.
      gsc.CreateGameManager(ParseLevel(std::exchange(handOver.testLevelString, {})), 0);
    } else if (handOver.levelOverride) {
      gsc.CreateGameManager(*handOver.levelOverride, Player().GetPlayerLevel(true));
    } else {
      // Read once, so that the number passed with the rules is the one that was loaded, even after
      // the wait.
      const int level = Player().GetPlayerLevel(true);
      const std::shared_ptr<LevelLoad> load = LoadLevel(level);
      while (!load->isDone) co_await NextTick();
      // A load reports failure by an empty level; throwing sends it to the handler below.
      if (!load->level) throw LevelError(load->error);
      gsc.CreateGameManager(std::move(*load->level), level);
    }
  } catch (const LevelError& error) {
    GiveUp(error.what());
  }
}

void LevelStart::GiveUp(std::string_view problem) {
  LogWarning("The level cannot be played: {}", problem);
  // The life goes back through a transaction, and only if one was counted as spent.
  if (hasSpentLife_) Transact({.source = TransactionSource::LevelStart, .goods = {.lives = 1}});
  Prefs().SetInt(kRescueCountKey, Prefs().GetInt(kRescueCountKey) + 1);
  // Leaving is left to the popup's callback; `Start` does nothing more after this.
  ShowLoadFailure(PopupHost::Of(*gsc.canvas), *this, [this] { LeaveLevel(gsc); });
}

void LevelStart::BindRules() {
  // From here on the rules reach the level through these delegates: swaps go to the moves or, for
  // the paw, to the boosters, and the rules can switch the player's input off and on.
  GameManager& rules = Rules();
  rules.possibleLegalSwapDelegate.Set(
      *this, [this](const SwapData& swap) { gsc.moves.PossibleLegalSwapHandler(swap); });
  rules.illegalSwapDelegate.Set(
      *this, [this](int tile, Vec2 direction) { gsc.moves.IllegalSwapHandler(tile, direction); });
  rules.swapByPawDelegate.Set(
      *this, [this](const SwapData& swap) { gsc.boosters.SwapByPawDelegate(swap); });
  rules.disableUserInteractionDelegate.Set(*this, [this] { gsc.input.DisableUserInteraction(); });
  rules.enableUserInteractionDelegate.Set(*this, [this] { gsc.input.EnableUserInteraction(); });
}

void LevelStart::BuildBoard() {
  BoardView& board = Board();
  board.gsc = gsc;
  // The tile views keep this, and they belong to the pool.
  board.collisionHandler = [level = Ref(gsc)](TileView& tile, Node& other) {
    // Empty once the level is gone, while a pooled tile view may still report a collision.
    if (level) level->missiles.HandleCollision(tile, &other);
  };
  board.Initialize(Model());
  gsc.collectors.Initialize();
  gsc.obstacles.Initialize();
  for (int tile = 0; tile < Model().TileCount(); ++tile)
    SetElementsVisibilityUnderSnow(board, tile, false);
  gsc.input.Initialize();
  gsc.camera.SetPositions();

  Animations().Initialize();
  Animations().OnHitTarget.Set(*this, [this](int zone, int damage, RatDamageType type) {
    gsc.powerUps.OnHitTarget(zone, damage, type);
  });
}

void LevelStart::BindHud() {
  HudController& hud = Hud();
  HudPopupController& popups = *hud.popupController;
  // The board takes no input between a popup's showing and its hiding.
  popups.OnPopupShown.Set(*this, [this] { gsc.input.DisableUserInteraction(); });
  popups.OnPopupHide.Set(*this, [this] { gsc.input.EnableUserInteraction(); });
  popups.OnPlayOn.Set(*this, [this] { gsc.turnEnd.OnPlayOn(); });
  popups.ShowHudHandler.Set(*this, [this] { Hud().ShowHud(); });
  popups.HideHudHandler.Set(*this, [this] { Hud().HideHud(); });
  popups.AddRatsIntoPopupHandler.Set(*this, [this] { Hud().AddRatsIntoPopup(); });
  popups.RemoveRatsFromPopupHandler.Set(*this, [this] { Hud().RemoveRatsFromPopup(); });
  gsc.boosters.Initialize();
  // `BeginPlay` turns them on again, once the opening is over.
  hud.DisableBoosterButtons();
  hud.topBar->heroPanel->StartAttackAnimationForBoard.Set(
      *this, [this](CatType cat, const Node& hero) {
        gsc.hero.StartHeroAttackAnimationForBoard(cat, hero);
      });
  hud.platformBar->SetDelegateMethodToHandleDead(
      *this, [this](RatPrefab& rat, const RatData& data) { gsc.rats.HandleRatDead(rat, data); });
  hud.maskBorder->GetNode().SetActive(Model().isMultiboard);
  gsc.tutorialController->SetRats();
  gsc.questManager->catType = Player().GetSelectedCat().catType;
  gsc.questManager->Init();
  gsc.gameEventController->InitEvents();
}

void LevelStart::RecordLevelStart() {
  const CatData& cat = Player().GetSelectedCat();
  const HudData& counters = Rules().hudData;
  std::vector<int> ratHealth(kRatCount);
  // Zones count from 1: a rat in zone 2 goes to index 1. A zone without a rat keeps 0, and one
  // outside the range makes `at` throw.
  for (const RatData& rat : counters.rats) ratHealth.at(rat.zone - 1) = rat.health;

  DataBalanceManager& record = gsc.dbm;
  record.SetLevel(Player().GetPlayerLevel(false));
  record.SetPlayerStar(Player().GetStarCount());
  // The first threshold is fixed; the rules supply the second and third.
  record.SetStarCapacity(
      {kFirstStarCapacity, Rules().GetStarCapacity(2), Rules().GetStarCapacity(3)});
  record.SetHero(static_cast<int>(cat.catType));
  record.SetHeroLevel(cat.catLevel);
  record.SetGaugeCapacity(counters.gaugeCapacity);
  record.SetLevelDifficulty(static_cast<int>(Model().levelData.levelType));
  record.SetIsMultiple(Model().isMultiboard);
  record.SetVersion();
  record.SetDevice();
  record.SetPlatform();
  record.SetGameStartedAt(GeneralHelper::GetTimeStamp());
  CountTry();
  // Moved away, so `ratHealth` must not be used below.
  record.SetRatHP(std::move(ratHealth));

  BrontelEventManager& analytics = Analytics();
  analytics.selectedCat = cat.catType;
  analytics.gaugeCap = counters.gaugeCapacity;
  analytics.startingMoves = counters.movesCount;
  analytics.EventLevelStarted(cat.catType);
  LogDebug("Playing level {} with {}", Rules().currentLevel, ToString(cat.catType));
}

void LevelStart::CountTry() {
  // The key holds the level's number, so tries are counted per level: with 2 stored under
  // `level_12_try_count`, the next attempt at level 12 stores 3.
  const std::string key = fmt::format("level_{}_try_count", Player().GetPlayerLevel(false));
  const int tries = Prefs().GetInt(key) + 1;
  Prefs().SetInt(key, tries);
  gsc.dbm.SetTryCount(tries);
}

void LevelStart::OnLevelStartsAnimationEnded() {
  Hud().topBar->heroPanel->ShowHero(Player().GetSelectedCat().catType);
  gsc.preGameBoosters.HandlePreGameBoosters();
  gsc.collectors.HideOrangutanTexts();
  After(0, [this] {
    // A single board has nothing to sweep over and begins here; otherwise play waits until the
    // camera has reached the first zone.
    if (!Model().isMultiboard) return BeginPlay();
    gsc.camera.SweepToFirstZone().OnComplete([this] {
      gsc.camera.CameraAnimationStopped();
      gsc.camera.ShowOrHideOtherBoardOwlEggs(false);
      BeginPlay();
    });
  });
}

void LevelStart::BeginPlay() {
  gsc.turnEnd.UpdateHUD();
  // Comes before the tutorial, which may switch the buttons off again; the other way round they
  // would end up on.
  Hud().EnableBoosterButtons(-1);
  gsc.collectors.TryToShowOrangutanTexts();
  if (TutorialController& tutorial = *gsc.tutorialController; tutorial.HasTutorial()) {
    tutorial.ShowCurrentTutorial();
    if (!tutorial.CanEnableBoosterButtons()) Hud().DisableBoosterButtons();
  }
  if (gsc.preGameBoosters.IsThrowDue()) gsc.preGameBoosters.ThrowPreGameBoosters();
  // Undoes the `DisableUpdating` of `Start`. It comes last, so that the tutorial and the booster
  // throw are set off before the board updates.
  gsc.locks.EnableUpdating();
}

}  // namespace mv::BasicMatch3
