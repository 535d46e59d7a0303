/*
 * Plays one level from a prepared save to a result and sums it up in a report. The plan's seed
 * decides the purse, the boosters and the choice of short moves, so they repeat when the seed
 * does. Control goes from the save edits to the board, then round a loop that settles the level,
 * notes its progress and lets a player act, until the level is won, lost or stuck. Exceptions and
 * logged errors become the result "error". The player writes its acts into a record that the run
 * owns, and that record can be turned back into a plan.
 */
#include "playtest/level/level_run.h"

#include <ctime>

#include "board/records/level_loader.h"
#include "board/rules/game_manager.h"
#include "engine/content/json.h"
#include "engine/core/fingerprint.h"
#include "foundation/player/lives_manager.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/screens/scene_hand_over.h"
#include "play/board_shuffle.h"
#include "play/game_scene_controller.h"
#include "playtest/level/level_state.h"
#include "playtest/level/players.h"
#include "playtest/level/recorded_players.h"
#include "playtest/script.h"

namespace mv::playtest {
namespace {

using namespace BasicMatch3;

/// A level that is still going after this many turns takes input but gets nowhere.
constexpr int kMostTurns = 2000;
// The ceiling for short runs: a level with 20 moves drops to 4, while one with 3 keeps its 3.
constexpr int kShortMoves = 4;

// The random number is drawn from a copy of the rules' generator, so hashing a rest does not move
// the game's own sequence. Drawing from the original would make a hashed run play differently from
// an unhashed one.
std::string RulesState(const GameSceneController& gsc) {
  const GameManager& rules = gsc.GetGameManager();
  return fmt::format("{} {} {} {}", ToJson(rules.GetViewModel().levelData),
                     rules.hudData.movesCount, GaugeFill(gsc), Random(RulesRandom()).Next());
}

/// Some monkeys can afford nothing, some one exact price, and some a good deal.
int PurseOf(const RunPlan& plan) {
  // The seed picks in turn: seed 6 gives index 2, a purse of 400.
  constexpr int kPurses[] = {0, 90, 400, 2500};
  return kPurses[plan.seed % std::size(kPurses)];
}

// Throws at the first negative count. `gsc` may be null once the level's scene has gone; the move
// count is then left out, while the player's own counts are still checked.
void CheckCounts(const GameSceneController* gsc) {
  const auto check = [](std::string_view name, int count) {
    if (count < 0) throw std::runtime_error(fmt::format("below zero: {} is {}", name, count));
  };
  const PlayerData& player = PlayerDataManager::Instance().Data();
  check("gems", player.gemCount);
  check("stars", player.starCount);
  for (const BoosterItemData& booster : player.boosterItems) {
    check(ToString(booster.type), booster.count);
  }
  const LivesManager& lives = LivesManager::Instance();
  // The life count is checked only while no unlimited time is running.
  if (!lives.IsUnlimitedTimesActive()) check("lives", lives.GetLifeCount());
  if (gsc) check("moves", gsc->GetGameManager().hudData.movesCount);
}

/// A monkey's boosters: each is free on this level, stocked or spent out, and some runs bring
/// the boosters that are chosen before a level, and the free ones.
void StockBoosters(Session& session, const RunPlan& plan) {
  constexpr int kInGameBoosters = 4;
  for (int i = 0; i < kInGameBoosters; ++i) {
    // The level that teaches a booster gives it as the game does.
    const BoosterType type{i + 1};
    session.Running();
    if (PlayerDataManager::Instance().GetBoosterDataByType(type)->unlockLevel == plan.level) {
      continue;
    }
    // Dividing by 3 gives seeds 6, 7 and 8 the same stock, although only 8 among them is a short
    // run. For those seeds `pick` starts at 2: the first booster has a count of 2, the second 0,
    // and the third, with `pick` 4, unlocks on this very level with a count of 1.
    const std::uint64_t pick = plan.seed / 3 + i;
    const int unlockLevel = pick % 4 == 0 ? plan.level : 1;
    const std::string item = fmt::format("boosterItems/{}/", i);
    EditPlayerRecord(session, item + "unlockLevel", std::to_string(unlockLevel));
    EditPlayerRecord(session, item + "count", std::to_string(pick % 3));
  }
  // Seeds 1, 6, 11 and so on go further; the others stop with the in-game boosters.
  if (plan.seed % 5 != 1) return;
  // Disco ball, triple and double; then full gauge, extra moves and two singles.
  for (const int i : {7, 8, 9, 4, 6, 10}) {
    EditPlayerRecord(session, fmt::format("boosterItems/{}/count", i), "1");
  }
  Preferences& preferences = session.platform.preferences;
  for (const char* key : {"BoosterDiscoEnabled", "BoosterTripleEnabled", "BoosterDoubleEnabled"}) {
    preferences.SetInt(key, 1);
  }
}

// Everything that shapes the level is set before `AwaitBoard`, because the board is built from it.
// Edits made after that call would come too late for the opening board.
void Enter(Session& session, LevelDriver& driver, const RunPlan& plan) {
  const std::string key = fmt::format("levels/level{}.json", plan.level);
  EditPlayerRecord(session, "playerLevel", std::to_string(plan.level));
  if (plan.isMonkey) {
    EditPlayerRecord(session, "gemCount", std::to_string(PurseOf(plan)));
    StockBoosters(session, plan);
  }
  LevelData level =
      plan.levelData ? *plan.levelData : ParseLevel(session.Running().content.Read(key));
  session.Running();
  // A third of the monkeys run short of moves early, and meet the offers to play on.
  const bool isShort = plan.isMonkey && plan.seed % 3 == 2;
  if (isShort) level.movesCount = std::min(level.movesCount, kShortMoves);
  // A level of the player's own would bring its recommended hero in place of the plan's.
  const bool isChosenHero = plan.hero != CatType::None;
  // The level is handed over only if the plan changes something about it. Otherwise the game is
  // left to take the player's present level, which was set above.
  if (plan.levelData || isShort || isChosenHero)
    TheSceneHandOver().levelOverride = std::make_shared<LevelData>(level);
  const CatType hero = isChosenHero ? plan.hero : CatType{level.catRecommended};
  if (hero != CatType::None) PlayerDataManager::Instance().SetSelectedCatEditor(hero, 1);
  driver.AwaitBoard();
}

// Runs at each rest and overwrites the last figures, so a level whose scene has gone keeps those
// of its last rest. The stars are summed afresh, hence the reset to 0. Damage is a difference: 30
// health at the start and 12 now make 18.
void NoteProgress(const GameSceneController& gsc, int fullHealth, RunReport& report) {
  const GameManager& rules = gsc.GetGameManager();
  report.moves = PlayerDataManager::Instance().moveCount;
  report.shuffles = gsc.shuffle.GetSuccessfullShuffleCount();
  report.damage = fullHealth - rules.GetRemainingRatsHealth();
  report.starsOnBoard = 0;
  for (const int tile : rules.GetViewModel().currentValidIndexList) {
    const DropType drop = rules.GetTileDropType(tile);
    if (IsPowerUp(drop)) report.starsOnBoard += GameManager::GetStarCountForPowerUp(drop);
  }
}

// A replay takes precedence over `isMonkey`. With a record path the chosen player is wrapped, so a
// replay can be recorded too. The wrapper keeps a reference to `record`, which has to outlive the
// player.
std::unique_ptr<Player> ChoosePlayer(Session& session, LevelDriver& driver, const RunPlan& plan,
                                     std::vector<PlayerAct>& record) {
  std::unique_ptr<Player> player;
  if (plan.replay) {
    player = std::make_unique<ReplayPlayer>(session, driver, plan.replay);
  } else if (plan.isMonkey) {
    player = std::make_unique<MonkeyPlayer>(session, driver, plan.seed);
  } else {
    player = std::make_unique<GreedyPlayer>(session, driver, plan.seed);
  }
  if (plan.recordPath.empty()) return player;
  return std::make_unique<RecordingPlayer>(session, driver, std::move(player), record);
}

std::string Play(Session& session, LevelDriver& driver, Player& player, const RunPlan& plan,
                 RunReport& report) {
  Enter(session, driver, plan);

  // This reference tests false once the scene has gone, and `rules` belongs to that scene. So
  // after each `Settle` it is tested before `rules` is read again.
  const Ref<GameSceneController> gsc = driver.Level();
  GameManager& rules = gsc->GetGameManager();
  const int fullHealth = rules.GetRemainingRatsHealth();
  int overtime = plan.overtime;
  for (int turn = 0; turn < kMostTurns; ++turn) {
    const Rest rest = driver.Settle();
    CheckCounts(gsc.Get());
    // With the scene gone, the outcome can only come from the player's data.
    if (!gsc) return PlayerDataManager::Instance().hasWonLastGame ? "won" : "lost";
    NoteProgress(*gsc, fullHealth, report);
    if (plan.hashes && rest != Rest::Popup)
      report.hash = Fingerprint(RulesState(*gsc), report.hash);

    if (rest == Rest::Stuck) break;
    if (rest == Rest::Won) {
      if (!plan.isThorough || driver.PlayOutWin(plan.isMonkey)) return "won";
      report.problem = "the win did not lead on to the next level";
      return "stuck";
    }
    // A player that declines a popup gives the level up, which counts as lost.
    if (rest == Rest::Lost || (rest == Rest::Popup && !player.AnswerPopup())) return "lost";
    // An answered popup, or a board that took control away again, goes back to `Settle`. Such a
    // round also counts towards `kMostTurns`.
    if (rest != Rest::PlayersTurn || (plan.isThorough && !driver.CheckRest())) continue;
    // The top-up comes before the last move is spent, as a level that has reached zero would
    // already be ending. The left test stops the right one, so overtime is used up only on turns
    // with one move left.
    if (rules.hudData.movesCount == 1 && overtime-- > 0) rules.IncreaseMoveCount();
    player.TakeTurn();
  }
  // Reached from a stuck rest and from running out of turns alike.
  report.problem = WhatHoldsTheTurn(*gsc);
  return "stuck";
}

}  // namespace

// Writes one line of JSON. The hash is a string of 16 hex digits, so 255 ends in "ff" after
// fourteen zeros. The problem is free text and goes through `ToJson` for its quotes; the key is
// left out when there is none.
std::string RunReport::ToLine() const {
  return fmt::format(
      R"({{"level":{},"seed":{},"result":"{}","moves":{},"ticks":{},"cpu_ms":{:.0f},)"
      R"("hash":"{:016x}"{}}})",
      level, seed, result, moves, ticks, cpuMs, hash,
      problem.empty() ? "" : R"(,"problem":)" + ToJson(problem));
}

RunReport PlayLevel(Content& content, const RunPlan& plan) {
  const std::clock_t start = std::clock();
  RunReport report{plan.level, plan.seed};
  Session session(content);
  session.seed = plan.seed;
  session.drawsEveryTick = plan.draws;
  session.spendsDecorationEveryTick = plan.spendsDecoration;
  session.SetWindowSize(plan.window[0], plan.window[1]);
  LevelDriver driver(session, plan.stuckSeconds);
  InputRecord record{plan.level, plan.seed, plan.hero, plan.isMonkey, plan.levelData};
  // The player may write into `record.acts`, so the record is declared first and is destroyed
  // after it.
  const std::unique_ptr<Player> player = ChoosePlayer(session, driver, plan, record.acts);
  try {
    // If this throws, the result keeps its starting value, "error".
    report.result = Play(session, driver, *player, plan, report);
  } catch (const std::exception& error) {
    report.problem = error.what();
  }
  report.ticks = session.Running().time.tick;
  session.Quit();
  // Errors are gathered after `Quit`, so those raised while quitting count as well. One error is
  // enough to overrule a win, and the first replaces any problem noted before.
  if (const std::vector<std::string> errors = session.TakeErrors(); !errors.empty()) {
    report.result = "error";
    report.problem = errors.front();
  }
  report.cpuMs = 1000.0 * (std::clock() - start) / CLOCKS_PER_SEC;
  // Written whatever the result, so that a failed run can be replayed too.
  if (!plan.recordPath.empty()) WriteInputRecord(record, plan.recordPath, report.ToLine());
  return report;
}

// `isMonkey` is carried over although the replay makes the choices: it still decides the purse,
// the boosters, the short moves and how a win is played out. Window, overtime and stuck time are
// not taken from the record and keep their defaults.
RunPlan ReplayPlan(const std::string& recordPath) {
  InputRecord record = ReadInputRecord(recordPath);
  return {.level = record.level,
          .levelData = std::move(record.levelData),
          .seed = record.seed,
          .hero = record.hero,
          .isMonkey = record.isMonkey,
          .replay = std::make_shared<const std::vector<PlayerAct>>(std::move(record.acts))};
}

}  // namespace mv::playtest
