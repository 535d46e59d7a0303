// The main menu as the player meets it between levels: its pages and tabs, the popups that wait
// their turn at each visit, Play, and the back key.

#include <ranges>

#include "backend/bundles/bundle_manager.h"
#include "backend/playfab_profile.h"
#include "engine/audio/sound_manager.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/text/text.h"
#include "engine/text/text_layout.h"
#include "events/model/timed_events.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/notification_center.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/screens/menu_chrome.h"
#include "foundation/screens/page_host.h"
#include "foundation/screens/popup_host.h"
#include "foundation/screens/scene_names.h"
#include "foundation/widgets/buttons.h"
#include "level_entry/level_enter_popup.h"
#include "shell/loading/loading_popup.h"
#include "shell/main_menu/main_menu_animation_controller.h"
#include "shell/main_menu/main_menu_hide_hud.h"
#include "shell/main_menu/main_menu_popup_controller.h"
#include "shell/main_menu/main_menu_scene.h"
#include "shell/main_menu/main_menu_scene_controller.h"
#include "shell/main_menu/main_menu_tab_bar.h"
#include "shell/main_menu/top_hud/top_hud_lives.h"
#include "support/game_fixture.h"
#include "support/menu_taps.h"
#include "support/ui_fixture.h"

namespace mv {
namespace {

using menu_taps::PressBack;
using menu_taps::Shown;
using menu_taps::Tap;

using Kind = InputEvent::Kind;

class MainMenu : public GameTest {
 protected:
  MainMenu() {
    TheWorld().RegisterScene(scenes::kMainMenu, BuildMainMenuScene);
    TheWorld().RegisterScene(scenes::kLevel, [](Node&) {});
    platform.settings.storeUrl = "https://store.example/mistvale";
  }

  /// A player at `level` who has just won their way there, or lost.
  static void Reach(int level, bool won) {
    PlayerDataManager& player = PlayerDataManager::Instance();
    player.SetPlayerLevel(level, false);
    player.hasWonLastGame = won;
  }

  /// Loads the menu alone and lets it build itself and run its queue's first entries.
  MainMenuSceneController& Enter() {
    TheWorld().LoadScene(scenes::kMainMenu);
    RunFor(0.2f);
    MainMenuSceneController* menu = MainMenuSceneController::Current();
    if (!menu) throw std::runtime_error("the menu did not load");
    return *menu;
  }

