// The real game on a real save, offline and against a real server, killed while a chest of the
// menu plays, just after each of its commits and at random moments, and started again: the chest's
// cards, heroes, lives minutes and boosters are credited once, its "open_chest" entry is logged
// once, and it plays again only if the kill came before its grant was stored.

#include <csignal>
#include <fstream>

#include "backend/client/backend_client.h"
#include "backend/mv_playfab_api.h"
#include "backend/playfab_profile.h"
#include "backend/transaction_log/data_balance_manager.h"
#include "engine/content/json.h"
#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "foundation/player/lives_manager.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/screens/scene_names.h"
#include "menu_pages/story/main_menu_story_page.h"
#include "menu_pages/story/story_chapters.h"
#include "platform/save_file.h"
#include "playtest/inspect.h"
#include "playtest/session.h"
#include "rewards/chest_reward_ex.h"
#include "rewards/classic_chest/chest_reward_anim.h"
#include "rewards/new_chest/new_chest_anim_controller.h"
#include "shell/main_menu/main_menu_animation_controller.h"
#include "shell/main_menu/star_bar/stars_to_progress_bar.h"
#include "support/apart.h"
#include "support/chest_rows.h"
#include "support/engine_fixture.h"
#include "support/game_server.h"
#include "support/holdings.h"
#include "support/killable_save.h"
#include "support/temp_folder.h"

namespace mv {
namespace {

namespace fs = std::filesystem;

int OpenChestEntries() {
  return CountOf(Prefs().GetString(DataBalanceManager::kLogTypeHistory), "open_chest");
}

/// One run of the game on the save in `folder`, against the server at `serverUrl` if there is one.
class GameRun {
 public:
  GameRun(const fs::path& folder, int killAfterCommit = 0, const std::string& serverUrl = "",
          const std::string& deviceId = "")
      : online_(!serverUrl.empty()),
        save_(
            &PrepareKillableRun(session_.platform, folder, killAfterCommit, serverUrl, deviceId)) {
    session_.Running();
  }

  /// From the start-up into the menu, through the chest screens it shows as a player taps them,
  /// until the menu's queue has gone past them. Gives how many chest screens came.
  int PlayThroughTheMenu() {
    if (online_) {
      for (int tick = 0; tick < 20 * 60 && !(Shown("PlayButton") && IsSettled()); ++tick) Tick();
      Wait(PlayfabProfile::kReadAfterBoosterSync + 0.1f);
      for (int tick = 0; tick < 20 * 60 && !IsSettled(); ++tick) Tick();
      EXPECT_TRUE(MVPlayfabAPI::Instance().IsClientLoggedIn()) << "no login";
    }
    for (int tries = 0; !IsInTheMenu(); ++tries) {
      if (tries >= 20) {
        const Node* active = TheWorld().ActiveScene();
        ADD_FAILURE() << "never got to the menu, in " << (active ? active->name : "nothing")
                      << " at " << ToSeconds(session_.Running().time.game);
        return 0;
      }
      if (Shown("PlayButton")) {
        session_.Tap(playtest::ScreenRectOf(playtest::VisibleNode("PlayButton")).Center());
      }
      for (int tick = 0; tick < 60 && !IsInTheMenu(); ++tick) Tick();
    }
    const Node* seen = nullptr;
    int screens = 0;
    for (int tick = 0; tick < 60 * 60; ++tick) {
      Node& menu = *TheWorld().ActiveScene();
      const auto* queue = menu.GetInChildren<MainMenuAnimationController>();
      if (queue && queue->canInitHeroSelectionPanel) return screens;
      const Node* screen = PassTheChests(menu);
      if (screen && screen != seen) ++screens;
      if (screen) seen = screen;
      Tick();
    }
    ADD_FAILURE() << "the menu's queue never went past the chests";
    return screens;
  }

  void Forever() {
    for (;;) Tick();
  }

  int Commits() const { return save_->commits; }
  std::vector<std::string> TakeErrors() { return session_.TakeErrors(); }

