// The real game on a real save, killed on its way from the start-up through the menu and the
// level-enter popup into a level, just after each of its commits and at random moments between
// them, offline and against a real server, and started again. Started again online, the game's
// server hears what the kill left unanswered only after all that the game asks as it starts.

#include <csignal>
#include <fstream>
#include <thread>

#include "backend/client/backend_client.h"
#include "backend/mv_playfab_api.h"
#include "backend/playfab_profile.h"
#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "foundation/player/lives_manager.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/screens/scene_names.h"
#include "platform/save_file.h"
#include "playtest/inspect.h"
#include "playtest/session.h"
#include "server/api/record_json.h"
#include "support/apart.h"
#include "support/engine_fixture.h"
#include "support/game_server.h"
#include "support/killable_save.h"
#include "support/temp_folder.h"

namespace mv {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr int kLevel = 20;
// What a new account starts with, so that the server and the device agree from the first login.
constexpr int kGems = 300;
constexpr int kPackPrice = 190;
constexpr int kRefillPrice = 90;

/// Where the player stands on the road.
struct Standing {
  int gems = 0;
  int discos = 0;
  int lives = 0;
  int level = 0;

  bool operator==(const Standing&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const Standing& s) {
    return out << s.gems << " gems, " << s.discos << " discos, " << s.lives << " lives at level "
               << s.level;
  }
};

/// Each stop where a kill may leave the player, in order: no lives; a pack of three disco balls
/// bought; the lives refilled; a life taken by the level; the armed ball spent in it.
const std::vector<Standing> kRoad = {
    {kGems, 0, 0, kLevel},
    {kGems - kPackPrice, 3, 0, kLevel},
    {kGems - kPackPrice - kRefillPrice, 3, 5, kLevel},
    {kGems - kPackPrice - kRefillPrice, 3, 4, kLevel},
    {kGems - kPackPrice - kRefillPrice, 2, 4, kLevel},
};

Standing Now() {
  PlayerDataManager& player = PlayerDataManager::Instance();
  return {player.GetGemCount(), player.GetBoosterDataByType(BoosterType::Disco)->count,
          LivesManager::Instance().GetLifeCount(), player.GetPlayerLevel(false)};
}

/// One run of the game on the save in `folder`, against the server at `serverUrl` if there is one.
class GameRun {
 public:
  GameRun(const fs::path& folder, const std::string& serverUrl, const std::string& deviceId,
          int killAfterCommit = 0)
      : online_(!serverUrl.empty()),
        save_(
            &PrepareKillableRun(session_.platform, folder, killAfterCommit, serverUrl, deviceId)) {
    if (online_) {
      auto network = std::make_unique<ResendsLast>(session_.platform.preferences);
      resends_ = network.get();
      session_.platform.network = std::move(network);
    }
    session_.Running();
  }

  /// Start-up, the menu, a pack bought in the level-enter popup, the lives refilled in the lives
  /// popup that Play opens without one, and the pack's ball armed for the level.
  void DriveIntoTheLevel() {
    TapUntil(
        "PlayButton", [] { return IsIn(scenes::kMainMenu); }, "the menu");
    OpenLevelEnter();
    TapUntil(
        "DiscoBooster", [this] { return Shown("Buy3"); }, "the buy panel");
    Wait(0.5f);
    TapOnce(
        "Buy3", [] { return Now().discos == 3; }, "the pack");
    Wait(1.5f);  // its count runs up
    TapUntil(
        "HeroSelectionPanel/Play", [this] { return Shown("FillNow"); }, "the lives popup");
    Wait(0.5f);
    TapOnce(
        "FillNow", [this] { return Now().lives == 5 && !Shown("LivesPopup"); }, "the refill");
    OpenLevelEnter();
    TapOnce(
        "DiscoBooster", [] { return Prefs().GetInt("BoosterDiscoEnabled") == 1; },
        "the armed ball");
    TapUntil(
        "HeroSelectionPanel/Play", [] { return IsIn(scenes::kLevel); }, "the level");
    ASSERT_TRUE(Until([] { return Now().discos == 2; }, 10)) << "the level spends the ball";
    Wait(1);
  }

  /// Until the start-up's Play button shows and the server has heard everything.
  void StartUp() {
    ASSERT_TRUE(Until([this] { return Shown("PlayButton") && IsSettled(); }, 20)) << "no Play";
    Wait(PlayfabProfile::kReadAfterBoosterSync + 0.1f);  // a re-read that is due
    ASSERT_TRUE(Until([] { return IsSettled(); }, 20)) << "the backend is still busy";
    ASSERT_TRUE(!online_ || MVPlayfabAPI::Instance().IsClientLoggedIn()) << "no login";
  }