  /// A copy of the game with no store page, whose player rates it after winning level 7, with a
  /// gift of 25 gems waiting behind the question.
  void RateNowWithoutAStorePage() {
    platform.settings.storeUrl.clear();
    Reach(7, /*won=*/true);
    MainMenuAnimationController::GemGiftAmount() = 25;
    Enter();
    RunFor(2.5f);
    Tap("RateUsPopup/Yes");
    RunFor(1.2f);
    Tap("RateUs2Popup/RateNow");
  }
};

TEST_F(MainMenu, AsksToRateAfterWinningIntoItsLevelsUntilThePlayerHasRated) {
  const struct {
    int level;
    bool won;
    bool rated;
    bool asks;
  } cases[] = {
      {7, true, false, true},    {31, true, false, true},   {100, true, false, true},
      {200, true, false, true},  {300, true, false, false}, {8, true, false, false},
      {150, true, false, false}, {7, false, false, false},  {7, true, true, false},
  };
  for (const auto& c : cases) {
    PlayerDataManager& player = PlayerDataManager::Instance();
    player.ResetPrefs();
    player.SetPlayerLevel(c.level, false);
    player.hasWonLastGame = c.won;
    if (c.rated) player.SetDidPlayerRate();
    EXPECT_EQ(MainMenuAnimationController::CanShowRateUsPopup(), c.asks)
        << "level " << c.level << (c.won ? " won" : " lost") << (c.rated ? ", rated" : "");
  }
}

// Behind the rate-us question wait a gift of gems and an event's panel, which is not in the game
// yet: each must come once, in turn, whichever way the question ends.
TEST_F(MainMenu, EveryWayOutOfTheRateUsQuestionLetsTheQueueOnOnce) {
  const struct {
    const char* name;
    std::vector<const char*> taps;
    bool rated;
  } cases[] = {
      {"no", {"RateUsPopup/No"}, false},
      {"yes, then later", {"RateUsPopup/Yes", "RateUs2Popup/Later"}, false},
      {"yes, then rate now", {"RateUsPopup/Yes", "RateUs2Popup/RateNow"}, true},
  };
  std::vector<std::string> events;
  const LogListener listener{[&events](LogLevel, std::string_view line) {
    if (line.starts_with("event :")) events.emplace_back(line);
  }};
  for (const auto& c : cases) {
    PlayerDataManager::Instance().ResetPrefs();
    OpenedLinks().clear();
    events.clear();
    Reach(7, /*won=*/true);
    MainMenuAnimationController::GemGiftAmount() = 25;
    TimedEvents::Instance().rescueMission.canShowRescueMission = true;
    Enter();
    RunFor(2.5f);  // until the menu takes taps
    ASSERT_NE(Shown("RateUsPopup"), nullptr) << c.name;
    for (const char* tap : c.taps) {
      Tap(tap);
      RunFor(1.2f);
    }
    EXPECT_EQ(Shown("RateUsPopup"), nullptr) << c.name;
    EXPECT_EQ(Shown("RateUs2Popup"), nullptr) << c.name;
    EXPECT_EQ(PlayerDataManager::Instance().GetDidPlayerRate() == 1, c.rated) << c.name;
    EXPECT_EQ(OpenedLinks().size(), c.rated ? 1u : 0u) << c.name;
    EXPECT_EQ(std::ranges::count(events, "event :77 mm_settings_rate_us"), c.rated ? 1 : 0)
        << c.name;

    RunFor(1);
    Node* gift = Shown("AdminGiftPopup");
    ASSERT_NE(gift, nullptr) << c.name;
    EXPECT_EQ(gift->Find("Amount")->Require<Text>().PlainText(), "25") << c.name;
    EXPECT_TRUE(TimedEvents::Instance().rescueMission.canShowRescueMission)
        << c.name << ": the queue ran on past the gift";

    Tap("AdminGiftPopup/Claim");
    RunFor(1.5f);
    EXPECT_FALSE(TimedEvents::Instance().rescueMission.canShowRescueMission) << c.name;
    EXPECT_FALSE(Shown("DisableClickObject3")) << c.name << ": the panel that never came";
    EXPECT_FALSE(PopupHost::Of(*Shown("Popups")).HasOpenPopups()) << c.name;
  }
  EXPECT_THAT(errors.Take(), testing::IsEmpty());
}

// A copy of the game without a store page says so in a notice as the player rates: what waits
// behind the question comes once that notice is closed, not under it.
TEST_F(MainMenu, RatingWithoutAStorePageLetsTheQueueOnOnlyOnceItsNoticeIsClosed) {
  RateNowWithoutAStorePage();
  RunFor(3);
  EXPECT_EQ(PlayerDataManager::Instance().GetDidPlayerRate(), 1);
  ASSERT_NE(Shown("ShopNoConnectionPopup"), nullptr);
  EXPECT_EQ(Shown("AdminGiftPopup"), nullptr) << "a gift opened under the notice";

  Tap("ShopNoConnectionPopup/Ok");
  RunFor(2);
  EXPECT_EQ(Shown("ShopNoConnectionPopup"), nullptr);
  Node* gift = Shown("AdminGiftPopup");
  ASSERT_NE(gift, nullptr);
  EXPECT_EQ(gift->Find("Amount")->Require<Text>().PlainText(), "25");
  Tap("AdminGiftPopup/Claim");
  RunFor(1.5f);
  EXPECT_FALSE(PopupHost::Of(*Shown("Popups")).HasOpenPopups());
  EXPECT_THAT(errors.Take(), testing::IsEmpty());
}

// However soon the notice is closed, the queue goes on once.
TEST_F(MainMenu, ANoticeClosedAtOnceStillLetsTheQueueOn) {
  RateNowWithoutAStorePage();
  // Ok tapped on every frame from the first on which the notice takes it.
  for (float waited = 0; Shown("ShopNoConnectionPopup/Ok") || waited < 0.1f; waited += 1.0f / 60) {
    if (Shown("ShopNoConnectionPopup/Ok")) Tap("ShopNoConnectionPopup/Ok");
    RunFor(1.0f / 60);
  }
  RunFor(3);
  EXPECT_EQ(Shown("ShopNoConnectionPopup"), nullptr);
  ASSERT_NE(Shown("AdminGiftPopup"), nullptr) << "the queue stopped behind the closed notice";
  Tap("AdminGiftPopup/Claim");
  RunFor(1.5f);
  EXPECT_FALSE(PopupHost::Of(*Shown("Popups")).HasOpenPopups());
}

TEST_F(MainMenu, AGiftIsShownOnceAndNotOnTheNextVisit) {
  Reach(12, /*won=*/false);
  MainMenuAnimationController::GemGiftAmount() = 25;
  Enter();
  RunFor(1.5f);
  ASSERT_NE(Shown("AdminGiftPopup"), nullptr);
  EXPECT_EQ(MainMenuAnimationController::GemGiftAmount(), 0);
  // The player leaves for a level without collecting it.
  TheWorld().LoadScene(scenes::kLevel);
  RunFor(0.5f);
  Enter();
  RunFor(2);
  EXPECT_EQ(Shown("AdminGiftPopup"), nullptr);
}

// What a visit queued ends with it: a chest screen in the level that hands on runs none of it,
// and the next visit starts its own queue.
TEST_F(MainMenu, AVisitsWaitingEntriesEndWithIt) {
  Reach(7, /*won=*/true);
  MainMenuAnimationController::GemGiftAmount() = 25;
  Enter();
  RunFor(1.5f);
  ASSERT_NE(Shown("RateUsPopup"), nullptr);
  TheWorld().LoadScene(scenes::kLevel);
  RunFor(0.5f);
  MainMenuAnimationController::DecideNextAnim();
  RunFor(1);
  EXPECT_EQ(MainMenuAnimationController::GemGiftAmount(), 25) << "a gift for no one to see";

  PlayerDataManager::Instance().hasWonLastGame = false;
  Enter();
  RunFor(1.5f);
  EXPECT_NE(Shown("AdminGiftPopup"), nullptr);
  EXPECT_THAT(errors.Take(), testing::IsEmpty());
}

// A chest's or an event's screen reaches the menu around it only through the menu's chrome.
TEST_F(MainMenu, AScreensCallsToTheChromeMoveTheBarsWithTheLaterOneWinningAndMoveTheQueueOn) {
  Enter();
  RunFor(3);
  Node& bottom = *Shown("BottomBar");
  Node& top = *Shown("TopBar");
  const float bottomHome = bottom.LocalPosition().y;
  const float topHome = top.LocalPosition().y;
  MenuChrome& chrome = MenuChrome::Of(bottom);

  chrome.HideBars(/*darken=*/false);
  RunFor(0.2f);
  chrome.ShowBars();
  RunFor(0.6f);
  EXPECT_FLOAT_EQ(bottom.LocalPosition().y, bottomHome);
  EXPECT_FLOAT_EQ(top.LocalPosition().y, topHome);

  chrome.ShowBars();
  RunFor(0.2f);
  chrome.HideBars(/*darken=*/true);
  RunFor(1.1f);
  EXPECT_LT(bottom.LocalPosition().y, bottomHome - 500);
  EXPECT_GT(top.LocalPosition().y, topHome + 500);
  EXPECT_NE(Shown("Fade"), nullptr);
  chrome.ShowBars();
  RunFor(1.1f);
  EXPECT_FLOAT_EQ(bottom.LocalPosition().y, bottomHome);
  EXPECT_EQ(Shown("Fade"), nullptr);

  int ran = 0;
  PopupHost::Of(bottom).Enqueue(bottom, [&ran] { ++ran; });
  chrome.MoveQueueOn();
  RunFor(0.1f);
  EXPECT_EQ(ran, 1);

  EXPECT_THAT(errors.Take(), testing::IsEmpty());
}

// Past the last level the play tab names the bonus level instead of a number, on its plate in
// every language; a number stays on one line.
TEST_F(MainMenu, ThePlayTabsLevelFitsItsPlateInEveryLanguage) {
  for (const int level : {961, 40}) {
    for (const char* language :
         {"en", "tr", "de", "fr", "pt", "es", "it", "ru", "jp", "kr", "ch"}) {
      LocalizationManager::Instance().ChangeLanguage(language);
      Reach(level, false);
      MainMenuSceneController& menu = Enter();
      RunFor(1);
      const Text& number = *menu.tabBar->textPlay;
      EXPECT_EQ(number.GetText() == std::to_string(level), level <= 960) << language;
      EXPECT_TRUE(number.Layout().fits) << language << ": " << number.PlainText();
      if (level <= 960) {
        EXPECT_EQ(number.Layout().lineCount, 1) << language;
      }
      TheWorld().LoadScene(scenes::kLevel);
      RunFor(0.5f);
    }
  }
}

TEST_F(MainMenu, TheTabsFollowThePagesByTapAndBySwipe) {
  const struct {
    int page;
    std::array<float, MainMenuTabBar::kTabCount> xs;
    float selectedScale;
  } cases[] = {
      {0, {-352, -88, 88, 264, 440}, 1.3f},
      {3, {-440, -264, -88, 176, 440}, 1.3f},
      {2, {-440, -264, 0, 264, 440}, MainMenuTabBar::kPlayScale},
      {4, {-440, -264, -88, 88, 352}, 1.3f},
  };
  MainMenuSceneController& menu = Enter();
  RunFor(3);
  MainMenuTabBar& bar = *menu.tabBar;
  for (const auto& c : cases) {
    Tap(std::array{"Tabs/Shop", "Tabs/Inventory", "Tabs/Play", "Tabs/Heroes",
                   "Tabs/Story"}[c.page]);
    RunFor(1);
    EXPECT_EQ(menu.ssbRef->Selected(), c.page);
    for (int i = 0; i < MainMenuTabBar::kTabCount; ++i) {
      EXPECT_NEAR(bar.buttons[i]->GetNode().LocalPosition().x, c.xs[i], 0.5f)
          << "tab " << i << " with page " << c.page;
    }
    EXPECT_NEAR(bar.buttons[c.page]->GetNode().LocalScale().x, c.selectedScale, 0.01f);
  }
  // From the story page, a swipe to the right goes back to the heroes.
  const Vec2 middle = ScreenRect(*Shown("MenuSlider")).Center();
  TheEngine().input.Push({Kind::PointerDown, middle, {}});
  Tick();
  for (int i = 1; i <= 10; ++i) {
    TheEngine().input.Push({Kind::PointerMove, middle + Vec2{40.f * i, 0}, {}});
    Tick();
  }
  TheEngine().input.Push({Kind::PointerUp, middle + Vec2{400, 0}, {}});
  RunFor(1);
  EXPECT_EQ(menu.ssbRef->Selected(), 3);
  EXPECT_NEAR(bar.buttons[3]->GetNode().LocalPosition().x, 176, 0.5f);
  EXPECT_NEAR(bar.buttonText->GetNode().Parent()->LocalPosition().x, 176, 0.5f);
  // The centre tab first brings the play page, and Play counts once it has settled.
  Tap("Tabs/Shop");
  RunFor(1);
  Tap("Tabs/Play");
  Tick();
  EXPECT_FALSE(menu.IsOnPlayPage());
  RunFor(1);
  EXPECT_TRUE(menu.IsOnPlayPage());
}

TEST_F(MainMenu, PlayWaitsForTheLevelAndLeadsIntoIt) {
  Reach(12, /*won=*/false);
  // While the start-up scene is still there, the menu waits under it, and so does its level.
  TheWorld().LoadScene(scenes::kMainMenu, LoadMode::Additive);
  RunFor(0.5f);
  MainMenuSceneController& menu = *MainMenuSceneController::Current();
  menu.HandlePlay();
  RunFor(0.5f);
  EXPECT_FALSE(menu.IsLevelReady());
  EXPECT_FALSE(menu.mmhhRef->IsHidden()) << "Play before the level is there hid the menu";

  TheWorld().UnloadScene("Test");
  RunFor(3);
  ASSERT_TRUE(menu.IsLevelReady());
  EXPECT_EQ(Sounds().CurrentPlaylist(), "menuPlaylist") << "the menu plays its own music";
  Tap("Tabs/Play");
  RunFor(0.5f);
  EXPECT_TRUE(menu.mmhhRef->IsHidden());
  ASSERT_TRUE(menu.levelEnterPopup->IsShown());
  RunFor(1);
  menu.levelEnterPopup->Play();
  RunFor(2);
  EXPECT_NE(TheWorld().FindScene(scenes::kLevel), nullptr);
  EXPECT_EQ(MainMenuSceneController::Current(), nullptr);
}

// The settings popup shows these toggles; each says where it went, and keeps it.
TEST_F(MainMenu, EachSettingsToggleReportsWhichWayItWent) {
  const struct {
    void (MainMenuSceneController::*toggle)();
    const char* key;
    const char* setting;
  } cases[] = {
      {&MainMenuSceneController::ToggleSound, "gameSceneSound", "sound"},
      {&MainMenuSceneController::ToggleMusic, "gameSceneMusic", "music"},
      {&MainMenuSceneController::ToggleNoti, "gameNotifications", "noti"},
  };
  std::vector<std::string> events;
  const LogListener listener{[&events](LogLevel, std::string_view line) {
    if (line.starts_with("event :")) events.emplace_back(line);
  }};
  MainMenuSceneController& menu = Enter();
  RunFor(3);
  for (const auto& c : cases) {
    events.clear();
    (menu.*c.toggle)();
    EXPECT_EQ(Prefs().GetInt(c.key), 0) << c.setting;
    (menu.*c.toggle)();
    EXPECT_EQ(Prefs().GetInt(c.key), 1) << c.setting;
    EXPECT_THAT(events,
                testing::ElementsAre(fmt::format("event :77 mm_settings_{}_to_off", c.setting),
                                     fmt::format("event :77 mm_settings_{}_to_on", c.setting)));
  }
}

// The switch and the reminders read two stores; both must survive a restart.
TEST_F(MainMenu, NotificationsSwitchedOffStayOffForTheRemindersAfterARestart) {
  MainMenuSceneController& menu = Enter();
  RunFor(3);
  menu.ToggleNoti();
  Restart();
  PlayerDataManager::Instance().Init();
  EXPECT_EQ(Prefs().GetInt("gameNotifications"), 0);
  EXPECT_EQ(PlayerDataManager::Instance().SetGetNotification(-1), 0);
}

TEST_F(MainMenu, ADownloadWhileItIsOpenShowsOneSpinnerThatCountsTheFilesAsTheLanguageWritesIt) {
  Reach(12, /*won=*/false);
  Enter();
  RunFor(2);
  const auto report = [](BundleManagerState state, int files = 0, float progress = 0) {
    auto status = std::make_shared<BundleStatusInfo>();
    status->State = state;
    status->InitDownloadFileCount = files;
    status->CurrentProgress = progress;
    NotificationCenter::Instance().PostNotification({}, NotificationType::BundleStatusUpdated,
                                                    status);
    RunFor(0.1f);
  };
  const auto spinners = [] {
    return TheWorld().FindScene(scenes::kMainMenu)->GetAllInChildren<LoadingPopup>();
  };
  report(BundleManagerState::DeterminingMainDownloader);
  report(BundleManagerState::DeterminingMainDownloader);
  ASSERT_EQ(spinners().size(), 1u) << "one spinner for one download";
  EXPECT_EQ(spinners().front()->loadingText->GetText(), Localized("MAINMENU_updating"));

  const struct {
    const char* language;
    const char* caption;
  } languages[] = {{"en", "Updating 2 / 10"}, {"jp", "更新中2 / 10"}};
  for (const auto& l : languages) {
    LocalizationManager::Instance().ChangeLanguage(l.language);
    report(BundleManagerState::UpdatingAssets, 10, 0.25f);
    EXPECT_EQ(spinners().front()->loadingText->GetText(), l.caption) << l.language;
  }
  report(BundleManagerState::Ready);
  EXPECT_TRUE(spinners().empty());
  report(BundleManagerState::DeterminingMainDownloader);
  EXPECT_EQ(spinners().size(), 1u) << "the next download has its own";

  // A failed one offers to fetch the content again, in its turn.
  report(BundleManagerState::Error);
  EXPECT_TRUE(spinners().empty());
  EXPECT_EQ(Shown("BundleRequiredPopup"), nullptr);
  MainMenuAnimationController::DecideNextAnim();
  RunFor(1);
  EXPECT_NE(Shown("BundleRequiredPopup"), nullptr);
}

// A failed download waits in the queue for its turn. A fetch started since then has the last word:
// once it has succeeded, or while it runs, the turn shows no "levels missing".
TEST_F(MainMenu, AFailedDownloadsTurnShowsNothingOnceALaterFetchHasStartedOrSucceeded) {
  Reach(12, /*won=*/false);
  Enter();
  RunFor(2);
  const auto report = [](BundleManagerState state) {
    auto status = std::make_shared<BundleStatusInfo>();
    status->State = state;
    NotificationCenter::Instance().PostNotification({}, NotificationType::BundleStatusUpdated,
                                                    status);
    RunFor(0.1f);
  };
  const auto turn = [] {
    MainMenuAnimationController::DecideNextAnim();
    RunFor(1);
  };
  using enum BundleManagerState;
  const struct {
    std::vector<BundleManagerState> since;
    bool offered;
  } cases[] = {
      {{}, true},
      {{DeterminingMainDownloader, UpdatingAssets}, false},
      {{DeterminingMainDownloader, UpdatingAssets, Ready}, false},
      {{DeterminingMainDownloader, Error}, true},
  };
  for (const auto& c : cases) {
    report(Error);
    for (const BundleManagerState state : c.since) report(state);
    turn();
    turn();
    Node* popup = Shown("BundleRequiredPopup");
    EXPECT_EQ(popup != nullptr, c.offered) << c.since.size() << " states since the failure";
    if (popup) {
      MainMenuSceneController::Current()->mmpcRef->HideBundleRequiredPopup();
      RunFor(1);
    }
    EXPECT_EQ(Shown("BundleRequiredPopup"), nullptr);
  }
}

// Past the last level, Play offers the coming-soon popup. Each way of saying "not now" lets the
// next Play offer it again; its own Play goes on towards the level instead.
TEST_F(MainMenu, EachWayOutOfTheComingSoonPopupSaysWhetherTheNextPlayOffersItAgain) {
  const struct {
    const char* way;
    bool playsOn;
  } ways[] = {{"ComingSoonPopup/Okay", false},
              {"ComingSoonPopup/CloseButton", false},
              {"", false},
              {"ComingSoonPopup/Play", true}};
  for (const auto& w : ways) {
    Reach(961, /*won=*/false);
    MainMenuSceneController& menu = Enter();
    RunFor(3);
    menu.HandlePlay();
    RunFor(1);
    ASSERT_NE(Shown("ComingSoonPopup"), nullptr) << w.way;
    if (*w.way) {
      Tap(w.way);
    } else {
      PressBack();
    }
    RunFor(1);
    EXPECT_EQ(Shown("ComingSoonPopup"), nullptr) << w.way;
    EXPECT_EQ(menu.comingSoonPopupShowed, w.playsOn) << w.way;
    EXPECT_EQ(errors.Take(), std::vector<std::string>{}) << w.way;
  }
}

TEST_F(MainMenu, TheBackKeyClosesTheTopPopupAndThenOffersToQuit) {
  Reach(12, /*won=*/false);
  MainMenuSceneController& menu = Enter();
  RunFor(3);
  menu.mmpcRef->ShowRateUsPopup();
  RunFor(1);
  PressBack();
  RunFor(1);
  EXPECT_EQ(Shown("RateUsPopup"), nullptr);
  EXPECT_EQ(Shown("QuitPopup"), nullptr) << "one key, one step back";

  PressBack();
  RunFor(1);
  ASSERT_NE(Shown("QuitPopup"), nullptr);
  PressBack();
  RunFor(1);
  EXPECT_EQ(Shown("QuitPopup"), nullptr);
  EXPECT_FALSE(TheEngine().isQuitRequested);

  PressBack();
  RunFor(1);
  Tap("QuitPopup/Yes");
  RunFor(0.5f);
  EXPECT_TRUE(TheEngine().isQuitRequested);
}

// The quit popup would open under the lesson's dimming and bubble, out of reach.
TEST_F(MainMenu, TheBackKeyDoesNotOfferToQuitDuringALesson) {
  Reach(2, /*won=*/true);
  Enter();
  RunFor(5);
  ASSERT_NE(Shown("MainMenuTutorial/Bg"), nullptr) << "the level-2 lesson";
  PressBack();
  RunFor(1);
  EXPECT_EQ(Shown("QuitPopup"), nullptr);
}

}  // namespace
}  // namespace mv

