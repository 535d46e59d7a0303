// The menu's gift popups: the boosters given at the level after their unlock, the
// unlimited-lives gift of a purchase, and the popup of a video that was not watched to its end.

#include "backend/admost_manager.h"
#include "backend/bundles/bundle_manager.h"
#include "backend/video/test_video.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/text/text.h"
#include "foundation/connection_manager.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/notification_center.h"
#include "foundation/player/lives_manager.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/screens/popup_host.h"
#include "foundation/screens/scene_names.h"
#include "level_entry/level_enter_popup.h"
#include "shell/loading/loading_popup.h"
#include "shell/main_menu/events/main_menu_event_controller.h"
#include "shell/main_menu/main_menu_animation_controller.h"
#include "shell/main_menu/main_menu_popup_controller.h"
#include "shell/main_menu/main_menu_scene.h"
#include "shell/main_menu/main_menu_scene_controller.h"
#include "shell/popups/inf_life_gift_popup.h"
#include "support/game_fixture.h"
#include "support/menu_taps.h"
#include "support/no_timed_events.h"
#include "support/ui_fixture.h"

namespace mv {
namespace {

class MenuGifts : public GameTest {
 protected:
  MenuGifts() { RegisterScenes(); }

  static void RegisterScenes() {
    TheWorld().RegisterScene(scenes::kMainMenu, BuildMainMenuScene);
    TheWorld().RegisterScene(scenes::kLevel, [](Node&) {});
  }

  static PlayerDataManager& Player() { return PlayerDataManager::Instance(); }
  static int Count(BoosterType type) { return Player().GetBoosterDataByType(type)->count; }

  MainMenuSceneController& Enter(int level) {
    Player().SetPlayerLevel(level, false);
    Player().hasWonLastGame = false;
    NoTimedEvents();
    TheWorld().LoadScene(scenes::kMainMenu);
    RunFor(0.2f);
    MainMenuSceneController* menu = MainMenuSceneController::Current();
    if (!menu) throw std::runtime_error("the menu did not load");
    return *menu;
  }