  void Forever() {
    for (;;) Tick();
  }

  std::vector<std::string> TakeErrors() { return session_.TakeErrors(); }
  int Commits() const { return save_->commits; }

 private:
  void OpenLevelEnter() {
    TapUntil(
        "Tabs/Play", [this] { return Shown("HeroSelectionPanel/Play"); }, "the popup");
    Wait(1);
  }

  static bool IsIn(const char* scene) {
    const Node* active = TheWorld().ActiveScene();
    return active && active->name == scene;
  }
  static bool IsSettled() {
    return BackendClient::Instance().IsIdle() && !PlayfabProfile::Instance().IsFlushing();
  }
  static bool Shown(std::string_view name) { return playtest::FindVisibleNode(name) != nullptr; }

  /// Near real time while the server is to answer, so that the game's own waits for it keep their
  /// meaning.
  void Tick() {
    session_.Tick();
    if (resends_) resends_->Tick();
    std::this_thread::sleep_for(BackendClient::Instance().IsIdle() ? 50us : 5ms);
  }
  void Wait(float seconds) {
    for (int tick = 0; tick < static_cast<int>(seconds * 60); ++tick) Tick();
  }
  bool Until(const std::function<bool()>& done, float seconds) {
    for (int tick = 0; !done(); ++tick) {
      if (tick > seconds * 60) return false;
      Tick();
    }
    return true;
  }
  void Tap(std::string_view name) {
    session_.Tap(playtest::ScreenRectOf(playtest::VisibleNode(name)).Center());
  }
  /// Taps again each second until it is done: a screen may show before it takes taps.
  void TapUntil(std::string_view name, const std::function<bool()>& done, const char* what) {
    for (int tries = 0; !done(); ++tries) {
      ASSERT_LT(tries, 20) << "never got to " << what;
      if (Shown(name)) Tap(name);
      Until(done, 1);
    }
  }
  /// For a tap that would do its work twice if given twice.
  void TapOnce(std::string_view name, const std::function<bool()>& done, const char* what) {
    ASSERT_TRUE(Until([this, name] { return Shown(name); }, 10)) << name;
    Tap(name);
    ASSERT_TRUE(Until(done, 5)) << "never got to " << what;
  }

  bool online_;
  playtest::Session session_{TestContent()};
  CountedSave* save_ = nullptr;
  ResendsLast* resends_ = nullptr;
};

/// The gems, disco balls and lives that the server holds for that device.
struct Held {
  int gems = 0;
  int discos = 0;
  int lives = 0;
};
Held ServerCounts(const std::string& url, const std::string& deviceId) {
  const std::unique_ptr<Network> network = MakeDeviceNetwork();
  const auto post = [&](std::string_view path, const api::Json& body, const std::string& ticket) {
    HttpRequest request{.method = "POST", .url = url + std::string(path), .body = body.dump()};
    if (!ticket.empty()) request.headers = {{"Authorization", "Bearer " + ticket}};
    const std::shared_ptr<HttpCall> call = network->Send(std::move(request));
    while (!call->IsDone()) std::this_thread::sleep_for(1ms);
    EXPECT_TRUE(call->Response().IsSuccess()) << path << ": " << call->Response().body;
    return api::Json::parse(call->Response().body, nullptr, false);
  };
  const api::Json login =
      post("/v1/login/custom-id", {{"customId", deviceId}, {"createAccount", false}}, "");
  const api::Json inventory =
      post("/v1/inventory", api::Json::object(), login.at("sessionTicket").get<std::string>());
  int discos = 0;
  for (const auto& item : inventory.at("items")) {
    if (item.at("itemId") == "Disco") discos = item.at("remainingUses").get<int>();
  }
  const api::Json& currencies = inventory.at("currencies");
  return {currencies.at("GM").get<int>(), discos, currencies.at("LF").get<int>()};
}

/// Kills the game at `after`, unless it has died by then.
void StopBy(pid_t game, std::chrono::steady_clock::duration after) {
  const auto deadline = std::chrono::steady_clock::now() + after;
  while (waitpid(game, nullptr, WNOHANG) != game) {
    if (std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(1ms);
      continue;
    }
    ::kill(game, SIGKILL);
    waitpid(game, nullptr, 0);
    return;
  }
}

class KilledOnTheWayToALevel : public ::testing::Test {
 protected:
  static constexpr int kRandomKills = 8;