namespace mv {
namespace {

TEST_F(MainMenu, QuestsComeAsTheMenuStartsAndTheNextDaysStartRenewsThemAndTheDailyVideo) {
  Reach(21, true);
  Prefs().SetInt(TopHudLives::kVideoWatchedKey, 1);
  Enter();
  PlayerQuestData& quests = PlayerDataManager::Instance().GetQuestData();
  EXPECT_EQ(quests.solo.questStatus, QuestStatus::Active);
  EXPECT_EQ(quests.hero.questStatus, QuestStatus::Active);
  EXPECT_EQ(quests.clan.questStatus, QuestStatus::Unassigned) << "from level 31";
  quests.solo.progressCount = 3;
  Enter();
  EXPECT_EQ(quests.solo.progressCount, 3) << "the same day renews nothing";
  EXPECT_EQ(Prefs().GetInt(TopHudLives::kVideoWatchedKey), 1);

  // The quest button was tapped once, and stopped asking for attention.
  constexpr std::string_view kQuestButtonWiggles = "eventButtonDailyQuestAttention";
  Prefs().SetInt(kQuestButtonWiggles, 0);
  Enter();
  EXPECT_EQ(Prefs().GetInt(kQuestButtonWiggles), 0);

  Clock().Advance(24 * 60 * 60);
  Enter();
  EXPECT_EQ(quests.solo.progressCount, 0);
  EXPECT_EQ(quests.solo.questStatus, QuestStatus::Active);
  EXPECT_EQ(Prefs().GetInt(TopHudLives::kVideoWatchedKey), 0) << "the lives popup offers it again";
  EXPECT_EQ(Prefs().GetInt(kQuestButtonWiggles), 1) << "the new quests ask for attention again";

  RunFor(3);
  // The chapter reached at 21 took the menu to the story page; the quest's button is the play
  // page's.
  Tap("Tabs/Play");
  RunFor(1);
  Tap("DailyQuestButton");
  // The back key waits a moment after the close button, the last part in, has taken it.
  RunFor(1.5f);
  ASSERT_NE(Shown("DailyQuestPopup"), nullptr);
  EXPECT_NE(Shown("SoloPanel/Active"), nullptr);
  EXPECT_NE(Shown("ClanPanel/Unassigned"), nullptr);
  PressBack();
  RunFor(1);
  EXPECT_EQ(Shown("DailyQuestPopup"), nullptr);
}

}  // namespace
}  // namespace mv
