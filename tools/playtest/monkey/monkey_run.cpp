#include "playtest/monkey/monkey_run.h"

#include <atomic>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "backend/account_server/mv_ws_api.h"
#include "backend/client/backend_client.h"
#include "backend/playfab_profile.h"
#include "engine/content/json.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/tween/tween_runner.h"
#include "engine/ui/button.h"
#include "foundation/player/lives_manager.h"
#include "foundation/player/player_data_manager.h"
#include "play/game_scene_controller.h"
#include "play/level_scene.h"
#include "playtest/inspect.h"
#include "playtest/level/level_driver.h"
#include "playtest/level/players.h"
#include "playtest/script.h"
#include "server/api/economy.h"
#include "server/storage/database.h"

namespace mv::playtest {
namespace {

using enum InputEvent::Kind;
using BasicMatch3::CurrentLevel;

/// With nothing to tap and nothing moving for this long, the game is stuck.
constexpr float kStuckSeconds = 30;
/// A call on its way excuses stillness for so long at most.
constexpr float kPendingCallSeconds = 60;
/// The last level of the seeded saves.
constexpr int kDeepestSave = 960;
/// The slow server's longest delay of an answer.
constexpr float kSlowestReply = 8;
/// Once the run is over and the server up, the start-up has so long to sync the profile.
constexpr float kSyncSeconds = 90;

/// Texts that a player types or pastes: long, composed by an input method, or with emoji.
std::string TextToType(Random& random) {
  static const std::array<std::string, 9> kTexts{
      "Mia",
      "😀👍🏽👨‍👩‍👧‍👦🏳️‍🌈",
      "日本語のなまえ",
      "Ünïcödé Ñame",
      "مرحبا بالعالم",
      "a\u0301e\u0301i\u0301o\u0301",
      "<script>alert(1)</script>%s%n{}",
      "\t \n",
      "🐱"};
  std::string text = random.Pick(kTexts);
  // A long paste: the same text many times over.
  if (random.Value() < 0.3f) {
    const int copies = random.Range(50, 600);
    std::string paste;
    for (int i = 0; i < copies; ++i) paste += text;
    text = std::move(paste);
  }
  return text;
}

/// What takes a tap on the screen: a running button that is not greyed out, or anything else that
/// handles presses, where the screen shows it.
bool IsTappable(const PressHandler& handler) {
  if (!handler.IsRunning()) return false;
  if (const auto* button = dynamic_cast<const Button*>(&handler);
      button && !button->IsInteractable()) {
    return false;
  }
  const Rect screen{{0, 0}, TheScreen().Size()};
  const Rect shown = ScreenRectOf(handler.GetNode()).Intersection(screen);
  return !shown.IsEmpty();
}

std::vector<const PressHandler*> TappableNodes() {
  std::vector<const PressHandler*> found;
  for (const auto& root : TheWorld().Roots()) {
    for (const PressHandler* handler : root->GetAllInChildren<PressHandler>()) {
      if (IsTappable(*handler)) found.push_back(handler);
    }
  }
  return found;
}

/// A tween that ends: one that loops for ever, such as a waiting spinner, is no progress.
bool IsAnimating(Engine& engine) {
  bool animating = false;
  engine.tweens->ForEach([&](const TweenState& tween) { animating |= tween.loops >= 1; });
  return animating;
}

class MonkeyRun {
 public:
  MonkeyRun(Content& content, const MonkeyPlan& plan, MonkeyReport& report)
      : plan_(plan),
        report_(report),
        session_(content),
        random_(plan.seed),
        driver_(session_, LevelDriver::kStuckSeconds),
        player_(session_, driver_, plan.seed),
        listener_([this](LogLevel level, std::string_view message) { Hear(level, message); }) {
    session_.seed = plan.seed;
    session_.touches.seed(plan.seed);
  }

  void Play() {
    Start();
    // Each start of the game starts its clock again.
    const Moment end = ToMoments(plan_.minutes * 60);
    while (playedBefore_ + session_.Running().time.game < end && Step()) {
    }
    if (report_.result == "error" && report_.problem.empty()) Finish();
  }

  Session& GetSession() { return session_; }

 private:
  void Hear(LogLevel level, std::string_view message) {
    if (isFinishing_ && level >= LogLevel::Info) {
      const std::lock_guard lock(errorsMutex_);
      trail_ += fmt::format("log {}\n", message);
    }
    if (level < LogLevel::Warning) return;
    const std::string kind = BackendFailureKind(message);
    if (!kind.empty()) ++report_.backendFailures[kind];
    // Allowed in the session too, so that it leaves them out of its errors.
    if (level == LogLevel::Error && kind.empty()) {
      const std::lock_guard lock(errorsMutex_);
      errors_.emplace_back(message);
    }
  }