 private:
  static bool IsSettled() {
    return BackendClient::Instance().IsIdle() && !PlayfabProfile::Instance().IsFlushing();
  }
  /// Near real time while the server is to answer, so that the game's own waits for it keep their
  /// meaning.
  void Tick() {
    session_.Tick();
    if (online_) {
      std::this_thread::sleep_for(BackendClient::Instance().IsIdle()
                                      ? std::chrono::microseconds(50)
                                      : std::chrono::milliseconds(5));
    }
  }
  void Wait(float seconds) {
    for (int tick = 0; tick < static_cast<int>(seconds * 60); ++tick) Tick();
  }
  static bool IsInTheMenu() {
    const Node* active = TheWorld().ActiveScene();
    return active && active->name == scenes::kMainMenu;
  }
  static bool Shown(std::string_view name) { return playtest::FindVisibleNode(name) != nullptr; }

  /// Taps the star chest's or the chapter chest's screen where it waits for a tap. Gives the
  /// screen that is up, if one is.
  static const Node* PassTheChests(Node& menu) {
    if (auto* bar = menu.GetInChildren<StarsToProgressBar>(); bar && bar->chestAnim) {
      NewChestAnimController& screen = *bar->chestAnim;
      if (screen.CanTapToOpen()) screen.TapToOpenClicked();
      if (screen.CanTapToContinue()) screen.TapToContinueClicked();
      if (!screen.IsClosed()) return &screen.GetNode();
    }
    if (auto* page = menu.GetInChildren<MainMenuStoryPage>();
        page && page->crRef && page->crRef->refChestRewardAnim) {
      ChestRewardAnim& screen = *page->crRef->refChestRewardAnim;
      if (!screen.GetNode().IsActiveSelf()) return nullptr;
      if (screen.firstTimeButtonTappedM3) screen.ButtonTappedM3();
      if (screen.canPassRewardScreenM3) screen.PassRewardScreenClickedM3();
      return &screen.GetNode();
    }
    return nullptr;
  }