  static Node* Shown(std::string_view path) { return menu_taps::Shown(path); }
  static void Tap(std::string_view path) { menu_taps::Tap(path); }
  /// Which booster panels the free-booster popup shows.
  static std::vector<std::string> PanelsShown() {
    std::vector<std::string> shown;
    for (const auto& child : Shown("FreeBoosterPopup")->Find("Body")->Children()) {
      if (child->name.starts_with("Panel") && child->IsActiveSelf()) shown.push_back(child->name);
    }
    return shown;
  }
};

TEST_F(MenuGifts, ThreeBoostersComeAtTheLevelAfterTheirUnlockAndOnlyOnce) {
  const struct {
    BoosterType booster;
    int level;
    bool given;
    const char* panel;
  } cases[] = {
      {BoosterType::HammerLevel1, 9, true, "PanelHammerLevel1"},
      {BoosterType::HammerLevel1, 8, false, ""},
      {BoosterType::HammerLevel1, 10, false, ""},
      {BoosterType::Disco, 13, true, "PanelDisco"},
      {BoosterType::Paw, 33, true, "PanelPaw"},
  };
  for (const auto& c : cases) {
    Player().ResetPrefs();
    ASSERT_EQ(Player().GetBoosterDataByType(c.booster)->unlockLevel + 1 == c.level, c.given);
    const int before = Count(c.booster);
    Enter(c.level);
    RunFor(3);
    EXPECT_EQ(Count(c.booster), before + (c.given ? 3 : 0)) << c.panel << " at " << c.level;
    ASSERT_EQ(Shown("FreeBoosterPopup") != nullptr, c.given) << c.level;
    if (!c.given) continue;
    EXPECT_THAT(PanelsShown(), testing::ElementsAre(c.panel));
    EXPECT_EQ(Shown("FreeBoosterPopup/Count")->Require<Text>().PlainText(), "x3");
    EXPECT_FALSE(MainMenuSceneController::Current()->CanGiveFreeBooster());

    // Killed before the claim: the boosters stay, and come no second time.
    Restart();
    RegisterScenes();
    Enter(c.level);
    RunFor(3);
    EXPECT_EQ(Count(c.booster), before + 3) << c.panel;
    EXPECT_EQ(Shown("FreeBoosterPopup"), nullptr) << c.panel;
  }
  EXPECT_THAT(errors.Take(), testing::IsEmpty());
}

// A visit whose queue never came to the gift, as one stalled by an earlier popup, leaves it due:
// the next visit gives it, past its level and after a restart too, and then no more.
TEST_F(MenuGifts, AGiftThatWasDueStaysDueUntilItIsGiven) {
  Player().ResetPrefs();
  const int before = Count(BoosterType::HammerLevel1);
  MainMenuSceneController& menu = Enter(9);
  menu.mmpcRef->host->Enqueue(Scene(), [] {});  // an entry that never hands on
  RunFor(3);
  EXPECT_EQ(Shown("FreeBoosterPopup"), nullptr);
  EXPECT_EQ(Count(BoosterType::HammerLevel1), before);

  for (const int level : {10, 11}) {
    Restart();
    RegisterScenes();
    Enter(level);
    RunFor(3);
    EXPECT_EQ(Count(BoosterType::HammerLevel1), before + 3) << level;
    EXPECT_EQ(Shown("FreeBoosterPopup") != nullptr, level == 10) << level;
  }
  EXPECT_THAT(errors.Take(), testing::IsEmpty());
}

// The menu's controllers may stand in any order, as just after an offer has brought one to the
// front: the popup comes all the same, and its claim hands the queue on to the next entry, once.
TEST_F(MenuGifts, ThePopupComesWhateverStandsInFrontAndItsClaimMovesTheQueueOn) {
  Player().ResetPrefs();
  MainMenuAnimationController::GemGiftAmount() = 25;
  MainMenuSceneController& menu = Enter(9);
  menu.mmpcRef->GetNode().SetAsLastSibling();
  menu.mmecRef->GetNode().SetAsLastSibling();
  RunFor(3);
  ASSERT_NE(Shown("FreeBoosterPopup"), nullptr);
  EXPECT_EQ(Shown("AdminGiftPopup"), nullptr) << "the queue waits for the claim";

  Tap("FreeBoosterPopup/Claim");
  Tap("FreeBoosterPopup/Claim");
  RunFor(0.3f);
  EXPECT_NE(PopupHost::Of(menu.GetNode()).Backdrop(), nullptr)
      << "the backdrop stays for the next entry";
  RunFor(1.5f);
  EXPECT_EQ(Shown("FreeBoosterPopup"), nullptr);
  EXPECT_NE(Shown("AdminGiftPopup"), nullptr) << "the queue stalled";
  EXPECT_EQ(MainMenuAnimationController::GemGiftAmount(), 0);
  EXPECT_THAT(errors.Take(), testing::IsEmpty());
}

TEST_F(MenuGifts, TheUnlimitedLivesGiftShowsItsTimeAndItsClaimGrantsNothingMore) {
  const struct {
    int amount;
    const char* caption;
  } captions[] = {{30, "30m"}, {28, "28h"}, {1, "1h"}, {720, "720m"}};
  for (const auto& c : captions) {
    EXPECT_EQ(InfLifePopupMainMenu::TimeCaption(c.amount), c.caption) << c.amount;
  }

  MainMenuSceneController& menu = Enter(40);
  RunFor(3);
  // The purchase has credited its 30 minutes already.
  LivesManager::Instance().InfiteLives(30);
  const std::string credited = LivesManager::Instance().StringifyLifeData();
  menu.mmpcRef->purchaseGiftInfLives = 30;
  menu.mmpcRef->purchaseGiftInfLivesMinutes = 30;
  menu.mmpcRef->ShowInfLivePopup();
  RunFor(0.6f);
  ASSERT_NE(Shown("PurchaseInfLiveGiftPopup"), nullptr);
  EXPECT_EQ(Shown("PurchaseInfLiveGiftPopup/Time")->Require<Text>().PlainText(), "30m");
  Tap("PurchaseInfLiveGiftPopup/Claim");
  Tap("PurchaseInfLiveGiftPopup/Claim");
  RunFor(1.2f);
  EXPECT_EQ(Shown("PurchaseInfLiveGiftPopup"), nullptr);
  EXPECT_EQ(LivesManager::Instance().StringifyLifeData(), credited);
  EXPECT_EQ(menu.mmpcRef->purchaseGiftInfLivesMinutes, 0);
  EXPECT_FALSE(PopupHost::Of(menu.GetNode()).HasOpenPopups());
  EXPECT_THAT(errors.Take(), testing::IsEmpty());
}

TEST_F(MenuGifts, TheVideoTryPopupShowsTheRewardOfItsVideoAndABoostersCloseReturnsToTheLevel) {
  const struct {
    int rewardType;
    bool life, booster, levelEnterAfter;
  } cases[] = {
      {1, true, false, false},
      {2, false, true, true},
      {3, false, true, false},
      // Another kind leaves the popup as it was: the booster content of the row before.
      {4, false, true, false},
  };
  MainMenuSceneController& menu = Enter(40);
  RunFor(3);
  for (const auto& c : cases) {
    menu._videoRewardType = c.rewardType;
    menu.mmpcRef->ShowVideoTryPopup();
    RunFor(1);
    ASSERT_NE(Shown("VideoTryPopup"), nullptr) << c.rewardType;
    EXPECT_EQ(Shown("VideoTryPopup/LifeContent") != nullptr, c.life) << c.rewardType;
    EXPECT_EQ(Shown("VideoTryPopup/BoosterContent") != nullptr, c.booster) << c.rewardType;
    Tap("VideoTryPopup/Okay");
    RunFor(1.5f);
    EXPECT_EQ(Shown("VideoTryPopup"), nullptr) << c.rewardType;
    ASSERT_TRUE(menu.IsLevelReady());
    EXPECT_EQ(menu.levelEnterPopup->IsShown(), c.levelEnterAfter) << c.rewardType;
    if (menu.levelEnterPopup->IsShown()) {
      menu.levelEnterPopup->Hide(false);
      RunFor(1.5f);
    }
  }
  EXPECT_THAT(errors.Take(), testing::IsEmpty());
}

// The tower's lose screen asks for its video: the spinner holds the screen for two seconds, and a
// ready video plays once a visit, for the tower's kinds of reward only.
TEST_F(MenuGifts, TheTowersVideoPlaysOnceAVisitAndTellsItsOutcome) {
  platform.settings.rewardedVideo = VideoSupply::Watched;
  ConnectionManager::Instance().forcedNetworkState = NetworkReachability::LocalArea;
  AdmostManager::Instance().Initialize();
  MainMenuSceneController& menu = Enter(40);
  RunFor(AdmostManager::kLoadDelaySeconds + 0.1f);
  const auto playing = [] { return TheWorld().Persistent().GetInChildren<TestVideo>() != nullptr; };
  const auto spinners = [] {
    return TheWorld().FindScene(scenes::kMainMenu)->GetAllInChildren<LoadingPopup>().size();
  };
  ASSERT_TRUE(AdmostManager::Instance().IsRewardedReady());

  int watched = 0, skipped = 0;
  menu.ShowVideoForFortuneTower(
      1, [&watched] { ++watched; }, [&skipped] { ++skipped; });
  RunFor(0.1f);
  EXPECT_EQ(spinners(), 1u);
  EXPECT_FALSE(playing()) << "a life is no reward of the tower";
  RunFor(2);
  EXPECT_EQ(spinners(), 0u);

  menu.ShowVideoForFortuneTower(
      4, [&watched] { ++watched; }, [&skipped] { ++skipped; });
  RunFor(0.5f);
  EXPECT_TRUE(playing());
  EXPECT_EQ(menu._videoRewardType, 4);
  RunFor(TestVideo::kLengthSeconds + 2);
  EXPECT_FALSE(playing());
  EXPECT_EQ(watched, 1);
  EXPECT_EQ(skipped, 0);

  RunFor(AdmostManager::kLoadDelaySeconds + 0.1f);
  ASSERT_TRUE(AdmostManager::Instance().IsRewardedReady());
  menu.ShowVideoForFortuneTower(
      4, [&watched] { ++watched; }, [&skipped] { ++skipped; });
  RunFor(0.5f);
  EXPECT_FALSE(playing()) << "a second video in the same visit";
  EXPECT_THAT(errors.Take(), testing::IsEmpty());
}

// With no video to show, or no network, the tower hears so at once, and no video outcome comes.
TEST_F(MenuGifts, TheTowersVideoTellsWhenNoneCanPlay) {
  platform.settings.rewardedVideo = VideoSupply::Watched;
  AdmostManager::Instance().Initialize();
  MainMenuSceneController& menu = Enter(40);
  int watched = 0, skipped = 0, unavailable = 0;
  const auto ask = [&] {
    menu.ShowVideoForFortuneTower(
        4, [&] { ++watched; }, [&] { ++skipped; }, [&] { ++unavailable; });
    RunFor(TestVideo::kLengthSeconds + 2);
  };
  ASSERT_FALSE(AdmostManager::Instance().IsRewardedReady());
  ask();
  EXPECT_EQ(unavailable, 1) << "no video ready";

  RunFor(AdmostManager::kLoadDelaySeconds + 0.1f);
  ASSERT_TRUE(AdmostManager::Instance().IsRewardedReady());
  ConnectionManager::Instance().forcedNetworkState = NetworkReachability::NotReachable;
  ask();
  EXPECT_EQ(unavailable, 2) << "no network";
  EXPECT_EQ(watched + skipped, 0);
  EXPECT_TRUE(menu._canShowVideo) << "no video played in this visit";
}

// A download that fails while the menu is open offers, in its turn, to fetch the content again:
// the retry closes it and starts the download over, whose spinner says so.
TEST_F(MenuGifts, AFailedDownloadsRetryStartsItOverUnderTheSpinner) {
  Enter(40);
  RunFor(3);
  const auto spinner = []() -> LoadingPopup* {
    auto all = TheWorld().FindScene(scenes::kMainMenu)->GetAllInChildren<LoadingPopup>();
    return all.empty() ? nullptr : all.front();
  };
  auto failed = std::make_shared<BundleStatusInfo>();
  failed->State = BundleManagerState::Error;
  NotificationCenter::Instance().PostNotification({}, NotificationType::BundleStatusUpdated,
                                                  failed);
  RunFor(0.1f);
  MainMenuAnimationController::DecideNextAnim();
  RunFor(1.5f);
  ASSERT_NE(Shown("BundleRequiredPopup"), nullptr);

  Tap("BundleRequiredPopup/TryAgain");
  RunFor(0.2f);
  ASSERT_NE(spinner(), nullptr) << "the retry shows no progress";
  EXPECT_EQ(spinner()->loadingText->GetText(), Localized("MAINMENU_updating"));

  RunFor(1);
  EXPECT_EQ(Shown("BundleRequiredPopup"), nullptr);
  EXPECT_NE(spinner(), nullptr) << "the download is not over yet";
}

}  // namespace
}  // namespace mv
