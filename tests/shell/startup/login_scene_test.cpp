// The start-up scene as the player meets it, against a real server: online, offline, for a new
// player, without a connection it cannot do without, and when the profile cannot be read.

#include "shell/startup/login_scene.h"

#include "backend/account_server/mv_http_api.h"
#include "backend/bundles/bundle_manager.h"
#include "backend/game_services/achievement_manager.h"
#include "backend/game_services/game_services_sdk.h"
#include "backend/online_game.h"
#include "backend/social/identity_dialog.h"
#include "backend/social/social_network_sdk.h"
#include "engine/audio/sound_manager.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/text/text.h"
#include "foundation/connection_manager.h"
#include "foundation/screens/popup_host.h"
#include "foundation/screens/scene_hand_over.h"
#include "foundation/screens/scene_names.h"
#include "shell/popups/bundle_error_popup.h"
#include "shell/popups/gdpr_popup.h"
#include "shell/popups/internet_needed_popup.h"
#include "shell/popups/social_link_result.h"
#include "shell/popups/startup_quit_popup.h"
#include "shell/popups/update_required_popup.h"
#include "shell/startup/login_scene_controller.h"
#include "shell/startup/startup_progress.h"

namespace mv {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatEq;

// Runs the real start-up scene against a server that the tests can stop, and records the bar's
// targets with the moments they were seen.
class LoginScene : public OnlineGame {
 protected:
  LoginScene() { RegisterScenes(); }

  // Separate from the constructor because the tests that call Restart have to register the scenes
  // again before they begin anew.
  void RegisterScenes() {
    World& world = TheWorld();
    world.RegisterScene(scenes::kLogin, BuildLoginScene);
    // What the start-up leads to, as bare scenes: only that they come matters here.
    world.RegisterScene(scenes::kMainMenu, [](Node&) {});
    world.RegisterScene(scenes::kLevel, [](Node&) {});
  }

  /// Starts it as the game does, against the test's server.
  LoginSceneController& Begin() {
    // Comes before the load, so that the scene's first request already goes to the test's server.
    PointAtServer();
    TheWorld().LoadScene(scenes::kLogin, LoadMode::Additive);
    Tick();
    controller_ =
        TheWorld().FindScene(scenes::kLogin)->Find("SceneController")->Get<LoginSceneController>();
    // Two answers may land in one tick: the target is noted after each, once the scene has seen it.
    Node& watch = Scene().AddChild("TargetWatch");
    for (const NotificationType type :
         {NotificationType::PlayfabLoginSuccess, NotificationType::PlayfabInventorySuccess}) {
      NotificationCenter::Instance().AddObserver(watch, type, [this](auto&) { NoteTarget(); });
    }
    // The moment the start-up learns that it plays offline: a refused login, or no connection.
    decidedAt = -1;
    // Keeps the first moment only: a later refusal or status change must not move the point from
    // which the two seconds are measured. -1 means that no decision has come.
    const auto decided = [this] {
      if (decidedAt < 0) decidedAt = Now();
    };
    NotificationCenter::Instance().AddObserver(watch, NotificationType::PlayfabLoginError,
                                               [decided](auto&) { decided(); });
    NotificationCenter::Instance().AddObserver(
        watch, NotificationType::InternetStatusChanged, [decided](const Notification& n) {
          // The same notification also tells of a connection that is there, which decides nothing.
          if (n.Data<InternetReachability>() == InternetReachability::NoInternet) decided();
        });
    return *controller_;
  }
  // Copies the server's present address into the settings. A test that brings the server back
  // calls it again before it goes on.
  void PointAtServer() {
    platform.settings.serverUrl = server.Url();
    platform.settings.probeUrl = server.Url() + "/v1/probe";  // as the game names its own
  }
  LoginSceneController& Controller() { return *controller_; }

  /// Ticks until `done`, noting each new target of the bar on the way.
  void FollowTargets(const std::function<bool()>& done, const char* what) {
    // The target is noted before `done` is asked, so the target that ends the wait is recorded as
    // well.
    TickUntil(
        [&] {
          NoteTarget();
          return done();
        },
        what);
  }
  void NoteTarget() {
    // Only a change from the last entry is noted. A bar that rests at 0.1 for many ticks gives one
    // entry, however often this is called. Before the first Begin there is no controller to ask.
    if (controller_ && (targets.empty() || targets.back() != controller_->MaxValue())) {
      targets.push_back(controller_->MaxValue());
      targetTimes.push_back(Now());
    }
  }
  void UntilPlay() {
    FollowTargets([this] { return Controller().CanClickPlay(); }, "the Play button");
  }
  bool HasScene(const char* name) const { return TheWorld().FindScene(name) != nullptr; }
  float Now() const { return TheEngine().time.Seconds(); }