  bool online_;
  playtest::Session session_{TestContent()};
  CountedSave* save_ = nullptr;
};

/// Kills the game at `after`, unless it has died by then.
void StopBy(pid_t game, std::chrono::steady_clock::duration after) {
  const auto deadline = std::chrono::steady_clock::now() + after;
  while (waitpid(game, nullptr, WNOHANG) != game) {
    if (std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      continue;
    }
    ::kill(game, SIGKILL);
    waitpid(game, nullptr, 0);
    return;
  }
}

/// Where a run ended: what the player holds, the log's chest entries, and the chest screens that
/// played in it.
struct Outcome {
  std::string holdings;
  int entries = 0;
  int screens = 0;
};

void Write(const fs::path& file, const Outcome& outcome) {
  std::ofstream(file) << outcome.entries << ' ' << outcome.screens << '\n' << outcome.holdings;
}

Outcome Read(const fs::path& file) {
  Outcome outcome;
  std::ifstream in(file);
  in >> outcome.entries >> outcome.screens;
  in.ignore();
  outcome.holdings.assign(std::istreambuf_iterator<char>(in), {});
  return outcome;
}

TEST(KilledWhileAChestOpens, KeepsTheRewardCreditedOnce) {
  // Each run is a new device, and all of them come from this one address.
  mv::testing::GameServer server{{"--limit-accounts-per-address", "0"}};
  int runs = 0;
  const auto device = [&runs] { return fmt::format("kills-at-a-chest-{}", ++runs); };
  const struct {
    const char* name;
    std::function<void()> setUp;
  } cases[] = {
      {"the third star chest after the stars land",
       [] {
         PlayerDataManager& player = PlayerDataManager::Instance();
         player.SetPlayerLevel(15, false);
         player.SetStarCount(30);  // 27 before the level, 3 won in it
         player.SetShowStarProgress(3);
       }},
      {"the chapter chest at level 21",
       [] { PlayerDataManager::Instance().SetPlayerLevel(21, false); }},
  };
  constexpr int kRandomKills = 4;
  (void)TestContent();  // loaded once, before the runs are forked from here
  Random random{21};
  // Online, the backend's calls commit the save in the middle of a tick, some of them in the
  // middle of a grant.
  for (const bool online : {false, true}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(fmt::format("{}, {}", c.name, online ? "online" : "offline"));
      const std::string url = online ? server.Url() : "";
      const TempFolder start;
      RunApart([&] {
        GameRun run(start.path);
        c.setUp();
        // More levels played here than a new account has heard of, so that ours go up.
        Prefs().SetInt(LivesManager::kPlayCountKey, 30);
        // A player who has played online before, now offline.
        if (!online) Prefs().SetString(MVPlayfabAPI::kUserIdKey, "0123456789ABCDEF");
        Prefs().DeleteKey(DataBalanceManager::kLogTypeHistory);
        PlayerDataManager::Instance().Save();
        Prefs().Commit();
        // Gone as a killed game is: a game that closes clears the stars still to show.
        _exit(0);
      });
      const auto fresh = [&start](const TempFolder& folder) {
        for (const auto& file : fs::directory_iterator(start.path)) {
          fs::copy_file(file.path(), folder.path / file.path().filename());
        }
      };
      // Once the whole way, to learn what the chest gives, how long it takes and its commits.
      const TempFolder whole;
      fresh(whole);
      const std::string wholeId = device();
      const auto began = std::chrono::steady_clock::now();
      int commits = 0;
      RunApart([&] {
        GameRun run(whole.path, 0, url, wholeId);
        const int screens = run.PlayThroughTheMenu();
        Write(whole.path / "outcome", {Holdings(), OpenChestEntries(), screens});
        std::ofstream(whole.path / "commits") << run.Commits();
        EXPECT_THAT(run.TakeErrors(), ::testing::IsEmpty());
      });
      const auto road = std::chrono::steady_clock::now() - began;
      std::ifstream(whole.path / "commits") >> commits;
      const Outcome expected = Read(whole.path / "outcome");
      ASSERT_EQ(expected.screens, 1) << "the chest plays";
      ASSERT_EQ(expected.entries, 1) << "and is logged";

      std::vector<int> killAfterCommits(kRandomKills, 0);
      for (int commit = 1; commit <= commits; ++commit) killAfterCommits.push_back(commit);
      std::map<bool, int> playedAgain;
      for (const int killAfterCommit : killAfterCommits) {
        if (HasFailure()) break;
        SCOPED_TRACE(killAfterCommit ? fmt::format("killed after commit {}", killAfterCommit)
                                     : "killed at random");
        const TempFolder folder;
        fresh(folder);
        const std::string id = device();
        const pid_t game = Spawn([&] {
          GameRun running(folder.path, killAfterCommit, url, id);
          running.PlayThroughTheMenu();
          running.Forever();
        });
        StopBy(game, killAfterCommit ? road * 3 / 2 : road * random.Range(0, 1000) / 1000);
        RunApart([&] {
          GameRun again(folder.path, 0, url, id);
          EXPECT_EQ(Prefs().Recovery(), SaveRecovery::None) << "the save did not open whole";
          const bool granted = OpenChestEntries() == 1;
          const int screens = again.PlayThroughTheMenu();
          EXPECT_EQ(screens, granted ? 0 : 1) << "the chest plays again only if it was not given";
          EXPECT_EQ(Holdings(), expected.holdings);
          EXPECT_EQ(OpenChestEntries(), 1);
          if (PlayerDataManager::Instance().GetPlayerLevel(false) == 21) {
            EXPECT_EQ(Prefs().GetInt(ChapterChestKey(2)), 2);
          }
          EXPECT_THAT(again.TakeErrors(), ::testing::IsEmpty());
          std::ofstream(folder.path / "again") << (screens > 0);
        });
        bool again = false;
        std::ifstream(folder.path / "again") >> again;
        ++playedAgain[again];
      }
      // The kills land on both sides of the grant.
      EXPECT_EQ(playedAgain.size(), 2u) << ::testing::PrintToString(playedAgain);
    }
  }
}

}  // namespace
}  // namespace mv