  /// A player at the level with no lives and the gems of a new account, who has played online
  /// before if the game is to be offline.
  void Begin(const fs::path& folder, bool online) {
    RunApart([&] {
      GameRun run(folder, "", "");
      PlayerDataManager& player = PlayerDataManager::Instance();
      player.SetPlayerLevel(kLevel, false);
      // The boosters unlocked so far brought their gifts on earlier visits.
      for (auto section : {player.GetInGameBoosterItems(), player.GetPreGameBoosterItems()}) {
        for (BoosterItemData* item : section) item->canGiveFree = false;
      }
      player.SetGemCountForCheats(kGems);
      LivesManager::Instance().SetLifeCount(0, false);
      LivesManager::Instance().Save();
      // More levels played here than the new account has heard of, so that ours go up.
      Prefs().SetInt(LivesManager::kPlayCountKey, kLevel);
      if (!online) Prefs().SetString(MVPlayfabAPI::kUserIdKey, "0123456789ABCDEF");
      player.Save();
      Tick();
    });
  }

  /// Starts the game again after a kill and checks where the player stands, also on the server.
  /// Gives the stop on the road, or -1.
  int StartAgain(const fs::path& folder, const std::string& url, const std::string& device) {
    const fs::path stop = folder / "stop";
    RunApart([&] {
      GameRun run(folder, url, device);
      EXPECT_EQ(Prefs().Recovery(), SaveRecovery::None) << "the save did not open whole";
      const Standing killedAt = Now();
      run.StartUp();
      const auto found = std::ranges::find(kRoad, Now());
      EXPECT_TRUE(found != kRoad.end()) << "off the road: " << Now() << ", killed at " << killedAt;
      if (!url.empty()) {
        EXPECT_THAT(BackendClient::Instance().Waiting(), ::testing::IsEmpty()) << "all was sent";
        EXPECT_EQ(PlayfabProfile::Instance().cachedGem, 0) << "all was sent";
        const Held held = ServerCounts(url, device);
        EXPECT_EQ(held.gems, Now().gems) << "on the server";
        EXPECT_EQ(held.discos, Now().discos) << "on the server";
        EXPECT_EQ(held.lives, Now().lives) << "on the server";
      }
      EXPECT_THAT(run.TakeErrors(), ::testing::IsEmpty());
      std::ofstream(stop) << (found == kRoad.end() ? -1 : found - kRoad.begin());
    });
    int at = -1;
    std::ifstream(stop) >> at;
    return at;
  }

  Random random{20};
};

TEST_F(KilledOnTheWayToALevel, ReopensWholeWithNothingSpentTwice) {
  // Each run is a new device, and all of them come from this one address.
  mv::testing::GameServer server{{"--limit-accounts-per-address", "0"}};
  (void)TestContent();  // loaded once, before the runs are forked from here
  for (const bool online : {false, true}) {
    SCOPED_TRACE(online ? "online" : "offline");
    const std::string url = online ? server.Url() : "";
    const TempFolder start;
    Begin(start.path, online);

    // Once all the way, to learn how long the road takes and how many commits it makes.
    int runs = 0;
    const auto fresh = [&](const TempFolder& folder) {
      for (const auto& file : fs::directory_iterator(start.path)) {
        fs::copy_file(file.path(), folder.path / file.path().filename());
      }
      return fmt::format("kills-{}-{}", online ? "online" : "offline", ++runs);
    };
    const TempFolder whole;
    const std::string device = fresh(whole);
    const auto began = std::chrono::steady_clock::now();
    RunApart([&] {
      GameRun run(whole.path, url, device);
      run.DriveIntoTheLevel();
      std::ofstream(whole.path / "commits") << run.Commits();
    });
    const auto road = std::chrono::steady_clock::now() - began;
    int commits = 0;
    std::ifstream(whole.path / "commits") >> commits;
    ASSERT_FALSE(HasFailure()) << "the road itself is broken";
    EXPECT_EQ(StartAgain(whole.path, url, device), std::ssize(kRoad) - 1);

    // Just after each of its commits, and at random moments between them.
    std::vector<int> killAfterCommits(kRandomKills, 0);
    for (int commit = 1; commit <= commits; ++commit) killAfterCommits.push_back(commit);
    std::map<int, int> stops;
    for (const int killAfterCommit : killAfterCommits) {
      if (HasFailure()) break;
      const TempFolder folder;
      const std::string id = fresh(folder);
      const pid_t game = Spawn([&] {
        GameRun running(folder.path, url, id, killAfterCommit);
        running.DriveIntoTheLevel();
        running.Forever();
      });
      // A run online may make a commit fewer than the whole one did, and is killed anyway.
      StopBy(game, killAfterCommit ? road * 3 / 2 : road * random.Range(0, 1000) / 1000);
      ++stops[StartAgain(folder.path, url, id)];
    }
    // The kills land all along the road, not only before its first change or after its last.
    EXPECT_GE(stops.size(), 3u) << ::testing::PrintToString(stops);
  }
}

}  // namespace
}  // namespace mv
