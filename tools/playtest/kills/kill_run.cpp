/*
 * Plays a script on one save until SIGKILL ends the process, then, in a later call, starts the
 * game on that save again and reports what device and server hold. RunUnderKill puts the plan in
 * the run's state; the script's first `moment` line arms it, and from then on a commit, a timer
 * thread or the script's end brings the kill. Progress is written line by line to a file that
 * outlives the process. StartAndSettle waits for the backend to fall quiet before it reads either
 * side, so that the two can be compared. Run and server are statics, since script commands get
 * just the session and their arguments.
 */
#include "playtest/kills/kill_run.h"

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <sstream>
#include <thread>

#include "backend/client/backend_client.h"
#include "backend/mv_playfab_api.h"
#include "backend/playfab_profile.h"
#include "backend/purchases/purchases.h"
#include "backend/transaction_log/data_balance_manager.h"
#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "foundation/player/lives_manager.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/screens/scene_names.h"
#include "platform/device_id.h"
#include "platform/save_file.h"
#include "playtest/inspect.h"
#include "server/api/economy.h"
#include "server/storage/database.h"
#include "shell/main_menu/events/main_menu_event_controller.h"

namespace mv::playtest {
namespace {

namespace fs = std::filesystem;

/// The analytics line of a daily gift's video watched to its end.
constexpr std::string_view kGiftVideoWatchedEvent = "event :61";

/// The run's plan, armed by its first `moment`.
struct Armed {
  KillPlan plan;
  bool isArmed = false;
  // Counted from 1 after the arming, so a plan's `afterCommit` of 0 never matches.
  int commits = 0;
  // The progress file's descriptor, or -1 for none. It stays open until the process ends.
  int progress = -1;
  /// The backend's player, noted as the run is armed, so that the driver can read the server.
  std::string playerNoted;
  std::chrono::steady_clock::time_point armedAt;
};
// One for the process. The timer's thread reads `progress` through Note, so that is set before the
// script starts and left alone afterwards. Outside RunUnderKill the plan is empty, and a `moment`
// line then neither kills nor writes.
Armed& TheRun() {
  static Armed run;
  return run;
}

/// One line, whole or not at all as far as a kill goes: one write to a file opened for appending.
void Note(const std::string& line) {
  Armed& run = TheRun();
  if (run.progress < 0) return;
  const std::string text = line + "\n";
  if (write(run.progress, text.data(), text.size()) < 0) {
    // The run goes on; the driver names the moment from what did arrive.
  }
}

/// The save on disk, which counts the commits made once the run is armed and follows the planned
/// one with the kill.
class KillableSave : public PreferenceStorage {
 public:
  // Wraps the real save file and passes every load and store on to it.
  explicit KillableSave(const std::string& folder) : save_(OpenSaveFile(folder)) {}
  StoredPreferences Load() override { return save_->Load(); }
  void Store(const PreferenceChanges& changes) override {
    // Stored before it is counted: with `afterCommit` 3, the third commit after the arming has
    // returned from the real save when the kill comes, and the game has not yet run on.
    save_->Store(changes);
    Armed& run = TheRun();
    if (!run.isArmed) return;
    ++run.commits;
    Note(fmt::format("commit {}", run.commits));
    if (run.commits == run.plan.afterCommit) {
      // Noted before the signal, since nothing in the process runs after SIGKILL. What was written
      // stays in the file.
      Note("killed after a commit");
      std::raise(SIGKILL);
    }
  }

