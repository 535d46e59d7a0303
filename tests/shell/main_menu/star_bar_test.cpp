// The star bar at the visit that follows a won level: which chest a gain opens, the stars flying
// in one by one, the stars past thirty that start the next bar, and the queue that must move on
// exactly once, also when the game is killed while the stars fly.

#include "backend/online_game.h"
#include "backend/transaction_log/data_balance_manager.h"
#include "engine/anim/animator.h"
#include "engine/audio/sound_manager.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"
#include "engine/text/text.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/screens/click_block.h"
#include "foundation/screens/popup_host.h"
#include "foundation/screens/scene_names.h"
#include "platform/platform.h"
#include "rewards/new_chest/new_chest_anim_controller.h"
#include "shell/main_menu/main_menu_animation_controller.h"
#include "shell/main_menu/main_menu_scene.h"
#include "shell/main_menu/star_bar/stars_to_progress_bar.h"
#include "support/chest_rows.h"
#include "support/game_fixture.h"

namespace mv {
namespace {

/// Taps through the chest's screen as a player would, until it has closed. False if it never
/// closed.
bool PassTheChest(const StarsToProgressBar& bar) {
  for (int tick = 0; tick < 40 * 60; ++tick) {
    NewChestAnimController* screen = bar.chestAnim.Get();
    if (!screen || screen->IsClosed()) return true;
    if (screen->CanTapToOpen()) screen->TapToOpenClicked();
    if (screen->CanTapToContinue()) screen->TapToContinueClicked();
    Tick();
  }
  return false;
}

class StarBar : public GameTest {
 protected:
  StarBar() { RegisterScenes(); }

  static void RegisterScenes() {
    TheWorld().RegisterScene(scenes::kMainMenu, BuildMainMenuScene);
    TheWorld().RegisterScene(scenes::kLevel, [](Node&) {});
  }

  /// A player at `level` back from a won level with `earned` stars, which make `total`.
  static void WonInto(int level, int total, int earned) {
    PlayerDataManager& player = PlayerDataManager::Instance();
    player.SetPlayerLevel(level, false);
    player.SetStarCount(total);
    player.SetShowStarProgress(earned);
    player.hasWonLastGame = true;
  }

  /// Loads the menu, and runs until its queue has just been built: the star step has begun.
  StarsToProgressBar& Enter() {
    TheWorld().LoadScene(scenes::kMainMenu);
    RunFor(0.45f);
    Node* scene = TheWorld().FindScene(scenes::kMainMenu);
    if (!scene) throw std::runtime_error("the menu did not load");
    // Two entries after all of the visit's own: the second runs only if the queue is moved on
    // once too often.
    PopupHost& host = PopupHost::Of(*scene);
    afterTheQueue = 0;
    host.Enqueue(*scene, [this] { ++afterTheQueue; });
    host.Enqueue(*scene, [this] { ++afterTheQueue; });
    return scene->GetInChildren<StarsToProgressBar>()->GetNode().Require<StarsToProgressBar>();
  }

  static std::string Label(const StarsToProgressBar& bar) { return bar.textStarCount->PlainText(); }