  void Start() {
    // One run in four starts from a save some way into the campaign.
    if (random_.Value() < 0.25f) {
      report_.savedLevel = random_.Range(2, kDeepestSave + 1);
      EditPlayerRecord(session_, "playerLevel", std::to_string(report_.savedLevel));
      EditPlayerRecord(session_, "gemCount", std::to_string(random_.Range(0, 3000)));
      EditPlayerRecord(session_, "starCount", std::to_string(random_.Range(0, 400)));
      session_.platform.preferences.SetInt(LivesManager::kPlayCountKey,
                                           report_.savedLevel + random_.Range(0, 200));
    }
    // Half the runs sign in to the account server too, and keep its WebSocket open.
    if (random_.Value() < 0.5f) RunCommand(session_, "account-server on");
    RunCommand(session_, "server on");
    if (plan_.mode == ServerMode::Down) RunCommand(session_, "server off");
    SetFaults();
    session_.Running();
  }

  /// The mode's faults, on the network of the present server.
  void SetFaults() {
    if (plan_.mode == ServerMode::Slow) {
      FaultyNetwork(session_).SetChooser(
          [random = Random(plan_.seed * 31 + 7)](const HttpRequest&) mutable {
            return ReplyRule{ReplyFault::Delay, random.Range(0.f, kSlowestReply)};
          });
    } else if (plan_.mode == ServerMode::Dropping) {
      FaultyNetwork(session_).SetChooser(
          [random = Random(plan_.seed * 31 + 11)](const HttpRequest&) mutable {
            const float choice = random.Value();
            if (choice < 0.4f) return ReplyRule{ReplyFault::Drop};
            if (choice < 0.5f) return ReplyRule{ReplyFault::Repeat};
            if (choice < 0.55f) return ReplyRule{ReplyFault::Hold};
            return ReplyRule{};
          });
    }
  }

  bool IsCallPending() {
    return (session_.serverNetwork && session_.serverNetwork->IsAnyOnItsWay()) ||
           MVWSAPI::AnyAwaitingReply();
  }

  /// One thing that a player does. False once the run has failed.
  bool Step() {
    ++report_.actions;
    if (GameSceneController* level = CurrentLevel(); level && level->IsLevelLoaded()) {
      if (level != lastLevel_) ++report_.levelsEntered;
      lastLevel_ = level;
      if (random_.Value() < 0.85f) {
        PlayLevelTurn();
        return Check();
      }
    }
    const float choice = random_.Value();
    Note(fmt::format("act {:.3f} on {}", choice,
                     TheWorld().Roots().empty() ? "nothing" : TheWorld().Roots().back()->name));
    if (choice < 0.40f) {
      TapSomething();
    } else if (choice < 0.52f) {
      session_.Tap(AnyPlace());
    } else if (choice < 0.64f) {
      Swipe();
    } else if (choice < 0.68f) {
      session_.PressKey(std::string(kBackKey));
    } else if (choice < 0.78f) {
      Type();
    } else if (choice < 0.975f) {
      // Lets an animation run a while, so that the next act falls somewhere in it.
      session_.Tick(random_.Range(1, 120));
    } else if (choice < 0.995f) {
      constexpr std::array<const char*, 5> kStores{"buys", "cancels", "fails", "silent", "dialog"};
      RunCommand(session_, fmt::format("store {}", random_.Pick(kStores)));
    } else if (choice < 0.998f) {
      MoveClocks();
    } else {
      Restart();
    }
    return Check();
  }

  void Restart() {
    ++report_.restarts;
    playedBefore_ += session_.Running().time.game;
    report_.ticks += session_.Running().time.tick;
    session_.Quit();
    lastLevel_ = nullptr;
    lastLively_ = 0;
  }

  void PlayLevelTurn() {
    const Rest rest = driver_.Settle();
    if (rest == Rest::Stuck) return Fail("stuck", "the level came to no rest in a minute");
    if (rest == Rest::Won && !driver_.PlayOutWin(/*skips=*/true)) {
      return Fail("stuck", "the win did not lead on from the level");
    }
    if (rest == Rest::Popup) player_.AnswerPopup();
    if (rest == Rest::PlayersTurn && driver_.CheckRest()) player_.TakeTurn();
    if (rest == Rest::Lost) TapSomething();
  }

