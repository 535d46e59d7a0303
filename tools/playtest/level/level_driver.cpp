#include "playtest/level/level_driver.h"

#include <array>
#include <optional>
#include <vector>

#include "board/detection/pattern_finder.h"
#include "board/records/level_loader.h"
#include "board/rules/game_manager.h"
#include "board_view/board_view.h"
#include "board_view/drop_view.h"
#include "engine/content/content.h"
#include "engine/scene/world.h"
#include "events/model/mv_game_event_manager.h"
#include "events/model/timed_events.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/screens/scene_hand_over.h"
#include "foundation/screens/scene_names.h"
#include "hud/boosters/hud_bottom_bar.h"
#include "hud/hud_controller.h"
#include "hud/tutorial/tutorial_controller.h"
#include "level_entry/level_enter_popup.h"
#include "level_entry/level_enter_popup_spawn.h"
#include "level_flow/level_summary.h"
#include "play/animation_locks.h"
#include "play/board_input.h"
#include "play/game_scene_controller.h"
#include "play/level_scene.h"
#include "play/success_sequence.h"
#include "play/turn_end.h"
#include "playtest/inspect.h"
#include "playtest/script.h"
#include "pool/pool_manager.h"
#include "shell/main_menu/main_menu_scene_controller.h"

namespace mv::playtest {
namespace {

using namespace BasicMatch3;

// From a restart: the start-up, the menu, and its way into the level.
constexpr float kLoadSeconds = 10;
constexpr float kDoubleTapSeconds = 0.5f;
constexpr float kTutorialPatience = 3;
constexpr float kLongestAfterglow = 6;
/// A hint nudges its drop, but never this far.
constexpr float kOffCell = 0.3f;

std::vector<std::string> Leftovers(const GameSceneController& gsc) {
  std::vector<std::string> left = Pool().EffectsInUse();
  for (const AnimationLocks::Entry& entry : gsc.locks.Entries()) left.push_back(entry.reason);
  for (const Ref<DropView>& view : gsc.boardView->createdDropViews) {
    if (view && view->IsInUse() && view->isBeingCollected) left.emplace_back("a drop in flight");
  }
  return left;
}

/// Empty if the tile's view shows what the model holds.
std::string Disagreement(const GameSceneController& gsc, int tile) {
  const GameViewModel& model = gsc.GetViewModel();
  if (model.HasSnow(tile)) return {};
  const DropType type = model.IsNormalTile(tile) ? model.StoredDropType(tile) : DropType::None;
  const DropView* view = gsc.boardView->GetDropViewByTileIndex(tile);
  const DropType shown = view ? view->dropType : DropType::None;
  if (shown != type) return fmt::format("holds drop {} but shows {}", int(type), int(shown));
  if (!view) return {};
  if (!view->GetNode().IsActiveInHierarchy()) return "has a hidden drop";
  if (view->tileIndex != tile) return fmt::format("has the view of tile {}", view->tileIndex);
  if (view->hasResin != model.tiles[tile].dropData.hasResin) return "disagrees about resin";
  const Vec2 cell = gsc.boardView->GetDropPositionByTileIndex(tile);
  return glm::distance(view->GetNode().Position(), cell) > kOffCell ? "has a stray drop" : "";
}

/// What the menu's Play leads to: the level's record decides its look, and the hero that it
/// recommends plays it if the player has that hero. All of it happens before the game's first
/// tick, so the start-up scene never starts.
void EnterLevel() {
  PlayerDataManager& player = PlayerDataManager::Instance();
  player.RepairCards();
  if (const auto& override = TheSceneHandOver().levelOverride) {
    player.SetLevelType(override->levelType);
  } else {
    const std::string key = fmt::format("levels/level{}.json", player.GetPlayerLevel(true));
    const LevelData level = ParseLevel(TheEngine().content.Read(key));
    player.SetLevelType(level.levelType);
    const CatType hero{level.catRecommended};
    if (hero != CatType::None && player.GetCatLevel(hero) > 0) player.SetSelectedCat(hero);
  }
  player.Save();
  TheWorld().LoadScene(scenes::kLevel);
}

/// The events that a menu or a level of the game before the restart had running, with the
/// festival's kind and whether the developers' panel set them.
struct RunningWeek {
  std::vector<MVGameEvent> events;
  int festKind = VictoryFeastEvent::kVictoryFeast;
  bool cheats = false;
};

std::optional<RunningWeek> TakeRunningWeek(Session& session) {
  session.Running();
  if (!MainMenuSceneController::Current() && !CurrentLevel()) return std::nullopt;
  const TimedEvents& events = TimedEvents::Instance();
  return RunningWeek{PlayerDataManager::Instance().currentEvent,
                     events.victoryFeast.feastOrFireworkKind, events.isGameEventCheatEnabled};
}

/// A level is reached through the menu, which starts the week's events on every visit: without
/// them the level would count no event, and its level-enter and retry popups would show no
/// event badges. What ran before the restart runs on, as it would have on the way from the menu
/// to the level; else the scheduler runs as the menu runs it, on a scene of its own that goes as
/// the menu goes when the level comes.
void StartTheWeeksEvents(const std::optional<RunningWeek>& before) {
  if (MainMenuSceneController::Current()) return;
  if (before) {
    TimedEvents& events = TimedEvents::Instance();
    PlayerDataManager::Instance().currentEvent = before->events;
    events.victoryFeast.feastOrFireworkKind = before->festKind;
    events.isGameEventCheatEnabled = events.isGameEventCheatEnabled || before->cheats;
    return;
  }
  constexpr std::string_view kStandIn = "MenuStandIn";
  Node& scene = TheWorld().CreateScene(std::string(kStandIn));
  scene.AddChild("MVGameEventManager").Add<MVGameEventManager>().Init();
  TheWorld().UnloadScene(kStandIn);
}

}  // namespace

void LevelDriver::Load(int level) {
  std::optional<RunningWeek> week;
  if (asFromTheMenu_) week = TakeRunningWeek(session_);
  EditPlayerRecord(session_, "playerLevel", std::to_string(level));
  session_.Running();
  if (asFromTheMenu_) StartTheWeeksEvents(week);
  AwaitBoard();
}

void LevelDriver::Load(LevelData levelData) {
  std::optional<RunningWeek> week;
  if (asFromTheMenu_) week = TakeRunningWeek(session_);
  session_.Quit();
  session_.Running();
  TheSceneHandOver().levelOverride = std::make_shared<LevelData>(std::move(levelData));
  if (asFromTheMenu_) StartTheWeeksEvents(week);
  AwaitBoard();
}

void LevelDriver::AwaitBoard() {
  session_.Running();
  EnterLevel();
  const auto isBuilt = [] { return CurrentLevel() && CurrentLevel()->IsLevelLoaded(); };
  if (!session_.WaitUntil(isBuilt, kLoadSeconds))
    throw std::runtime_error("the level did not load");
}

void LevelDriver::PlayOnFromMenu() {
  MainMenuSceneController* menu = MainMenuSceneController::Current();
  if (!menu) return;
  // Play on the menu opens the level's popup, whose Play starts it.
  if (menu->levelEnterPopup && menu->levelEnterPopup->IsShown()) {
    menu->levelEnterPopup->Play();
  } else {
    menu->HandlePlay();
  }
}

GameSceneController& LevelDriver::Level() const {
  session_.Running();
  GameSceneController* level = CurrentLevel();
  if (!level || !level->IsLevelLoaded()) throw std::runtime_error("no level is loaded");
  return *level;
}

Vec2 LevelDriver::PositionOf(int tile) const {
  if (!Level().GetViewModel().IsOnBoard(tile)) throw std::invalid_argument("there is no such tile");
  return MainCamera().WorldToScreen(Level().boardView->GetDropPositionByTileIndex(tile));
}

void LevelDriver::AwaitFreshTouch() {
  session_.WaitUntil([this] { return session_.SecondsSinceTouch() > kDoubleTapSeconds; }, 1);
}

void LevelDriver::TapTile(int tile) { session_.Tap(PositionOf(tile)); }

void LevelDriver::DoubleTap(int tile) {
  AwaitFreshTouch();
  TapTile(tile);
  TapTile(tile);
}

void LevelDriver::Swap(int from, int to) {
  AwaitFreshTouch();
  session_.Drag(PositionOf(from), PositionOf(to));
}

bool LevelDriver::FollowTutorial() {
  const TutorialController& tutorial = *Level().tutorialController;
  const TutorialStepData* shown = tutorial.CurrentStep();
  if (!shown) return false;
  const TutorialStepData step = *shown;

  if (step.actionType == TutorialActionType::UseBooster) PickUpTutorialBooster();
  if (step.actionType == TutorialActionType::ClickToContinue) {
    session_.WaitUntil([&] { return tutorial.AwaitsTap(); }, kTutorialPatience);
    session_.Tap(TheScreen().Size() / 2.f);
  } else if (tutorial.CanSwap()) {
    Swap(step.actionTiles.at(0), step.actionTiles.at(1));
  } else if (tutorial.CanDoubleClick()) {
    DoubleTap(step.actionTiles.at(0));
  } else {
    TapTile(step.actionTiles.at(0));
  }

  // A step allows nothing else, so a player who cannot do it is trapped.
  if (!session_.WaitUntil([&] { return tutorial.CurrentStep() != shown; }, kTutorialPatience)) {
    throw std::runtime_error(fmt::format("the step \"{}\" cannot be done", step.briefText));
  }
  return true;
}

void LevelDriver::PickUpTutorialBooster() {
  if (Level().hudController->activeBoosterButton) return;
  const Ref<HudBoosterButton> button = Level().tutorialController->HighlightedBoosterButton();
  AwaitFreshTouch();
  session_.Tap(ScreenRectOf(button->GetNode()).Center());
}

std::optional<Rest> LevelDriver::RestNow() const {
  const GameSceneController* gsc = CurrentLevel();
  if (!gsc || !gsc->IsLevelLoaded()) return std::nullopt;
  if (gsc->turnEnd.successScreenFirstTime) return Rest::Won;
  // A level that offers another try has been lost.
  if (gsc->isLeaving || gsc->hudController->GetNode().GetInChildren<LevelEnterPopupSpawn>()) {
    return Rest::Lost;
  }
  if (gsc->hudController->IsAnyPopupActive()) return Rest::Popup;
  // A step that waits for a tap is the player's to end, even with no move left to make.
  const TutorialController& tutorial = *gsc->tutorialController;
  const TutorialStepData* step = tutorial.CurrentStep();
  const bool awaitsTap =
      step && step->actionType == TutorialActionType::ClickToContinue && tutorial.AwaitsTap();
  const bool hasControl = gsc->input.IsBoardInteractable() && gsc->locks.CanUpdate() &&
                          gsc->locks.Entries().empty() && gsc->locks.AllAnimationsStopped() &&
                          (awaitsTap || gsc->GetGameManager().CanMakeMove());
  return hasControl ? std::optional(Rest::PlayersTurn) : std::nullopt;
}

Rest LevelDriver::Settle() {
  // Control can come back for a moment between two steps of a turn, so it has to last.
  constexpr Moment kSteady = kMomentsPerSecond * 3 / 10;
  session_.Running();
  Moment busyAt = Time().game;
  std::optional<Rest> rest;
  const auto isSettled = [&] {
    rest = RestNow();
    if (!rest) busyAt = Time().game;
    return rest && (rest != Rest::PlayersTurn || Time().game >= busyAt + kSteady);
  };
  return session_.WaitUntil(isSettled, stuckSeconds_) ? *rest : Rest::Stuck;
}

bool LevelDriver::PlayOutWin(bool skips) {
  // Without a skip the show lasts until the board is still, and on a few boards the power-ups
  // that its own cascades make keep it going for a minute and more. A run that is given longer
  // for its turns is given as long for its show.
  constexpr float kShowSeconds = 240;
  const float patience = std::max(kShowSeconds, stuckSeconds_);
  const Ref<GameSceneController> gsc = Level();
  const auto isShown = [&gsc](std::string_view name) {
    const Node* node = gsc ? gsc->canvas->Find(name) : nullptr;
    return node && node->IsActiveInHierarchy();
  };
  if (skips && session_.WaitUntil([&] { return isShown("TapToSkip"); }, patience)) {
    session_.Tap(TheScreen().Size() / 2.f);
  }
  if (!session_.WaitUntil([&] { return !gsc || gsc->success.summary->AwaitsTap(); }, patience))
    return false;
  if (gsc) session_.Tap(TheScreen().Size() / 2.f);
  // The summary may go on to screens of their own, to be tapped through as well: a running
  // event's (the kitty bank filling) and a quest's chest, say.
  constexpr std::array kTapThrough{"TapToOpen", "TapButton", "TapToContinue", "Continue",
                                   "Claim",     "BonusExit", "LetsGo",        "Okay"};
  constexpr float kLookEvery = 0.5f;
  for (float waited = 0; gsc && waited < patience; waited += kLookEvery) {
    for (const char* name : kTapThrough) {
      if (const Node* more = FindVisibleNode(name)) {
        session_.Tap(ScreenRectOf(*more).Center());
        break;
      }
    }
    session_.Wait(kLookEvery);
  }
  return !gsc;
}

bool LevelDriver::CheckRest() {
  const Ref<GameSceneController> gsc = Level();
  for (float waited = 0; !Leftovers(*gsc).empty(); waited += 0.25f) {
    if (waited > kLongestAfterglow) {
      throw std::runtime_error(fmt::format("left over: {}", fmt::join(Leftovers(*gsc), ", ")));
    }
    session_.Wait(0.25f);
    if (RestNow() != Rest::PlayersTurn) return false;
  }

  const GameViewModel& model = gsc->GetViewModel();
  for (const int tile : model.currentValidIndexList) {
    const std::string problem = Disagreement(*gsc, tile);
    if (!problem.empty()) throw std::runtime_error(fmt::format("tile {} {}", tile, problem));
  }
  for (const Ref<DropView>& view : gsc->boardView->createdDropViews) {
    if (view && view->IsInUse() &&
        gsc->boardView->GetDropViewByTileIndex(view->tileIndex) != &*view) {
      throw std::runtime_error(fmt::format("a drop of tile {} belongs to none", view->tileIndex));
    }
  }
  if (model.GetPatternFinder().FindHint().hintType == HintType::None) {
    throw std::runtime_error("the player has control but no move");
  }
  return true;
}

}  // namespace mv::playtest