  // Runs in step with targetTimes: the same index means the same target. Whoever clears one has to
  // clear the other.
  std::vector<float> targets;
  /// When each of `targets` was first seen, on the game's clock.
  std::vector<float> targetTimes;
  float decidedAt = -1;
  Ref<LoginSceneController> controller_;
};

TEST_F(LoginScene, OnlineTheBarRisesWithEachStepAndPlayUncoversTheMenuLoadedBeneath) {
  // Accounts are made from level 3 on, so level 12 gets a login, and it is past the first level,
  // so Play leads to the menu.
  PlayerDataManager::Instance().SetPlayerLevel(12, false);
  Begin();
  UntilPlay();
  // The second read takes the target to 0.6 and, in the same step, on to 0.95.
  EXPECT_THAT(targets, ElementsAre(FloatEq(0), FloatEq(0.1f), FloatEq(0.3f), FloatEq(0.45f),
                                   FloatEq(0.95f), FloatEq(1)));
  EXPECT_TRUE(TheSceneHandOver().is2ndLoginScene);
  EXPECT_TRUE(TheSceneHandOver().comesFromLoginScene);
  EXPECT_TRUE(HasScene(scenes::kMainMenu)) << "the menu loads underneath while the bar fills";
  EXPECT_FALSE(Controller().gdprPopup->IsOpen()) << "consent is for new players";

  Controller().ShowMainScene();
  // The scenes are changed over several ticks. The checks below wait until the start-up has gone,
  // so that they see the final set of scenes.
  TickUntil([this] { return !HasScene(scenes::kLogin); }, "the start-up to leave");
  EXPECT_TRUE(HasScene(scenes::kMainMenu));
  EXPECT_FALSE(HasScene(scenes::kLevel));
  EXPECT_EQ(Sounds().CurrentPlaylist(), "menuPlaylist") << "the menu goes on with the title's tune";
  EXPECT_FALSE(PlayerDataManager::Instance().shouldInitManagers);
  Settle();
  EXPECT_EQ(ServerGems(), PlayfabProfile::Instance().gemCount) << "an account was made at level 12";
}

TEST_F(LoginScene, InTheEditorConfigurationNoLoginIsMadeAndPlayOpensTheEditor) {
  // Takes the place of the ordinary start-up under the same name, so Begin can be used unchanged.
  TheWorld().RegisterScene(scenes::kLogin, BuildEditorLoginScene);
  TheWorld().RegisterScene(scenes::kLevelEditor, [](Node&) {});
  PlayerDataManager::Instance().SetPlayerLevel(12, false);
  Begin();
  UntilPlay();
  // The steps from 0.3 to 0.95 belong to the login and what follows it. Without a login the target
  // goes from 0.1 straight to 1.
  EXPECT_THAT(targets, ElementsAre(FloatEq(0), FloatEq(0.1f), FloatEq(1)));
  EXPECT_FALSE(Controller().IsMainMenuPreloading());
  EXPECT_FALSE(HasScene(scenes::kMainMenu));
  EXPECT_EQ(decidedAt, -1) << "neither a login nor its refusal";

  Controller().ShowMainScene();
  TickUntil([this] { return HasScene(scenes::kLevelEditor); }, "the editor");
  EXPECT_FALSE(HasScene(scenes::kLogin));
  EXPECT_FALSE(HasScene(scenes::kMainMenu));
}

TEST_F(LoginScene, ANewPlayerConsentsAndPlaysTheFirstLevelWithTheFirstHero) {
  // No level is set, so the player starts as a new one does, at level 1 and without stored
  // consent.
  Begin();
  FollowTargets([this] { return Controller().gdprPopup->IsOpen(); }, "the consent popup");
  // Gives the start-up time to go on by mistake: without an answer to the popup, Play has to stay
  // away.
  RunFor(2);
  EXPECT_FALSE(Controller().CanClickPlay()) << "no Play before consent";
  EXPECT_FALSE(Controller().IsMainMenuPreloading()) << "level 1 never goes through the menu";
  EXPECT_TRUE(Controller().LoadingHints().empty()) << "no hint at level 1";

  platform.settings.termsUrl = "https://mistvale.example/terms";
  platform.settings.privacyUrl = "https://mistvale.example/privacy";
  // The order of the two calls matters, as the opened links are compared in sequence.
  Controller().ShowTerms();
  Controller().ShowPrivacy();
  EXPECT_THAT(OpenedLinks(), ElementsAre(platform.settings.termsUrl, platform.settings.privacyUrl));

  Controller().GrantConsent();
  Controller().GrantConsent();  // a second tap as it closes
  UntilPlay();
  EXPECT_EQ(Prefs().GetInt(LoginSceneController::kConsentKey), 1);
  Controller().ShowMainScene();
  TickUntil([this] { return HasScene(scenes::kLevel); }, "the first level");
  EXPECT_FALSE(HasScene(scenes::kLogin));
  EXPECT_EQ(PlayerDataManager::Instance().Data().selectedCat.catType, CatType::EuropeanShortHair);

  // The consent is stored in the preferences, which outlive the restart, so the second start
  // reaches Play with nobody answering a popup.
  Restart();
  RegisterScenes();
  Begin();
  UntilPlay();
  EXPECT_FALSE(Controller().gdprPopup->IsOpen()) << "consent is asked once";
}

// The playlist is checked straight after Begin, before any further tick, so a tune that only
// starts once the bar moves would fail here.
TEST_F(LoginScene, TheTitleHasTheMenusTuneFromItsFirstFrameAndTheFirstLevelStartsWithoutIt) {
  Begin();
  EXPECT_EQ(Sounds().CurrentPlaylist(), "menuPlaylist");
  EXPECT_FLOAT_EQ(Sounds().PlaylistVolume(), 0.2f) << "as soft as the menu plays it";
  FollowTargets([this] { return Controller().gdprPopup->IsOpen(); }, "the consent popup");
  Controller().GrantConsent();
  UntilPlay();
  Controller().ShowMainScene();
  TickUntil([this] { return HasScene(scenes::kLevel); }, "the first level");
  EXPECT_EQ(Sounds().CurrentPlaylist(), "") << "the level starts its own";
}

// Two ways lead to playing offline, no connection and a refused login, and both have to end alike:
// the target goes from 0.1 to 1, two seconds after the decision, with no internet popup.
TEST_F(LoginScene, OfflineOrAfterALoginErrorItCompletesTwoSecondsAfterTheDecision) {
  const struct {
    const char* name;
    int level;
    bool signedInBefore;
    bool serverUp;
  } cases[] = {
      {"a new player offline", 1, false, false},
      {"a player who has signed in before, offline", 12, true, false},
      // Accounts are made from level 3 on, so the server turns this one down.
      {"a login that the server turns down", 2, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    RegisterScenes();
    PlayerDataManager::Instance().SetPlayerLevel(c.level, false);
    // Given beforehand, since the consent popup would otherwise hold back the new player's Play
    // button.
    Prefs().SetInt(LoginSceneController::kConsentKey, 1);
    if (c.signedInBefore) Prefs().SetString(MVPlayfabAPI::kUserIdKey, "a stored id");
    if (!c.serverUp) server.Kill();
    // Restart renews the game but not this fixture, so the targets of the case before would still
    // be in the lists.
    targets.clear();
    targetTimes.clear();
    Begin();
    UntilPlay();
    EXPECT_THAT(targets, ElementsAre(FloatEq(0), FloatEq(0.1f), FloatEq(1)));
    // The server answers in its own time, while the game's clock runs on: only what follows the
    // answer is the game's.
    ASSERT_GE(decidedAt, 0);
    // The last target is 1. A decision noted at 3.0 s has to bring it at about 5.0 s.
    EXPECT_NEAR(targetTimes.back() - decidedAt, 2, 0.1);
    EXPECT_FALSE(Controller().internetPopup->IsShown());
    // With the server down no login is refused, as the missing connection settles it first. Only
    // the third case gets its decision from a login error.
    EXPECT_EQ(Has(NotificationType::PlayfabLoginError), c.serverUp);
    // A refused login still starts the social network, whose kept login the menu then shows;
    // without a connection it waits for the player to ask for it.
    EXPECT_EQ(SocialNetworkSdk::Instance().IsInitialized(), c.serverUp);
    // The next case may need the server, and Begin then takes over its address.
    if (!c.serverUp) server.Restart();
  }
}

// Level 2 is past the first level and no platform sign-in is stored. Unlike the offline cases
// above, this player cannot go on alone, so the popup holds the start-up.
TEST_F(LoginScene, WithNoConnectionAndNoSignInTryAgainWaitsForTheServer) {
  PlayerDataManager::Instance().SetPlayerLevel(2, false);
  // Planted so that its removal can be seen once Try Again has been pressed.
  Prefs().SetString("user_id", "an old account");
  server.Kill();
  Begin();
  TickUntil([this] { return Controller().internetPopup->IsShown(); }, "the internet popup");
  RunFor(5);
  EXPECT_FALSE(Controller().CanClickPlay()) << "nothing goes on until Try Again";
  // The bar still has the target it had before the login, so no later step has begun.
  EXPECT_FLOAT_EQ(Controller().MaxValue(), 0.1f);

  // The server is still down: the first try has to end at the popup again, not at Play.
  Controller().TryAgain();
  TickUntil([this] { return Controller().internetPopup->IsShown(); }, "the popup again");
  EXPECT_FALSE(Prefs().HasKey("user_id")) << "the account server's credentials are reset";
  EXPECT_TRUE(MVHTTPAPI::Instance().uid.empty());

  server.Restart();
  PointAtServer();
  RunFor(1);
  Controller().TryAgain();
  UntilPlay();
  EXPECT_FALSE(Controller().internetPopup->IsShown());
  // Accounts are made from level 3 on: the server turns this login down, and the game goes on.
  EXPECT_TRUE(Has(NotificationType::PlayfabLoginError));
}

// Even when the profile's reads are never answered, the player gets to Play and the menu.
TEST_F(LoginScene, AProfileThatCannotBeReadLetsTheStartUpGoOn) {
  PlayerDataManager::Instance().SetPlayerLevel(12, false);
  Begin();
  TickUntil([this] { return Has(NotificationType::PlayfabLoginSuccess); }, "the login");
  // Set only after the login has succeeded. Any earlier and the login itself would hang, and the
  // wait for the reads would not be reached.
  network->holding = true;  // the reads go out and their answers never come
  const float loggedInAt = Now();
  TickUntil([this] { return Controller().MaxValue() == 1; }, "the bar's last step");
  // The reads are given up after kReadsTimeout, and the bar's last step follows two seconds later,
  // as it does offline.
  EXPECT_NEAR(Now() - loggedInAt, LoginSceneController::kReadsTimeout + 2, 0.1f);
  UntilPlay();
  network->Drop();
  EXPECT_TRUE(HasScene(scenes::kMainMenu));
}

TEST_F(LoginScene, AFailedDownloadHoldsTheBarUntilTheRetrySucceeds) {
  PlayerDataManager::Instance().SetPlayerLevel(12, false);
  Begin();
  // The bundles' own start-up has to be over first, or its state changes would mix with those made
  // by hand below.
  TickUntil([] { return BundleManager::Instance().Status->State == BundleManagerState::Ready; },
            "the bundles");
  BundleStatusInfo& status = *BundleManager::Instance().Status;
  status.InitDownloadFileCount = 1;
  status.CurrentProgress = 1;  // the file came, and failed its check
  BundleManager::Instance().ChangeState(BundleManagerState::UpdatingAssets);
  // One tick for the scene to take up the new state before its caption is read.
  Tick();
  ASSERT_TRUE(Controller().progress->updatingText->GetNode().IsActiveSelf());
  BundleManager::Instance().ChangeState(BundleManagerState::Error);
  RunFor(5);
  Node* popup = TheWorld().FindScene(scenes::kLogin)->Find(BundleErrorPopup::kKey);
  ASSERT_TRUE(popup && popup->IsActiveInHierarchy());
  // The download's progress stands at 1, yet the bar must not pass the middle while the error
  // lasts. The extra 0.01 allows for rounding and easing.
  EXPECT_LT(Controller().progress->Shown(), 0.5f + 0.01f) << "half the bar at most";
  EXPECT_FALSE(Controller().progress->updatingText->GetNode().IsActiveSelf())
      << "no update goes on any more";
  EXPECT_TRUE(Controller().progress->loadingText->GetNode().IsActiveSelf());
  EXPECT_FALSE(Controller().CanClickPlay());

  // Nothing sets the state to Ready by hand here: the retry has to bring it there, and only then
  // does Play appear.
  HideBundleErrorPopup(*Controller().popups);  // as its button does, which retries
  UntilPlay();
  EXPECT_EQ(BundleManager::Instance().Status->State, BundleManagerState::Ready);
}

TEST_F(LoginScene, ADownloadNearItsEndDoesNotFillTheBarBeforeTheContentIsReady) {
  PlayerDataManager::Instance().SetPlayerLevel(12, false);
  Begin();
  // The bundles' own start-up ends first, so that nothing but the test moves their state.
  TickUntil([] { return BundleManager::Instance().Status->State == BundleManagerState::Ready; },
            "the bundles");
  BundleStatusInfo& status = *BundleManager::Instance().Status;
  status.CurrentProgress = 0.99f;  // the last file still coming
  BundleManager::Instance().ChangeState(BundleManagerState::UpdatingAssets);
  // The fill eases towards its target, so it needs some seconds to come near 0.99.
  RunFor(6);
  EXPECT_GT(Controller().progress->Shown(), 0.96f) << "the bar shows the download alone";
  // The bar fills itself up once it is nearly there. At 0.99 that alone must not end the loading,
  // which has to wait for the Ready state.
  EXPECT_TRUE(Controller().progress->loadingBar->IsActiveSelf());
  EXPECT_FALSE(Controller().CanClickPlay());

  BundleManager::Instance().ChangeState(BundleManagerState::Ready);
  UntilPlay();
}

TEST_F(LoginScene, AGameTooOldToPlayShowsNoPlayButton) {
  // The minimum is raised for both platforms, so the outcome does not depend on which one the test
  // build takes itself for. A failed command would leave the game new enough, hence the assertion.
  ASSERT_EQ(server.Admin({"set-title-data", "iOSMinVer", "999.0"}), 0);
  ASSERT_EQ(server.Admin({"set-title-data", "AndroidMinVer", "999.0"}), 0);
  PlayerDataManager::Instance().SetPlayerLevel(12, false);
  Begin();
  // The bar leaves first. The two seconds after it are the time in which a Play button could still
  // come up.
  TickUntil([this] { return !Controller().progress->loadingBar->IsActiveSelf(); }, "the bar");
  RunFor(2);
  EXPECT_TRUE(Controller().updatePopup->IsShown());
  EXPECT_FALSE(Controller().CanClickPlay());
}

TEST_F(LoginScene, TheBackKeyOffersToQuitOnlyOncePlayIsUpAndRestsBetweenPresses) {
  // The menu that loads underneath has a back key of its own, as the real one has: while the
  // start-up is over it, the key is the start-up's.
  int menuBackPresses = 0;
  // Replaces the bare menu of the fixture. The counter is captured by reference and declared
  // before it, as the action may run at any time until the test ends.
  TheWorld().RegisterScene(scenes::kMainMenu, [&menuBackPresses](Node& root) {
    PopupHost::Of(root).SetSceneBackAction(root, [&menuBackPresses] { ++menuBackPresses; });
  });
  PlayerDataManager::Instance().SetPlayerLevel(12, false);
  // A stored sign-in lets the start-up finish without the server, so no answer has to be waited
  // for.
  Prefs().SetString(MVPlayfabAPI::kUserIdKey, "a stored id");
  server.Kill();
  Begin();
  const auto quitShown = [this] {
    return Controller().quitPopup->quitPopup->IsActiveInHierarchy();
  };
  // Down and up go in separate ticks, so each press is seen as a full one and the next press
  // starts from a released key.
  const auto press = [this] {
    TheEngine().input.Push({.kind = InputEvent::Kind::KeyDown, .key = std::string(kBackKey)});
    Tick();
    TheEngine().input.Push({.kind = InputEvent::Kind::KeyUp, .key = std::string(kBackKey)});
    Tick();
  };
  RunFor(1);
  press();
  RunFor(1);
  EXPECT_FALSE(quitShown()) << "not while loading";

  UntilPlay();
  press();
  RunFor(0.5f);
  EXPECT_TRUE(quitShown());
  // About 0.5 s after the press that opened the popup, so it falls within the rest of 0.7 s and is
  // ignored.
  press();
  RunFor(0.1f);
  EXPECT_TRUE(quitShown()) << "the key rests for 0.7 s";
  RunFor(0.3f);
  // About 0.9 s after the opening press, counting 0.5, 0.1 and 0.3 s. The rest is over, and the
  // key closes the popup without quitting the game.
  press();
  RunFor(1);
  EXPECT_FALSE(quitShown());
  EXPECT_FALSE(TheEngine().isQuitRequested);

  press();
  // Longer than the rest of 0.7 s, so the popup has opened again when its quit action is called.
  RunFor(0.8f);
  Controller().QuitGame();
  EXPECT_TRUE(TheEngine().isQuitRequested);
  // Without a menu loaded beneath, the count of 0 below would prove nothing.
  ASSERT_TRUE(Controller().IsMainMenuPreloading());
  EXPECT_EQ(menuBackPresses, 0) << "the menu beneath heard the key";
}

TEST_F(LoginScene, ARestartAtAnyMomentOfTheStartUpKeepsTheRecordWhole) {
  PlayerDataManager& player = PlayerDataManager::Instance();
  player.SetPlayerLevel(12, false);
  player.SetGemCount(40, false);
  // The moments run from the very first tick to well into the loading. Each pass starts from the
  // record that the last restart left behind, so damage done early would show in the later passes
  // too.
  for (const float killAt : {0.f, 0.05f, 0.5f, 1.5f, 3.f, 6.f}) {
    SCOPED_TRACE(killAt);
    Begin();
    const float started = Now();
    TickUntil([&] { return Now() - started >= killAt; });
    Restart();
    RegisterScenes();
    // Asked through Instance() again, not through `player`, which was taken before the restart.
    EXPECT_EQ(PlayerDataManager::Instance().GetPlayerLevel(false), 12);
    // A lower bound: the start-up may add gems, and only a loss fails.
    EXPECT_GE(PlayerDataManager::Instance().GetGemCount(), 40);
  }
  // After six broken starts, one has to run through to Play.
  Begin();
  UntilPlay();
}

TEST_F(LoginScene, TheSocialButtonLinksOnlyALoginItStartedAndIsGoneOnceLinked) {
  PlayerDataManager::Instance().SetPlayerLevel(12, false);
  Begin();
  UntilPlay();
  ASSERT_TRUE(Controller().fbButton->IsActiveSelf()) << "offered to an account without a link";

  // A login that this scene did not start, as a kept one coming back.
  NotificationCenter::Instance().PostNotification(nullptr, NotificationType::FacebookLoggedIn,
                                                  true);
  // Long enough for a result panel to open, so its absence means that the login was ignored and
  // not that it was read too early.
  RunFor(0.5f);
  Settle();
  EXPECT_FALSE(PlayerDataManager::Instance().isFBLinked);
  EXPECT_FALSE(SocialLinkResult::IsOpen(*Controller().popups));
  EXPECT_TRUE(Controller().fbButton->IsActiveSelf());

  // Answers in the player's place as soon as the dialog is asked for. The empty callback drops any
  // message that would be shown to the player.
  SocialNetworkSdk::Instance().identityDialog = [](auto choose) {
    choose(IdentityChoice{.newName = "Rowan", .password = "whiskers-at-noon"},
           [](std::string_view) {});
  };
  Controller().ConnectToFB();
  TickUntil([] { return PlayerDataManager::Instance().isFBLinked; }, "the link");
  // The link has to be known to the server as well, not only flagged in the game.
  EXPECT_TRUE(ServerCall("/v1/account-info").at("socialNetworkLinked"));
  RunFor(0.5f);
  EXPECT_TRUE(SocialLinkResult::IsOpen(*Controller().popups));
  EXPECT_FALSE(Controller().fbButton->IsActiveSelf());
}

// Linking has two results that arrive apart: the panel and the achievement come with the link
// itself, the flag only when the platform's update has been answered. Holding back that one call
// makes the gap visible.
TEST_F(LoginScene, TheLinksPanelAndAchievementComeWithTheLinkAndTheFlagWithThePlatformsUpdate) {
  PlayerDataManager::Instance().SetPlayerLevel(12, false);
  // The achievements are shared by the whole process. They are emptied here so that an old entry
  // cannot satisfy the check, and again at the end for the tests that follow.
  AchievementManager::MyAchievements().clear();
  Begin();
  UntilPlay();
  GameServicesSdk::Instance().identityDialog = [](auto choose) {
    choose(IdentityChoice{.newName = "Mira", .password = "whiskers-at-noon"},
           [](std::string_view) {});
  };
  AchievementManager::Authenticate();
  TickUntil([] { return AchievementManager::IsAuthenticated(); }, "the game services' sign-in");
  Settle();
  SocialNetworkSdk::Instance().identityDialog = [](auto choose) {
    choose(IdentityChoice{.newName = "Rowan", .password = "whiskers-at-noon"},
           [](std::string_view) {});
  };
  // Only this path is held back. The link's other calls go through, so the panel can open while
  // the flag is still unset.
  network->withheldPath = "/v1/functions/UpdateLinkedDevice";

  Controller().ConnectToFB();
  TickUntil([&] { return SocialLinkResult::IsOpen(*Controller().popups); }, "the result panel");
  EXPECT_TRUE(AchievementManager::MyAchievements()["achievement_youre_new"]);
  EXPECT_FALSE(PlayerDataManager::Instance().isFBLinked) << "set before the platform's update";

  // Cleared before the held call is sent on, so that later calls to the same path are not held in
  // their turn.
  network->withheldPath.clear();
  network->SendWithheld();
  TickUntil([] { return PlayerDataManager::Instance().isFBLinked; }, "the platform's update");
  AchievementManager::MyAchievements().clear();
}

TEST_F(LoginScene, TheSocialButtonTakesATapAgainOnlyOnceTheDialogHasClosed) {
  PlayerDataManager::Instance().SetPlayerLevel(12, false);
  Begin();
  UntilPlay();
  // Counts the dialogs under the persistent node, which does not belong to the start-up scene. A
  // second dialog opened over the first would give 2.
  const auto dialogs = [] {
    return std::ssize(TheWorld().Persistent().GetAllInChildren<IdentityDialogLayer>());
  };

  Controller().ConnectToFB();
  RunFor(0.5f);
  ASSERT_EQ(dialogs(), 1);
  Controller().ConnectToFB();
  RunFor(0.5f);
  EXPECT_EQ(dialogs(), 1) << "a second tap while the dialog is open";

  // An empty choice stands for a player who leaves the dialog without an identity, so the login
  // fails and the failure panel opens.
  TheWorld().Persistent().GetInChildren<IdentityDialogLayer>()->Choose({});
  RunFor(0.5f);
  ASSERT_EQ(dialogs(), 0);
  ASSERT_TRUE(SocialLinkResult::IsOpen(*Controller().popups)) << "the failure panel";
  // The result panel is closed before the next tap, so that the tap meets the button as a player
  // would find it.
  Controller().CloseFacebookLoginResultPanel();
  RunFor(0.5f);
  Controller().ConnectToFB();
  RunFor(0.5f);
  EXPECT_EQ(dialogs(), 1) << "the dialog's close is the game's resume";
}

TEST_F(LoginScene, ABareResumeLetsTheSocialButtonTakeATapAgain) {
  PlayerDataManager::Instance().SetPlayerLevel(12, false);
  Begin();
  UntilPlay();
  // The network's screens stay up and never answer.
  int asked = 0;
  // Counts the request and never calls back. With neither a result nor a closing dialog, only the
  // resume below can free the button.
  SocialNetworkSdk::Instance().identityDialog = [&](auto) { ++asked; };

  Controller().ConnectToFB();
  RunFor(0.5f);
  ASSERT_EQ(asked, 1);
  Controller().ConnectToFB();
  RunFor(0.5f);
  // Asserted, because a button that was never locked would make the last check meaningless.
  ASSERT_EQ(asked, 1) << "a second tap before the game came back";

  // The game comes back with no login result.
  ThePlatform().pauseChanged.Emit(false);
  Controller().ConnectToFB();
  RunFor(0.5f);
  EXPECT_EQ(asked, 2) << "the resume left the button locked";
}

}  // namespace
}  // namespace mv