  void TapSomething() {
    const std::vector<const PressHandler*> nodes = TappableNodes();
    if (nodes.empty()) return session_.Tick(random_.Range(1, 30));
    const Rect screen{{0, 0}, TheScreen().Size()};
    const Node& node = random_.Pick(nodes)->GetNode();
    Note("tap " + node.Path());
    const Rect shown = ScreenRectOf(node).Intersection(screen);
    session_.Tap(session_.PointIn(shown));
    // Now and then a second press at once, as an impatient player's.
    if (random_.Value() < 0.1f) session_.Tap(shown.Center());
  }

  Vec2 AnyPlace() {
    const float x = random_.Value(), y = random_.Value();
    return Vec2{x, y} * TheScreen().Size();
  }

  /// Mostly across, as the pages turn; else any way.
  void Swipe() {
    const Vec2 from = AnyPlace();
    Vec2 by = Direction(random_.Range(0.f, 360.f)) * random_.Range(20.f, 500.f);
    if (random_.Value() < 0.6f) by = {random_.Value() < 0.5f ? -400.f : 400.f, 0};
    session_.Drag(from, from + by);
  }

  void Type() {
    session_.Running();
    if (!session_.Running().input.TextInputArea()) return TapSomething();
    const std::string text = TextToType(random_);
    if (random_.Value() < 0.4f) {
      // As an input method composes: what is on the way, then the text it becomes, or nothing.
      session_.Push({.kind = TextEditing, .position = {1, 0}, .key = text});
      session_.Tick(random_.Range(1, 10));
      if (random_.Value() < 0.8f) session_.Push({.kind = TextInput, .key = text});
      session_.Push({.kind = TextEditing, .key = ""});
    } else {
      session_.Push({.kind = TextInput, .key = text});
    }
    session_.Tick();
    if (random_.Value() < 0.3f) session_.PressKey(random_.Value() < 0.5f ? "Return" : "Backspace");
  }

  /// Hours or days on, on the device and on the server alike, as a player who comes back later.
  void MoveClocks() {
    const std::int64_t seconds =
        random_.Value() < 0.6f ? random_.Range(1, 24) * 3600LL : random_.Range(1, 4) * 86400LL;
    session_.Running();
    session_.Clock().Set(session_.Clock().UnixMilliseconds() / 1000 + seconds);
    if (session_.gameServer) session_.gameServer->SetClock(session_.Clock().UnixMilliseconds());
  }

  /// False once the run has failed: an error was logged, or the game is stuck.
  bool Check() {
    if (!report_.problem.empty()) return false;
    std::optional<std::string> error;
    {
      const std::lock_guard lock(errorsMutex_);
      if (!errors_.empty()) error = errors_.front();
    }
    if (error) {
      Fail("error", *error);
      return false;
    }
    session_.TakeErrors();
    Engine& engine = session_.Running();
    const Moment now = engine.time.game;
    if (now < lastLively_ || !TappableNodes().empty() || IsAnimating(engine) ||
        (CurrentLevel() && CurrentLevel()->IsLevelLoaded())) {
      lastLively_ = now;
      return true;
    }
    const float still = ToSeconds(now - lastLively_);
    if (still > kPendingCallSeconds || (still > kStuckSeconds && !IsCallPending())) {
      Fail("stuck", fmt::format("nothing took a tap for {:.0f} s on {}", still,
                                engine.world.Roots().empty() ? "an empty screen"
                                                             : engine.world.Roots().back()->name));
      return false;
    }
    return true;
  }

  void Fail(std::string result, std::string problem) {
    if (!report_.problem.empty()) return;
    report_.result = std::move(result);
    report_.problem = std::move(problem);
    if (plan_.keepFolder.empty()) return;
    // What the screen showed, for the one who looks into it.
    const std::string stem =
        fmt::format("{}/{}-seed{}", plan_.keepFolder,
                    kServerModeNames[static_cast<int>(plan_.mode)], plan_.seed);
    session_.Screenshot().SavePng(stem + ".png");
    const std::lock_guard lock(errorsMutex_);
    std::ofstream(stem + ".txt") << report_.problem << "\n\n" << VisibleTree() << "\n" << trail_;
  }

  /// The last acts, for a failure's file.
  void Note(std::string_view act) {
    const std::lock_guard lock(errorsMutex_);
    trail_ += fmt::format("{:.2f} {}\n", ToSeconds(playedBefore_ + Time().game), act);
    if (trail_.size() > 8000) trail_.erase(0, trail_.find('\n', trail_.size() - 6000) + 1);
  }