 private:
  std::unique_ptr<PreferenceStorage> save_;
};

RemoteServer& TheServer() {
  static RemoteServer server;
  return server;
}

// Quits first, because the platform's folder, device id and network are replaced under the
// session. The id is kept with the save, so a start after a kill reaches the server as the same
// device.
void GoOnline(Session& session) {
  const RemoteServer& server = TheServer();
  session.Quit();
  Platform& platform = session.platform;
  platform.dataFolder = session.dataFolder;
  platform.deviceId = LoadOrMakeDeviceId(platform.dataFolder);
  platform.settings.serverUrl = server.url;
  platform.settings.probeUrl = server.url + "/v1/probe";
  auto network = std::make_unique<CountingNetwork>(MakeDeviceNetwork());
  // Borrowed: the platform owns the network, so the pointer is taken before the move empties
  // `network`.
  session.serverNetwork = network.get();
  platform.network = std::move(network);
}

// Sets the address and the database but leaves `startsAt` as RunUnderKill or StartAndSettle put
// it.
void RemoteServerCommand(Session& session, Arguments& arguments) {
  TheServer().url = arguments.Next();
  TheServer().database = arguments.Next();
  GoOnline(session);
}

void Moment(Session& session, Arguments& arguments) {
  const std::string name = arguments.Next();
  Armed& run = TheRun();
  // Later moments pass this by, so the count of commits and the timer run from the first one.
  if (!run.isArmed) {
    run.isArmed = true;
    run.armedAt = std::chrono::steady_clock::now();
    if (run.plan.afterSeconds > 0) {
      // A thread of its own, so that the kill may land in the middle of anything the game does.
      std::thread([seconds = run.plan.afterSeconds] {
        // The seconds are copied into the thread, which uses nothing of the session. If the script
        // ends first, RunUnderKill raises the signal itself.
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        Note("killed after a time");
        std::raise(SIGKILL);
      }).detach();
    }
  }
  // Comes after the arming, so that commits made in this call count already.
  session.Running();
  // Tried again at each moment while the id is empty. An empty "player " line does no harm, as the
  // reader keeps the last one.
  if (run.playerNoted.empty()) {
    run.playerNoted = Prefs().GetString(MVPlayfabAPI::kUserIdKey);
    Note("player " + run.playerNoted);
  }
  Note("moment " + name);
}

/// The boosters that the server keeps as items, by their item ids.
struct ServerBooster {
  std::string_view name;
  BoosterType type;
};
// Both holdings walk this table, so their boosters come in the same order. That matters, because
// an ordered Json compares its keys in order.
constexpr std::array kServerBoosters{
    ServerBooster{"HammerLevel1", BoosterType::HammerLevel1},
    ServerBooster{"HammerLevel2", BoosterType::HammerLevel2},
    ServerBooster{"HammerLevel3", BoosterType::HammerLevel3},
    ServerBooster{"Paw", BoosterType::Paw},
    ServerBooster{"Disco", BoosterType::Disco},
    ServerBooster{"Triple", BoosterType::Triple},
    ServerBooster{"Double", BoosterType::Double},
};

/// The buttons that move a screen on that the start or a reward puts up, in the order a player
/// who wants the rewards would tap them.
constexpr std::array kTapThrough{"TapToOpen", "TapButton", "TapToContinue", "Claim",
                                 "Continue",  "BonusExit", "LetsGo",        "Okay"};

/// Taps the first of those buttons that shows, every half second for `seconds` of the game.
void TapThrough(Session& session, float seconds) {
  // One tap at most in each round, since a tap may change the screen. `seconds` of 3 gives six
  // rounds, and a round that finds no button still waits.
  constexpr float kEvery = 0.5f;
  for (float waited = 0; waited < seconds; waited += kEvery) {
    for (const char* name : kTapThrough) {
      if (const Node* button = FindVisibleNode(name)) {
        session.Tap(ScreenRectOf(*button).Center());
        break;
      }
    }
    session.Wait(kEvery);
  }
}

Json DeviceHoldings() {
  PlayerDataManager& player = PlayerDataManager::Instance();
  Json boosters = Json::object();
  for (const auto& [name, type] : kServerBoosters) {
    // A booster the player has no record of counts 0, as a missing row does in ServerHoldings.
    const BoosterItemData* item = player.GetBoosterDataByType(type);
    boosters[std::string(name)] = item ? item->count : 0;
  }
  int stickers = 0;
  for (const CardData& card : player.Data().cards) stickers += card.count;
  const LivesManager& lives = LivesManager::Instance();
  const std::string log = Prefs().GetString(DataBalanceManager::kLogTypeHistory);
  int chestsOpened = 0;
  // Counts matches in the log's raw text without parsing it; `++at` steps past the start of the
  // last match.
  for (std::size_t at = 0; (at = log.find(R"("cmdName":"open_chest")", at)) != std::string::npos;
       ++at) {
    ++chestsOpened;
  }
  return {{"gems", player.GetGemCount()},
          {"boosters", boosters},
          {"unlimitedMinutes", lives.GetInfiniteLifeObject().unlimitedMinutes},
          {"lives", lives.GetLifeCount()},
          {"stickers", stickers},
          {"chestsOpened", chestsOpened},
          {"giftStreak", Prefs().GetInt(MainMenuEventController::kGiftStreakKey)},
          {"name", player.Data().playerName}};
}

}  // namespace

// Lists that are missing or cannot be parsed count 0. `lives` stays null without a currency row,
// which tells it from a balance of 0.
Json GiftOnServer(const std::string& database, const std::string& playerId) {
  Json gift = {{"waiting", 0}, {"taken", 0}, {"lives", nullptr}};
  if (playerId.empty()) return gift;
  server::Database::Open(database)->Read([&](server::Transaction& tx) {
    Json lists = Json::object();
    if (auto stored =
            tx.One("SELECT value FROM user_data WHERE player_id = ?1 AND key = 'dailyGiftLists'",
                   {playerId})) {
      lists = Json::parse(stored->Text(0), nullptr, /*allow_exceptions=*/false);
    }
    const auto count = [&](const char* list) {
      return lists.is_object() && lists.contains(list) && lists[list].is_array()
                 ? static_cast<int>(lists[list].size())
                 : 0;
    };
    gift["waiting"] = count("giftSenders");
    gift["taken"] = count("alreadyRedeemed");
    if (auto lives = tx.One("SELECT balance FROM currencies WHERE player_id = ?1 AND code = ?2",
                            {playerId, std::string(api::kLives)})) {
      gift["lives"] = lives->Int(0);
    }
  });
  return gift;
}

namespace {

// Without a player the gems are null and the boosters empty, which ProblemsOf reports as a
// difference from the device.
Json ServerHoldings(const std::string& playerId) {
  Json holdings = {{"gems", nullptr}, {"boosters", Json::object()}};
  if (playerId.empty()) return holdings;
  server::Database::Open(TheServer().database)->Read([&](server::Transaction& tx) {
    if (auto gems = tx.One("SELECT balance FROM currencies WHERE player_id = ?1 AND code = 'GM'",
                           {playerId})) {
      holdings["gems"] = gems->Int(0);
    }
    // COUNT gives a row even when nothing matches, so the result is read without a check.
    holdings["unpaidReceipts"] =
        tx.One("SELECT COUNT(*) FROM receipts WHERE player_id = ?1 AND grant_reply IS NULL",
               {playerId})
            ->Int(0);
    for (const auto& [name, type] : kServerBoosters) {
      const auto uses = tx.One("SELECT uses FROM items WHERE player_id = ?1 AND item_id = ?2",
                               {playerId, std::string(name)});
      holdings["boosters"][std::string(name)] = uses ? uses->Int(0) : 0;
    }
  });
  holdings["gift"] = GiftOnServer(TheServer().database, playerId);
  return holdings;
}

}  // namespace

void RunUnderKill(const std::string& script, const std::string& saveFolder,
                  const RemoteServer& server, const KillPlan& plan) {
  TheServer() = server;
  Armed& run = TheRun();
  run.plan = plan;
  if (!plan.progressFile.empty()) {
    run.progress = open(plan.progressFile.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  }
  Content content(Content::DefaultFolder());
  Session session(content);
  // In place before the script can start the game, so that its commits go through the counting
  // save.
  session.platform.preferences = Preferences(std::make_unique<KillableSave>(saveFolder));
  session.dataFolder = saveFolder;
  // The daily gift's video is watched once its success is reported: from then on the server
  // holds the day's claim and the chest is owed, whatever the kill stops.
  const LogListener videoWatched([](LogLevel, std::string_view message) {
    if (message == kGiftVideoWatchedEvent) Note("video watched");
  });
  std::istringstream lines(script);
  RunScript(session, lines, "the run");
  // Reached when no kill came during the script. For a reference run these seconds become the
  // upper bound of the random kill times.
  if (run.isArmed) {
    Note(fmt::format(
        "seconds {:.3f}",
        std::chrono::duration<double>(std::chrono::steady_clock::now() - run.armedAt).count()));
  }
  // A killed run may make fewer commits than its reference: a plan for commit 5 in a run of 4 goes
  // on to the kill below.
  if (plan.afterCommit == 0 && plan.afterSeconds == 0) return;
  // The kill has not come yet, and the game has quit with its last commit: it comes now.
  Note("moment after the script");
  Note("killed at the end");
  std::raise(SIGKILL);
}

Json StartAndSettle(const std::string& saveFolder, const RemoteServer& server) {
  TheServer() = server;
  // Read before the save is opened, so that `damagedBefore` tells just what earlier runs left in
  // the folder.
  const bool wasDamaged = std::ranges::any_of(fs::directory_iterator(saveFolder), [](auto& file) {
    return file.path().filename().string().starts_with("save.db.damaged");
  });
  Content content(Content::DefaultFolder());
  Session session(content);
  session.platform.preferences = Preferences(OpenSaveFile(saveFolder));
  session.dataFolder = saveFolder;
  // The same clock for each start keeps the refill of lives from making two starts differ.
  session.Clock().Set(server.startsAt);
  GoOnline(session);
  session.quietWeek = true;
  session.Running();
  const auto shows = [](std::string_view name) { return FindVisibleNode(name) != nullptr; };
  const auto inMenu = [] {
    const Node* active = TheWorld().ActiveScene();
    return active && active->name == scenes::kMainMenu;
  };
  // Gives up after 20 rounds without throwing; `inMenu` in the result then tells the caller.
  for (int tries = 0; tries < 20 && !inMenu(); ++tries) {
    session.WaitUntil([&] { return shows("PlayButton") || inMenu(); }, 20);
    if (const Node* play = FindVisibleNode("PlayButton")) {
      session.Tap(ScreenRectOf(*play).Center());
    }
    session.WaitUntil(inMenu, 3);
  }
  // A player taps through whatever the start puts up.
  TapThrough(session, 40);
  const auto settled = [] {
    return BackendClient::Instance().IsIdle() && !PlayfabProfile::Instance().IsFlushing();
  };
  const bool isSettled = session.WaitUntil(settled, 120);
  // Waits a little past this delay, so that calls which begin only after it are caught by the
  // second wait.
  session.Wait(PlayfabProfile::kReadAfterBoosterSync + 0.1f);
  session.WaitUntil(settled, 30);

  const Json state = GameState();
  const Json& preferences = state["preferences"];
  const std::string playerId = Prefs().GetString(MVPlayfabAPI::kUserIdKey);
  Json result = {{"scene", state.value("scene", Json())},
                 {"inMenu", inMenu()},
                 {"settled", isSettled},
                 {"damagedBefore", wasDamaged},
                 {"device", DeviceHoldings()},
                 {"server", ServerHoldings(playerId)},
                 {"waiting", preferences.value(std::string(BackendClient::kWaitingKey), Json())},
                 {"purchaseWaiting", Purchases::Instance().IsWaitingForServer()}};
  // The holdings are read while the game still runs; the errors and damaged files after it has
  // quit, so that those from quitting count too.
  session.Quit();
  Json errors = Json::array();
  for (const std::string& error : session.TakeErrors()) errors.push_back(error);
  result["errors"] = errors;
  result["damagedAfter"] = std::ranges::any_of(fs::directory_iterator(saveFolder), [](auto& f) {
    return f.path().filename().string().starts_with("save.db.damaged");
  });
  return result;
}

std::vector<Command> KillCommands() {
  return {{"remote-server URL DATABASE", RemoteServerCommand},
          {"moment NAME", Moment},
          {"start-check",
           [](Session& s, Arguments&) {
             // The session lets go of its save before StartAndSettle opens the same folder in a
             // session of its own. That start takes up the script's clock, turned from
             // milliseconds into seconds.
             s.Quit();
             s.platform.preferences = Preferences();
             RemoteServer server = TheServer();
             server.startsAt = s.Clock().UnixMilliseconds() / 1000;
             fmt::print("{}\n", StartAndSettle(s.dataFolder, server).dump());
           }},
          {"tap-through SECONDS", [](Session& s, Arguments& a) {
             s.Running();
             TapThrough(s, a.Next<float>());
           }}};
}

}  // namespace mv::playtest