  int afterTheQueue = 0;
  /// The lines of the fly-in's start and end in the log.
  std::vector<std::string> flyInLog;
  LogListener listener{[this](LogLevel, std::string_view line) {
    if (line.find("star anim") != std::string_view::npos) flyInLog.emplace_back(line);
  }};
};

TEST_F(StarBar, AChestOpensOnTheVisitWhoseGainReachesItsStar) {
  const struct {
    int total, earned;
    bool early;
    ChestType opens;
  } cases[] = {
      {9, 1, false, ChestType::Chest1},  {11, 3, false, ChestType::Chest1},
      {11, 2, false, ChestType::None},   {8, 3, false, ChestType::None},
      {16, 3, true, ChestType::Chest2},  {16, 3, false, ChestType::None},
      {15, 1, true, ChestType::Chest2},  {21, 1, false, ChestType::Chest2},
      {23, 3, false, ChestType::Chest2}, {23, 2, false, ChestType::None},
      {21, 1, true, ChestType::None},    {30, 1, false, ChestType::Chest3},
      {32, 3, true, ChestType::Chest3},  {33, 3, false, ChestType::None},
      {9, 0, false, ChestType::None},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StarsToProgressBar::ChestToOpen(c.total, c.earned, c.early), c.opens)
        << c.total << " after " << c.earned << (c.early ? ", early" : "");
  }
}

// The star bar's lesson at level 3 is drawn above the menu's darkening: it steps aside while the
// first chest's screen is up, and comes back once it has closed.
TEST_F(StarBar, TheLessonStepsAsideForTheChestScreen) {
  WonInto(3, 9, 3);
  StarsToProgressBar& bar = Enter();
  Node& lessons = *bar.lessons;
  ASSERT_TRUE(lessons.IsActiveSelf());
  for (int tick = 0; tick < 20 * 60 && !(bar.chestAnim && bar.chestAnim->CanTapToOpen()); ++tick) {
    Tick();
  }
  ASSERT_TRUE(bar.chestAnim) << "the first chest opens";
  EXPECT_FALSE(lessons.IsActiveSelf());
  ASSERT_TRUE(PassTheChest(bar));
  EXPECT_TRUE(lessons.IsActiveSelf());
}

// While the player is new (the third chest never opened, below level 20) the second chest sits at
// fifteen stars, and at level 6 the bar is drawn six steps longer. Once that time is over, the
// second chest comes back until twenty-one, and opens a second time there.
TEST_F(StarBar, TheSecondChestMovesOnWhenThePlayerIsNoLongerNew) {
  const struct {
    const char* name;
    int level, total;
    bool thirdChestOpened;
    float width;
    bool chest1Shown, chest2Shown;
    ChestType opens;
  } cases[] = {
      {"new, at level 6", 6, 15, false, StarsToProgressBar::FillWidth(12) + 138, false, true,
       ChestType::Chest2},
      {"not new, at level 6", 6, 15, true, StarsToProgressBar::FillWidth(12), false, true,
       ChestType::None},
      {"new, at level 7", 7, 15, false, StarsToProgressBar::FillWidth(12), false, true,
       ChestType::Chest2},
      {"new, past fifteen", 19, 21, false, StarsToProgressBar::FillWidth(18), false, false,
       ChestType::None},
      {"no longer new, past fifteen", 20, 21, false, StarsToProgressBar::FillWidth(18), false, true,
       ChestType::Chest2},
  };
  for (const auto& c : cases) {
    PlayerDataManager& player = PlayerDataManager::Instance();
    player.ResetPrefs();
    if (c.thirdChestOpened) player.SetChestFirstTimeOpened(2);
    if (c.total > 15) {  // the first two chests were opened on the way here
      player.SetChestFirstTimeOpened(0);
      player.SetChestFirstTimeOpened(1);
    }
    WonInto(c.level, c.total, 3);
    StarsToProgressBar& bar = Enter();
    EXPECT_EQ(bar.FillWidthShown(), c.width) << c.name;
    EXPECT_EQ(bar.chests[0]->IsActiveSelf(), c.chest1Shown) << c.name;
    EXPECT_EQ(bar.chests[1]->IsActiveSelf(), c.chest2Shown) << c.name;
    EXPECT_EQ(bar.chestAnim ? bar.chestAnim->chestType : ChestType::None, c.opens) << c.name;
    TheWorld().LoadScene(scenes::kLevel);
    RunFor(0.2f);
  }
}

// Stars won just before the game was closed fly in on the menu of its next start, and open the
// chest they reach: a bar past its last chest would otherwise never open it, nor start again.
TEST_F(StarBar, StarsWonBeforeAQuitFlyInAtTheNextStart) {
  WonInto(12, 30, 3);
  Restart();
  RegisterScenes();
  ASSERT_EQ(PlayerDataManager::Instance().GetShowStarProgress(), 3);
  StarsToProgressBar& bar = Enter();
  RunFor(4);
  ASSERT_TRUE(bar.chestAnim) << "the third chest opens";
  EXPECT_EQ(bar.chestAnim->chestType, ChestType::Chest3);
  ASSERT_TRUE(PassTheChest(bar));
  EXPECT_EQ(Label(bar), "0/30");
}

// Each star reaches the bar on its own, and the bar counts them up one at a time.
TEST_F(StarBar, TheStarsFlyInOneByOne) {
  WonInto(8, 11, 3);
  StarsToProgressBar& bar = Enter();
  EXPECT_EQ(Label(bar), "8/30");
  EXPECT_EQ(bar.FillWidthShown(), StarsToProgressBar::FillWidth(8));
  const auto state = [&bar](int chest) {
    return std::string(bar.chests[chest]->Require<Animator>().CurrentState());
  };
  EXPECT_EQ(state(0), "ProgressChest1Shake") << "the chest that these stars open";
  EXPECT_EQ(state(1), "ProgressChest2NoAction");
  EXPECT_EQ(state(2), "ProgressChest3NoAction");
  std::vector<std::string> labels{Label(bar)};
  int mostAtOnce = 0;
  for (int tick = 0; tick < 4 * 60 && !bar.HasFinished(); ++tick) {
    const int before = bar.Landed();
    Tick();
    mostAtOnce = std::max(mostAtOnce, bar.Landed() - before);
    if (Label(bar) != labels.back()) labels.push_back(Label(bar));
  }
  EXPECT_EQ(mostAtOnce, 1);
  EXPECT_EQ(labels, (std::vector<std::string>{"8/30", "9/30", "10/30", "11/30"}));
  RunFor(0.5f);
  EXPECT_EQ(flyInLog, (std::vector<std::string>{"<nav> main menu star anim started",
                                                "<nav> main menu star anim finished"}));
  EXPECT_EQ(bar.FillWidthShown(), StarsToProgressBar::FillWidth(11));
}

// Which star shows where and when, with its sound, and when each takes off: of three, the middle
// one first, then the left, then the right; Play flashes with the second to last take-off.
TEST_F(StarBar, EachStarShowsAndTakesOffOnItsBeat) {
  struct Beat {
    int star;
    float shows, takesOff;
  };
  const struct {
    int earned;
    std::vector<Beat> beats;
    float flashes;
  } cases[] = {
      {1, {{1, 0, 0.4f}}, 0.4f},
      {2, {{1, 0, 0.8f}, {2, 0.26f, 1.0f}}, 1.0f},
      {3, {{2, 0, 1.2f}, {3, 0.26f, 1.5f}, {1, 0.52f, 1.4f}}, 1.4f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.earned);
    PlayerDataManager::Instance().ResetPrefs();
    WonInto(12, 5, c.earned);
    StarsToProgressBar& bar = Enter();
    struct Heard {
      std::string sound;
      float at;
    };
    std::vector<Heard> heard;
    Sounds().played.Add(bar, [&](std::string_view name, float) {
      if (name.starts_with("MainMenuStar")) heard.push_back({std::string(name), Time().Seconds()});
    });
    std::array<float, 3> shown{-1, -1, -1}, tookOff{-1, -1, -1};
    std::array<Vec2, 3> shownAt{};
    float start = -1, flashed = -1;
    for (int tick = 0; tick < 4 * 60 && !bar.HasFinished(); ++tick) {
      Tick();
      const float now = Time().Seconds();
      if (start < 0 && !flyInLog.empty()) start = now;
      if (flashed < 0 && bar.levelUp1->IsActiveSelf()) flashed = now - start;
      for (int i = 0; i < 3; ++i) {
        if (shown[i] < 0 && bar.stars[i]->IsActiveSelf()) {
          shown[i] = now - start;
          shownAt[i] = bar.stars[i]->LocalPosition();
        }
        if (tookOff[i] < 0 && bar.starDisableObjects[i][3]->IsActiveSelf())
          tookOff[i] = now - start;
      }
    }
    ASSERT_GE(start, 0);
    constexpr float kTick = 1.5f / 60;
    ASSERT_EQ(heard.size(), c.beats.size());
    for (std::size_t k = 0; k < c.beats.size(); ++k) {
      const Beat& beat = c.beats[k];
      const int i = beat.star - 1;
      EXPECT_EQ(heard[k].sound, "MainMenuStar" + std::to_string(beat.star)) << "in order";
      EXPECT_NEAR(heard[k].at - start, beat.shows, kTick) << "star " << beat.star;
      EXPECT_NEAR(shown[i], beat.shows, kTick) << "star " << beat.star;
      EXPECT_EQ(shownAt[i], bar.startPoses[c.earned - 1][i]->LocalPosition())
          << "star " << beat.star;
      EXPECT_NEAR(tookOff[i], beat.takesOff, kTick) << "star " << beat.star;
    }
    EXPECT_NEAR(flashed, c.flashes, kTick);
    TheWorld().LoadScene(scenes::kLevel);
    RunFor(0.2f);
    flyInLog.clear();
  }
}

TEST_F(StarBar, WhileTheStarsFlyTheyAreWhatHoldsTheMenusTapsOff) {
  WonInto(8, 11, 3);
  StarsToProgressBar& bar = Enter();
  for (int tick = 0; tick < 60 && bar.Landed() == 0; ++tick) Tick();
  ASSERT_FALSE(bar.HasFinished());
  EXPECT_THAT(ClickBlockReasons(bar.GetNode()), ::testing::Contains(ClickBlockReason::StarsFlying));
  RunFor(6);
  ASSERT_TRUE(bar.HasFinished());
  EXPECT_THAT(ClickBlockReasons(bar.GetNode()), ::testing::IsEmpty())
      << "once the stars have landed and the queue has run, the menu takes taps";
}

// A bar that goes past thirty shows thirty, grows on to its full length behind the chest's
// screen, and then starts again with the stars that were over.
TEST_F(StarBar, StarsPastThirtyStartTheNextBar) {
  WonInto(40, 32, 3);
  StarsToProgressBar& bar = Enter();
  PlayerDataManager& player = PlayerDataManager::Instance();
  EXPECT_EQ(player.GetStarCount(), 2) << "written when the step starts";
  EXPECT_EQ(player.GetShowStarProgress(), 0);
  EXPECT_EQ(Label(bar), "29/30");
  while (!bar.HasFinished()) Tick();
  RunFor(0.15f);
  EXPECT_EQ(Label(bar), "30/30");
  EXPECT_EQ(bar.FillWidthShown(), StarsToProgressBar::FillWidth(32));
  ASSERT_TRUE(bar.chestAnim) << "the third chest";
  EXPECT_EQ(bar.chestAnim->chestType, ChestType::Chest3);

  RunFor(1.3f);  // the chest's screen empties the bar 1.2 s after it starts
  EXPECT_EQ(Label(bar), "2/30");
  EXPECT_EQ(bar.FillWidthShown(), 90);
}

// The queue waits for the stars, and is moved on once: by the bar, or by the chest it opened.
// The bar's star is the end of the flight wherever the flight starts, also when a star waits on
// the flight's first point and the path counts its points from there.
TEST_F(StarBar, TheQueueMovesOnOnceTheLastStarHasLanded) {
  const struct {
    const char* name;
    int total, earned;
    bool startOnThePath;
    bool chest;
    float flightSeconds = 1;
    Ease pathEase = Ease::InQuad;
  } cases[] = {
      {"one star", 5, 1, false, false},
      {"two stars", 6, 2, false, false},
      {"three stars", 5, 3, false, false},
      {"three stars that wait on the path", 5, 3, true, false},
      {"three slow, even flights", 5, 3, false, false, 2, Ease::Linear},
      {"a chest", 9, 1, false, true},
      {"the third chest", 31, 2, false, true},
  };
  for (const auto& c : cases) {
    PlayerDataManager::Instance().ResetPrefs();
    WonInto(12, c.total, c.earned);
    StarsToProgressBar& bar = Enter();
    bar.moveDur = {c.flightSeconds, c.flightSeconds, c.flightSeconds};
    bar.pathEase = c.pathEase;
    if (c.startOnThePath) {
      for (const Ref<Node>& pose : bar.startPoses[c.earned - 1]) {
        if (pose) pose->SetPosition(bar.pathRef->Position());
      }
    }
    RunFor(2);
    EXPECT_EQ(afterTheQueue, 0) << c.name << ": on before the stars have landed";
    RunFor(2.5f);
    EXPECT_EQ(bar.Landed(), c.earned) << c.name;
    if (c.chest) {
      ASSERT_TRUE(bar.chestAnim) << c.name;
      if (!bar.chestAnim->IsClosed()) {
        EXPECT_EQ(afterTheQueue, 0) << c.name << ": on before the chest has closed";
      }
      EXPECT_TRUE(PassTheChest(bar)) << c.name;
    }
    RunFor(2);
    EXPECT_EQ(afterTheQueue, 1) << c.name;
    EXPECT_EQ(bool(bar.chestAnim), c.chest) << c.name;
    EXPECT_TRUE(bar.mmacRef->isStarChestDone) << c.name;
    EXPECT_FALSE(
        TheWorld().FindScene(scenes::kMainMenu)->Find("DisableClickObject2")->IsActiveSelf())
        << c.name << ": the menu still takes no taps";
    TheWorld().LoadScene(scenes::kLevel);
    RunFor(0.2f);
  }
  EXPECT_THAT(errors.Take(), ::testing::IsEmpty());
}

// Everything that the step changes is stored as it starts; a game killed while the stars fly
// comes back with the stars and the chest's stickers counted once, and nothing left to fly or to
// open.
TEST_F(StarBar, AGameKilledWhileTheStarsFlyKeepsTheGainOnce) {
  WonInto(20, 31, 3);
  Prefs().DeleteKey(DataBalanceManager::kLogTypeHistory);
  StarsToProgressBar& first = Enter();
  ASSERT_FALSE(first.crRef->noDupes.empty()) << "the third chest was drawn";
  std::vector<std::pair<CardType, int>> granted;
  for (const CardRow& card : first.crRef->noDupes) {
    granted.emplace_back(card->card, PlayerDataManager::Instance().GetCardCount(card->card));
  }
  RunFor(3.05f);
  ASSERT_EQ(first.Landed(), 1) << "killed with a star in the bar and two in the air";
  Restart();
  RegisterScenes();

  PlayerDataManager& player = PlayerDataManager::Instance();
  EXPECT_EQ(player.GetStarCount(), 1);
  EXPECT_EQ(player.GetShowStarProgress(), 0);
  StarsToProgressBar& again = Enter();
  RunFor(4);
  EXPECT_EQ(Label(again), "1/30");
  EXPECT_EQ(again.Landed(), 0);
  EXPECT_FALSE(again.chestAnim) << "the chest was opened on the visit that was killed";
  EXPECT_TRUE(again.mmacRef->canInitHeroSelectionPanel) << "the queue went on past the bar";
  for (const auto& [card, count] : granted) {
    EXPECT_EQ(player.GetCardCount(card), count) << "card " << static_cast<int>(card);
  }
  const std::string log = Prefs().GetString(DataBalanceManager::kLogTypeHistory);
  EXPECT_EQ(CountOf(log, "open_chest"), 1) << log;
}

class StarBarOnline : public OnlineGame {};

// A new player with an account who wins every level with three stars: the first chest after
// level 3, the second after level 5 (at fifteen stars while new), the third after level 10. Every
// visit reports its stars and pushes the profile; every chest is logged once.
TEST_F(StarBarOnline, ThreeStarsALevelOpenTheChestsAfterLevelsThreeFiveAndTen) {
  PlayerDataManager& player = PlayerDataManager::Instance();
  player.SetPlayerLevel(3, false);  // the first level with an account
  StartUp();
  ASSERT_TRUE(MVPlayfabAPI::Instance().IsClientLoggedIn());
  Prefs().DeleteKey(DataBalanceManager::kLogTypeHistory);
  TheWorld().RegisterScene(scenes::kMainMenu, BuildMainMenuScene);
  TheWorld().RegisterScene(scenes::kLevel, [](Node&) {});
  const int starsBefore = ServerCall("/v1/inventory").at("currencies").value("SC", 0);
  const int hammers = player.GetBoosterDataByType(BoosterType::HammerLevel1)->count;
  const auto pushes = [this] {
    return std::ranges::count_if(network->sent, [](const HttpRequest& request) {
      return request.url.find("SyncLifeRemote") != std::string::npos;
    });
  };

  player.SetStarCount(0);
  std::vector<std::pair<int, ChestType>> opened;
  for (int won = 1; won <= 10; ++won) {
    player.SetPlayerLevel(won + 1, false);
    player.IncrementStarCount(3);  // as the level's end credits them
    player.SetShowStarProgress(3);
    player.hasWonLastGame = true;
    const auto pushedBefore = pushes();
    TheWorld().LoadScene(scenes::kMainMenu);
    RunFor(0.45f);
    StarsToProgressBar& bar =
        *TheWorld().FindScene(scenes::kMainMenu)->GetInChildren<StarsToProgressBar>();
    RunFor(3.5f);
    EXPECT_EQ(bar.Landed(), 3) << "after level " << won;
    EXPECT_GT(pushes(), pushedBefore) << "after level " << won;
    if (bar.chestAnim) {
      opened.emplace_back(won, bar.chestAnim->chestType);
      EXPECT_TRUE(PassTheChest(bar)) << "after level " << won;
    }
    if (won == 5) {
      EXPECT_EQ(player.GetCardLevel(CardType::CatScottishFold), 1) << "unlocked";
    }
    TheWorld().LoadScene(scenes::kLevel);
    RunFor(0.2f);
  }
  EXPECT_EQ(opened, (std::vector<std::pair<int, ChestType>>{
                        {3, ChestType::Chest1}, {5, ChestType::Chest2}, {10, ChestType::Chest3}}));
  EXPECT_EQ(player.GetStarCount(), 0);
  EXPECT_EQ(player.GetBoosterDataByType(BoosterType::HammerLevel1)->count, hammers + 1);
  EXPECT_EQ(CountOf(Prefs().GetString(DataBalanceManager::kLogTypeHistory), "open_chest"), 3);
  Settle();
  EXPECT_EQ(ServerCall("/v1/inventory").at("currencies").value("SC", 0), starsBefore + 30);
}

}  // namespace
}  // namespace mv