  /// The server up, the game started on it, and the device's counts as the server's once the
  /// start-up has synced.
  void Finish() {
    FaultyNetwork(session_).SetChooser({});
    report_.ticks += session_.Running().time.tick;
    isFinishing_ = true;
    RunCommand(session_, "server on");
    session_.Running();
    PlayfabProfile& profile = PlayfabProfile::Instance();
    const bool synced = session_.WaitUntil(
        [&] {
          return profile.firstSyncCompleted && !profile.IsFlushing() && !IsCallPending() &&
                 profile.cachedGem == 0;
        },
        kSyncSeconds);
    if (!Check()) return;
    // Players below level 3 make no account and play offline, so there is nothing to compare.
    if (!synced && !BackendClient::Instance().IsSignedIn() &&
        PlayerDataManager::Instance().GetPlayerLevel(false) < 3) {
      report_.result = "sound";
      return;
    }
    if (!synced) {
      return Fail("unequal",
                  fmt::format("the profile did not sync once the server was up (first sync {}, "
                              "flushing {}, a call pending {}, {} gems cached, on {})",
                              profile.firstSyncCompleted, profile.IsFlushing(), IsCallPending(),
                              profile.cachedGem, TheWorld().Roots().back()->name));
    }
    session_.Tick(60);
    if (!Check()) return;
    CompareWithServer();
    if (report_.problem.empty()) report_.result = "sound";
  }

  void CompareWithServer() {
    const std::string player = PlayfabProfile::Instance().playfabID;
    const std::string path =
        (std::filesystem::path(session_.dataFolder) / "server" / "server.db").string();
    std::map<std::string, std::int64_t> server;
    std::string unlimited;
    std::int64_t livesTick = 0;
    server::Database::Open(path)->Read([&](server::Transaction& tx) {
      for (const server::Row& row :
           tx.Rows("SELECT code, balance, tick_ms FROM currencies WHERE player_id = ?", {player})) {
        server[row.Text(0)] = row.Int(1);
        if (row.Text(0) == "LF") livesTick = row.Int(2);
      }
      for (const server::Row& row :
           tx.Rows("SELECT item_id, uses FROM items WHERE player_id = ?", {player})) {
        server[row.Text(0)] = row.Int(1);
      }
      if (auto row = tx.One("SELECT value FROM user_data WHERE player_id = ? AND key = ?",
                            {player, std::string("UnlimitedLifeEnd")})) {
        unlimited = row->Text(0);
      }
    });
    const PlayerData& data = PlayerDataManager::Instance().Data();
    std::vector<std::string> differences;
    const auto compare = [&](std::string_view what, std::int64_t device, std::int64_t held) {
      if (device != held)
        differences.push_back(fmt::format("{} {} (server {})", what, device, held));
    };
    compare("gems", data.gemCount, server["GM"]);
    using enum BoosterType;
    constexpr std::array<std::pair<BoosterType, const char*>, 7> kBoosters{
        {{HammerLevel1, "HammerLevel1"},
         {HammerLevel2, "HammerLevel2"},
         {HammerLevel3, "HammerLevel3"},
         {Paw, "Paw"},
         {Disco, "Disco"},
         {Triple, "Triple"},
         {Double, "Double"}}};
    for (const auto& [type, item] : kBoosters) {
      const BoosterItemData* booster = PlayerDataManager::Instance().GetBoosterDataByType(type);
      compare(item, booster ? booster->count : -1, server[item]);
    }
    // Unlimited lives by the minutes left on each side's clock, which keep within a minute of
    // each other.
    LivesManager& lives = LivesManager::Instance();
    const std::int64_t now = session_.Clock().UnixMilliseconds();
    const auto minutesLeft = [now](std::int64_t end) {
      return std::max<std::int64_t>(end - now, 0) / 60'000;
    };
    const std::int64_t deviceMinutes = minutesLeft(lives.UnlimitedEndUnixMs());
    const std::int64_t serverMinutes = minutesLeft(unlimited.empty() ? 0 : std::stoll(unlimited));
    if (std::abs(deviceMinutes - serverMinutes) > 1) {
      compare("unlimited minutes", deviceMinutes, serverMinutes);
    }
    // The side that has played more has the lives; after a sync both hold the same. The server
    // answers unlimited lives whose end has passed as the full set they leave, and stores that
    // with its next write of the lives.
    // The server refills a short set as it reads it, a life for each interval since its tick, on
    // its own clock, which keeps within a minute of the device's.
    const auto serverLivesAt = [&](std::int64_t at) {
      std::int64_t held = server["LF"];
      if (held < 0 && !unlimited.empty() && std::stoll(unlimited) <= at)
        return std::int64_t{api::kMostLives};
      if (held >= 0 && held < api::kMostLives && at > livesTick) {
        held = std::min<std::int64_t>(api::kMostLives,
                                      held + (at - livesTick) / (api::kSecondsPerLife * 1000LL));
      }
      return held;
    };
    constexpr std::int64_t kClocksApartMs = 60'000;
    const std::int64_t early = serverLivesAt(now - kClocksApartMs);
    const std::int64_t late = serverLivesAt(now + kClocksApartMs);
    const int deviceLives = lives.GetLifeCount();
    if (!lives.IsUnlimitedTimesActive() && deviceLives != early && deviceLives != late) {
      // With when each side's next life comes, for the one who looks into it.
      const std::optional<std::int64_t> next = lives.NextLifeUnixMs();
      differences.push_back(fmt::format(
          "lives {} (server {}; the device's next life {} s away, the server's tick {} s old)",
          deviceLives, serverLivesAt(now), next ? (*next - now) / 1000 : -1,
          (now - livesTick) / 1000));
    }
    if (!differences.empty()) {
      std::string text = "the device holds";
      for (const std::string& difference : differences) text += " " + difference;
      Fail("unequal", text);
    }
  }

  const MonkeyPlan& plan_;
  MonkeyReport& report_;
  Session session_;
  Random random_;
  LevelDriver driver_;
  MonkeyPlayer player_;
  const GameSceneController* lastLevel_ = nullptr;
  Moment lastLively_ = 0;
  std::string trail_;
  /// From the last start on, every logged line goes into `trail_`.
  std::atomic<bool> isFinishing_ = false;
  /// Game time of the starts before this one.
  Moment playedBefore_ = 0;
  std::mutex errorsMutex_;
  std::vector<std::string> errors_;
  LogListener listener_;
};

}  // namespace

std::string BackendFailureKind(std::string_view message) {
  // The backend's failures that the game logs and lives with: a call's error report, after the
  // name of what failed.
  constexpr std::array<std::string_view, 6> kFailures{
      "failed", "error", "game services: ", "could not", "refused", "timed out"};
  std::size_t at = message.npos;
  for (const std::string_view word : kFailures) at = std::min(at, message.find(word));
  if (at == message.npos) return {};
  // What failed, without the report that follows it.
  const std::size_t colon = message.find(": ", at);
  return std::string(message.substr(0, std::min<std::size_t>(colon, 60)));
}

std::string MonkeyReport::ToLine() const {
  std::string failures;
  for (const auto& [kind, count] : backendFailures) {
    failures += fmt::format("{}{}:{}", failures.empty() ? "" : ",", ToJson(kind), count);
  }
  return fmt::format(
      R"({{"seed":{},"mode":"{}","save":{},"result":"{}","actions":{},"restarts":{},)"
      R"("levels":{},"ticks":{},"cpu_ms":{:.0f},"seconds":{:.1f},"backend_failures":{{{}}}{}}})",
      seed, kServerModeNames[static_cast<int>(mode)], savedLevel, result, actions, restarts,
      levelsEntered, ticks, cpuMs, wallSeconds, failures,
      problem.empty() ? "" : R"(,"problem":)" + ToJson(problem));
}

MonkeyReport PlayMonkey(Content& content, const MonkeyPlan& plan) {
  const std::clock_t cpuStart = std::clock();
  const auto wallStart = std::chrono::steady_clock::now();
  MonkeyReport report{.seed = plan.seed, .mode = plan.mode};
  {
    MonkeyRun run(content, plan, report);
    try {
      run.Play();
    } catch (const std::exception& error) {
      report.result = "error";
      report.problem = error.what();
    }
    report.ticks += run.GetSession().Running().time.tick;
    run.GetSession().Quit();
    for (const std::string& error : run.GetSession().TakeErrors()) {
      if (!BackendFailureKind(error).empty() || !report.problem.empty()) continue;
      report.result = "error";
      report.problem = error;
    }
  }
  report.cpuMs = 1000.0 * (std::clock() - cpuStart) / CLOCKS_PER_SEC;
  report.wallSeconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  return report;
}

}  // namespace mv::playtest
