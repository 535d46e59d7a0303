// Linking the game account to the social network when another account holds the identity: both
// accounts are shown, and staying or moving ends signed in as the chosen one, with nothing of the
// other account overwritten and nothing of this device written into it. Against a real server.

#include <filesystem>
#include <fstream>

#include "backend/online_game.h"
#include "backend/social/facebook_manager.h"
#include "backend/social/social_network_sdk.h"
#include "engine/text/text.h"
#include "engine/ui/builders.h"
#include "foundation/player/lives_manager.h"
#include "foundation/screens/popup_host.h"
#include "foundation/screens/scene_names.h"
#include "pool/pool_manager.h"
#include "server/api/social.h"
#include "shell/game_services/google_play_auth.h"
#include "shell/loading/loading_popup.h"
#include "shell/main_menu/main_menu_scene.h"
#include "shell/popups/account_select_popup.h"
#include "shell/popups/social_link_result.h"
#include "shell/startup/login_scene.h"
#include "shell/startup/login_scene_controller.h"
#include "support/menu_taps.h"
#include "support/no_timed_events.h"
#include "support/temp_folder.h"

namespace mv {
namespace {

using End = MVPlayfabAPI::ConflictEnd;

// Sets up two accounts on one server: this device's own, which the game is signed in to, and a
// second one that already holds the social identity this device then logs in with. Linking is
// therefore refused, and each test starts from that refusal. The second account is reached through
// its own ticket and its own network object, so it can be inspected whatever account the game is
// signed in to.
class AccountLinking : public OnlineGame {
 protected:
  // The order matters: the other account must hold the identity before this device logs in with
  // it, or the later link would succeed and there would be no conflict to test.
  void SetUp() override {
    platform.dataFolder = data.path.string();
    std::filesystem::create_directories(server.Storage() / "avatars");
    std::ofstream(server.Storage() / "avatars" / "avatar_0.png", std::ios::binary) << "cat";
    // The other account: another device's, at level 17 with 250 gems, linked to "Rowan".
    other_.ticket =
        Post("/v1/login/custom-id", {{"customId", "other-phone"}, {"createAccount", true}})
            .at("sessionTicket");
    // The id is kept so that tests can compare it with SessionAccount() after a move.
    other_.id = Post("/v1/account-info", api::Json::object(), other_.ticket).at("playerId");
    Post("/v1/functions/SetPlayerLevel", {{"parameters", {{"level", 17}}}}, other_.ticket);
    Post("/v1/functions/GemSync", {{"parameters", {{"gem", 250}}}, {"requestId", "r-gems"}},
         other_.ticket);
    // Creates the social identity by name and password. Its access token links it to the other
    // account, and its user id is what this device picks at the end of SetUp.
    const api::Json social = Post(
        std::string(api::kSocialLogin.path),
        {{"name", "Rowan"}, {"password", "whiskers-at-noon"}, {"permissions", {"public_profile"}}});
    rowan_ = social.at("userId");
    Post(std::string(api::kLinkSocialAccount.path), {{"accessToken", social.at("accessToken")}},
         other_.ticket);

    // Level 5 differs from the other account's 17, so a mixed-up side in the conflict or an
    // overwritten level shows at once.
    PlayerDataManager::Instance().SetPlayerLevel(5, false);
    StartUp();
    ASSERT_TRUE(MVPlayfabAPI::Instance().IsClientLoggedIn());
    own_ = ServerCall("/v1/account-info").at("playerId");
    // Taken before any conflict, as the baseline for showing that a move leaves this account's
    // gems on the server unchanged.
    ownGems_ = ServerGems();

    SocialLogIn({.pickId = rowan_, .password = "whiskers-at-noon"});
  }

  /// The link, its refusal, and the read of the other account.
  void OpenConflict() {
    // Works in two steps: the link has to be refused with kLinkedToOtherAccount, then the other
    // account is read. A fatal assertion in here leaves this helper and not the test, so the tests
    // check `conflict` or `ended` themselves.
    MVPlayfabAPI& api = MVPlayfabAPI::Instance();
    std::optional<BackendError> refused;
    api.LinkFacebook(
        Scene(), [] { ADD_FAILURE() << "the link went through"; },
        [&](const BackendError& error) { refused = error; });
    TickUntil([&] { return refused.has_value(); }, "the refused link");
    ASSERT_EQ(refused->Number(), BackendError::kLinkedToOtherAccount);
    // The first callback's return value tells the API whether the choice was shown. With `offered`
    // false the conflict is still recorded here, but it then ends as Failed.
    api.ReadFacebookLinkConflict(
        Scene(),
        [this](const MVPlayfabAPI::LinkConflict& read) {
          conflict = read;
          return offered;
        },
        [this](End end) { ended = end; });
    // Either result stops the wait, because a read that fails sets `ended` and never reaches the
    // first callback.
    TickUntil([&] { return conflict || ended; }, "the other account's read");
  }
  // Asks the server through the game's own client which account the session belongs to, so a
  // session that was swapped by mistake is caught even if the local data still looks right.
  std::string SessionAccount() {
    std::string id;
    BackendClient::Instance().Send(api::kAccountInfo, api::Empty{}, Scene(),
                                   [&](const api::AccountInfo& info) { id = info.playerId; });
    TickUntil([&] { return !id.empty(); }, "the game's account info");
    return id;
  }
  api::Json Other(std::string_view path, const api::Json& body = api::Json::object()) {
    return Post(path, body, other_.ticket);
  }
  // The level comes back as text, which is why the tests compare it with "17" and not with a
  // number.
  std::string OtherLevel() {
    return Other("/v1/user-data/read-only", {{"keys", {"playerLevel"}}})
        .at("data")
        .at("playerLevel");
  }
  int OtherGems() { return Other("/v1/inventory").at("currencies").at("GM"); }

  /// Whether the server takes the call, asked without a session.
  bool ServerTakes(std::string_view path, const api::Json& body) {
    // Uses the fixture's own network, so the call is neither held up by `network->busyPath` nor
    // counted in `network->sent`. The wait sleeps without ticking, so the game's frames stand
    // still meanwhile. Unlike Post, a refusal is a valid answer here and fails no expectation.
    const std::shared_ptr<HttpCall> call = network_->Send(
        {.method = "POST", .url = server.Url() + std::string(path), .body = body.dump()});
    while (!call->IsDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return call->Response().IsSuccess();
  }
  /// The other account becomes an Android phone's, which its data names as its platform.
  void MakeOtherAnAndroidPhone() {
    // Creates a second Android account linked to a new identity, points `other_` at it, and logs
    // this device in socially as that identity. From then on Other() and OtherId() mean this
    // account, and the one made in SetUp is out of play. It has no stored level, which the tests
    // of unreadable levels rely on.
    const std::string ticket = Post("/v1/login/android-device",
                                    {{"androidDeviceId", "android-phone"}, {"createAccount", true}})
                                   .at("sessionTicket");
    Post("/v1/functions/UpdateLinkedDevice", {{"parameters", {{"platform", "android"}}}}, ticket);
    const api::Json social = Post(
        std::string(api::kSocialLogin.path),
        {{"name", "Sage"}, {"password", "whiskers-at-noon"}, {"permissions", {"public_profile"}}});
    Post(std::string(api::kLinkSocialAccount.path), {{"accessToken", social.at("accessToken")}},
         ticket);
    // Ticket and id are replaced together, since Other() uses the one and the session checks use
    // the other.
    other_.ticket = ticket;
    other_.id = Post("/v1/account-info", api::Json::object(), ticket).at("playerId");
    // A local copy for the lambda to capture by value, because the dialog callback stays installed
    // after this function returns.
    const std::string sage = social.at("userId");
    SocialNetworkSdk::Instance().identityDialog = [sage](auto choose) {
      choose(IdentityChoice{.pickId = sage, .password = "whiskers-at-noon"},
             [](std::string_view) {});
    };
    // Cleared first, so that the wait below ends on the login as Sage and not on a flag left by
    // the login in SetUp.
    FacebookManager::Instance().loginBool = false;
    FacebookManager::Instance().LogInClicked();
    TickUntil([] { return FacebookManager::Instance().loginBool; }, "the social login as Sage");
  }

  /// Back to the other account holding the social identity, after this device took it over.
  void GiveTheIdentityBack() {
    // The unlink has to come first: an identity that another account holds is refused, as
    // OpenConflict shows, so linking it to the other account before this would fail.
    ServerCall(std::string(api::kUnlinkSocialAccount.path));
    Other(std::string(api::kLinkSocialAccount.path),
          {{"accessToken", SocialNetworkSdk::Instance().AccessToken()}});
  }
  /// The start-up scene once it has logged in again, with its social button beside Play.
  LoginSceneController& StartUpScene() {
    // The probe address and the scene builders have to be in place before the scene is loaded. The
    // main menu and the level get empty builders, so leaving the start-up scene builds nothing
    // that could disturb a test.
    platform.settings.probeUrl = server.Url() + "/v1/probe";
    TheWorld().RegisterScene(scenes::kLogin, BuildLoginScene);
    TheWorld().RegisterScene(scenes::kMainMenu, [](Node&) {});
    TheWorld().RegisterScene(scenes::kLevel, [](Node&) {});
    TheWorld().LoadScene(scenes::kLogin, LoadMode::Additive);
    // The scene is looked up and dereferenced right after this, so the load gets a frame to take
    // effect first.
    Tick();
    LoginSceneController& startUp = TheWorld()
                                        .FindScene(scenes::kLogin)
                                        ->Find("SceneController")
                                        ->Require<LoginSceneController>();
    // Its own login and profile read again, as each start does.
    TickUntil([&] { return startUp.MaxValue() >= 0.95f; }, "the start-up's profile");
    return startUp;
  }
  /// What the choice popup under `layer` shows as the other account's level.
  static std::string ShownOtherLevel(const Node& layer) {
    // Each lookup passes null on to the next, so a popup that is not there gives "no choice" and a
    // readable mismatch instead of a crash.
    const Node* choice = layer.Find("AccountSelectPopup");
    const Node* remote = choice ? choice->Find("Remote") : nullptr;
    const Node* level = remote ? remote->Find("Level") : nullptr;
    return level ? level->Require<Text>().PlainText() : "no choice";
  }
  static bool LoadingUnder(Node& canvas) {
    return !canvas.GetAllInChildren<LoadingPopup>().empty();
  }

  // Empty until the callbacks of OpenConflict fill them. A test that opens a second conflict has
  // to reset both, or the wait in OpenConflict would end at once on the values of the first.
  std::optional<MVPlayfabAPI::LinkConflict> conflict;
  std::optional<End> ended;
  /// Whether the choice can be shown.
  bool offered = true;
  TempFolder data;

 private:
  // For calls that have to succeed: a failed status is reported with the path and the body. A call
  // that may be refused belongs in ServerTakes.
  api::Json Post(std::string_view path, const api::Json& body, const std::string& ticket = "") {
    HttpRequest request{
        .method = "POST", .url = server.Url() + std::string(path), .body = body.dump()};
    // Logins are sent without a ticket, and then the request carries no Authorization header at
    // all.
    if (!ticket.empty()) request.headers = {{"Authorization", "Bearer " + ticket}};
    const std::shared_ptr<HttpCall> call = network_->Send(std::move(request));
    while (!call->IsDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(call->Response().IsSuccess()) << path << ": " << call->Response().body;
    // Parsing with exceptions turned off gives a discarded value for a body that is not JSON, so
    // the failure reported above is not hidden behind a parse error thrown here.
    return api::Json::parse(call->Response().body, nullptr, false);
  }

  // Separate from the inherited `network`, whose busy and withheld paths are meant for the game's
  // own requests.
  std::unique_ptr<Network> network_ = MakeDeviceNetwork();
  struct {
    std::string id, ticket;
  } other_;
  std::string rowan_;
  std::string own_;
  int ownGems_ = 0;

 protected:
  const std::string& Own() const { return own_; }
  const std::string& OtherId() const { return other_.id; }
  int OwnGems() const { return ownGems_; }
};

TEST_F(AccountLinking, TheConflictShowsBothAccountsWhileTheGameStaysOnThisDevicesAccount) {
  OpenConflict();
  ASSERT_TRUE(conflict) << "ended without the choice";
  EXPECT_EQ(conflict->localLevel, 5);
  // The gems of this side are compared with the local count, while the other side must show the
  // 250 set on the server in SetUp.
  EXPECT_EQ(conflict->localGems, PlayerDataManager::Instance().GetGemCount());
  EXPECT_EQ(conflict->otherGems, 250);
  EXPECT_EQ(conflict->otherLevel, 17);
  EXPECT_EQ(MVPlayfabAPI::Instance().PendingConflict(), MVPlayfabAPI::SocialConnectionType::Fb);
  // Reading the other account needs a login to it, and this shows that the login did not replace
  // the game's own session.
  EXPECT_EQ(SessionAccount(), Own());
  EXPECT_FALSE(Prefs().HasKey(MVPlayfabAPI::kLinkedDevicePlatformKey))
      << "the other platform is stored only by a move";
}

TEST_F(AccountLinking, StayingTakesTheIdentityOverAndLeavesTheOtherAccountAsItWas) {
  OpenConflict();
  ASSERT_TRUE(conflict);
  // Choosing the local side moves the identity: the checks below find it linked here and gone from
  // the other account, whose level and gems stay at 17 and 250.
  MVPlayfabAPI::Instance().AskLocalOrFacebookLocalSelected();
  TickUntil([&] { return ended.has_value(); }, "the choice's end");
  EXPECT_EQ(ended, End::Stayed);
  EXPECT_TRUE(PlayerDataManager::Instance().isFBLinked);
  EXPECT_EQ(SessionAccount(), Own());
  EXPECT_TRUE(ServerCall("/v1/account-info").at("socialNetworkLinked"));
  EXPECT_FALSE(Other("/v1/account-info").at("socialNetworkLinked"));
  EXPECT_EQ(OtherLevel(), "17");
  EXPECT_EQ(OtherGems(), 250);
  // The stored device id is what makes later starts log in to a different account, so staying must
  // leave it unset.
  EXPECT_FALSE(Prefs().HasKey(MVPlayfabAPI::kLinkedDeviceIdKey));
}

TEST_F(AccountLinking, StayingEndsStayedWhenOnlyThePlatformsUpdateFails) {
  OpenConflict();
  ASSERT_TRUE(conflict);
  // One busy answer is set for the platform update alone. The link itself goes through, so the end
  // has to be Stayed and not Failed, as the player's choice has already taken effect on the
  // server.
  network->busyPath = "/v1/functions/UpdateLinkedDevice";
  network->busyAnswers = 1;
  MVPlayfabAPI::Instance().AskLocalOrFacebookLocalSelected();
  TickUntil([&] { return ended.has_value(); }, "the choice's end");
  EXPECT_EQ(ended, End::Stayed);
  EXPECT_TRUE(ServerCall("/v1/account-info").at("socialNetworkLinked"));
  EXPECT_EQ(SessionAccount(), Own());
}

TEST_F(AccountLinking, MovingPlaysAsTheOtherAccountFromTheNextStartWithoutWritingThisDeviceIntoIt) {
  // A call of this device's account that waits to be sent again must not reach the other.
  network->withheldPath = "/v1/functions/GemSync";
  // The amount of 999 differs from the other account's 250, so the gem check at the end would show
  // this call reaching the wrong account.
  BackendClient::Instance().CallFunction("GemSync", 50, R"({"gem":999})", Scene());
  RunFor(0.1f);
  // Makes sure that a call really is waiting. Without one, the later check that the move emptied
  // the queue would prove nothing.
  ASSERT_EQ(BackendClient::Instance().Waiting().size(), 1u);
  network->FailWithheld();
  // Cleared so that later GemSync calls are no longer held back.
  network->withheldPath.clear();
  Settle();

  // This device has played more than the other account, and holds stars it never earned there.
  Prefs().SetInt(LivesManager::kPlayCountKey, 40);
  PlayerDataManager::Instance().SetStarCount(33);
  int startUps = 0;
  // Replaces the start-up scene with a counter. The move still asks for the scene, but no login
  // follows, so the stored values can be checked as the move left them.
  TheWorld().RegisterScene(scenes::kLogin, [&](Node&) { ++startUps; });
  OpenConflict();
  ASSERT_TRUE(conflict);
  MVPlayfabAPI::Instance().AskLocalOrFacebookFacebookSelected();
  TickUntil([&] { return ended.has_value(); }, "the choice's end");
  ASSERT_EQ(ended, End::Moved);
  TickUntil([&] { return startUps == 1; }, "the start-up scene");
  // What the next start needs to log in as the other account: its login id and the platform that
  // id belongs to. This account was created by custom id, which is stored as "other".
  EXPECT_EQ(Prefs().GetString(MVPlayfabAPI::kLinkedDeviceIdKey), "other-phone");
  EXPECT_EQ(Prefs().GetString(MVPlayfabAPI::kLinkedDevicePlatformKey), "other");
  // The default of -1 tells a stored 0 from a missing key: the move has to write the 0 over this
  // device's 40 plays.
  EXPECT_EQ(Prefs().GetInt(LivesManager::kPlayCountKey, -1), 0);
  // The GemSync queued above has to be dropped by the move, since sending it after the next login
  // would write this device's gems into the other account.
  EXPECT_TRUE(BackendClient::Instance().Waiting().empty());
  EXPECT_FALSE(Prefs().HasKey(PlayfabProfile::kGemKey));
  // A level ended before the next login's pull pushes nothing of this device.
  const auto pushes = [&] {
    // Matches on the end of the address, because the server's own address in front of it varies.
    return std::ranges::count_if(network->sent, [](const HttpRequest& r) {
      return r.url.ends_with("/v1/functions/SyncLifeRemote");
    });
  };
  // Compared as before and after, because the run so far may already have sent such calls.
  const auto pushesBefore = pushes();
  PlayfabProfile::Instance().SyncRemoteToLocal(std::nullopt, false);
  Settle();
  EXPECT_EQ(pushes(), pushesBefore);

  Restart();
  // Set again between Restart and StartUp, so that the new start uses the same data folder as the
  // one before.
  platform.dataFolder = data.path.string();
  StartUp();
  EXPECT_EQ(SessionAccount(), OtherId());
  EXPECT_EQ(PlayerDataManager::Instance().GetPlayerLevel(false), 17);
  EXPECT_EQ(OtherLevel(), "17");
  EXPECT_EQ(OtherGems(), 250) << "this device's gems reached the other account";
  // The key has to be absent, not merely different from 33: the other account never stored any
  // stars, so any value there would have come from this device.
  EXPECT_FALSE(Other("/v1/user-data/read-only", {{"keys", {"Stars"}}}).at("data").contains("Stars"))
      << "this device's stars overwrote the other account's";
  EXPECT_EQ(ServerGems(), OwnGems()) << "this device's account was left as it was";
}

TEST_F(AccountLinking, AFailedReadEndsTheConflictSignedInAsThisDevice) {
  network->busyPath = "/v1/user-data/read-only";
  // One busy answer makes the first read of the other account's data fail. The choice is then
  // never offered, so `conflict` stays empty and `ended` is already set when OpenConflict returns.
  network->busyAnswers = 1;
  OpenConflict();
  EXPECT_FALSE(conflict);
  EXPECT_EQ(ended, End::Failed);
  EXPECT_FALSE(MVPlayfabAPI::Instance().PendingConflict());
  EXPECT_EQ(SessionAccount(), Own());
}

TEST_F(AccountLinking, AChoiceThatCannotBeOfferedEndsTheConflictSignedInAsThisDevice) {
  // Stands for a popup that cannot be shown. The other account has been read by then, so ending
  // the conflict has to leave the game's session and the identity's owner as they were.
  offered = false;
  OpenConflict();
  EXPECT_EQ(ended, End::Failed);
  EXPECT_FALSE(MVPlayfabAPI::Instance().PendingConflict());
  EXPECT_EQ(SessionAccount(), Own());
  EXPECT_TRUE(Other("/v1/account-info").at("socialNetworkLinked"));
}

TEST_F(AccountLinking, AChoiceThatFailsAtOnceLeavesNoLoadingOverTheFailurePanel) {
  Node& layer = AddStretch(AddCanvas(Scene(), "Canvas"), "Popups").GetNode();
  PopupHost& host = PopupHost::Of(layer);
  host.SetLayer(layer);
  AccountSelectPopup::Register(host);
  SocialLinkResult::Register(host);
  bool loading = false;
  MVPlayfabAPI::Instance().ReadFacebookLinkConflict(
      Scene(),
      [&](const MVPlayfabAPI::LinkConflict& read) {
        // Show's result goes straight back to the API as the answer to whether the choice is
        // offered. The last callback marks loading as started once the player picks, as a real
        // screen would.
        return AccountSelectPopup::Show(host, Scene(), read.localGems, read.localLevel,
                                        read.otherGems, read.otherLevel.value_or(1),
                                        [&](bool) { loading = true; });
      },
      [&](End end) {
        ended = end;
        // The end turns loading off, so if the popup's callback ran after the end instead of
        // before it, `loading` would be left true. That is the order this test guards.
        loading = false;
        if (end == End::Failed) SocialLinkResult::Open(host, false);
      });
  TickUntil([&] { return host.IsShown(PopupType::AccountSelectPopup); }, "the account choice");

  // The social login has ended meanwhile, so the move cannot be made, and says so at once.
  FacebookManager::Instance().loginBool = false;
  SocialAuth::CurrentSocialConnection = SocialAuth::ConnectionType::Facebook;
  // False picks the other account and true picks this device's. No frame runs between this and the
  // checks below, so the failure has to arrive inside the call.
  Scene().Find("AccountSelectPopup")->Require<AccountSelectPopup>().SelectAccount(false);
  EXPECT_EQ(ended, End::Failed);
  EXPECT_FALSE(loading) << "the loading popup came after the failure";
  EXPECT_TRUE(SocialLinkResult::IsOpen(host));
  EXPECT_EQ(SessionAccount(), Own());
}

TEST_F(AccountLinking, TheChoiceGoesToTheLinkThatThePlayerStartedLast) {
  // The popup does not say which link it belongs to; CurrentSocialConnection decides that when the
  // player picks. Only a pick made for the social network may settle the open conflict, while one
  // for game services ends it as Failed and leaves the identity where it is.
  const struct {
    SocialAuth::ConnectionType started;
    End end;
    bool otherKeepsTheIdentity;
  } rows[] = {
      {SocialAuth::ConnectionType::Facebook, End::Stayed, false},
      // A game-services link may not answer a conflict of the social network's.
      {SocialAuth::ConnectionType::GooglePlay, End::Failed, true},
  };
  Node& layer = AddStretch(AddCanvas(Scene(), "Canvas"), "Popups").GetNode();
  PopupHost& host = PopupHost::Of(layer);
  host.SetLayer(layer);
  AccountSelectPopup::Register(host);
  for (const auto& row : rows) {
    // True from the second row on. The first row stayed and so took the identity over, and it has
    // to go back or the next link would meet no conflict.
    if (&row != rows) {
      // Back to the other account holding the identity.
      ServerCall(std::string(api::kUnlinkSocialAccount.path));
      Other(std::string(api::kLinkSocialAccount.path),
            {{"accessToken", SocialNetworkSdk::Instance().AccessToken()}});
    }
    conflict.reset();
    ended.reset();
    OpenConflict();
    ASSERT_TRUE(conflict);
    // Has to be set before the pick, since the pick is routed by this value.
    SocialAuth::CurrentSocialConnection = row.started;
    // The numbers shown do not matter here, and neither does the callback: the result is read from
    // `ended`, which the callback given in OpenConflict sets.
    AccountSelectPopup::Show(host, Scene(), 0, 0, 0, 0, {});
    Scene().Find("AccountSelectPopup")->Require<AccountSelectPopup>().SelectAccount(true);
    TickUntil([&] { return ended.has_value(); }, "the choice's end");
    Settle();
    EXPECT_EQ(ended, row.end) << static_cast<int>(row.started);
    EXPECT_EQ(Other("/v1/account-info").at("socialNetworkLinked").get<bool>(),
              row.otherKeepsTheIdentity)
        << static_cast<int>(row.started);
    EXPECT_EQ(SessionAccount(), Own());
    RunFor(1);
  }
  // A static value that outlives this test, so the last row's GooglePlay must not carry over into
  // the tests after it.
  SocialAuth::CurrentSocialConnection = SocialAuth::ConnectionType::Facebook;
}

TEST_F(AccountLinking,
       StayingAfterAConflictWithAnotherPlatformLogsInAsThisDeviceAndMakesNoAccount) {
  // The other account now belongs to a different platform. Reading it needs an Android login, and
  // staying has to return to this device's own way of logging in.
  MakeOtherAnAndroidPhone();
  OpenConflict();
  ASSERT_TRUE(conflict);
  MVPlayfabAPI::Instance().AskLocalOrFacebookLocalSelected();
  TickUntil([&] { return ended.has_value(); }, "the choice's end");
  EXPECT_EQ(ended, End::Stayed);
  EXPECT_EQ(SessionAccount(), Own());
  EXPECT_TRUE(ServerCall("/v1/account-info").at("socialNetworkLinked"));
  // With createAccount false, the login succeeds only for an account that exists already. A
  // refusal therefore proves that the conflict did not create one from this device's id.
  EXPECT_FALSE(ServerTakes("/v1/login/android-device",
                           {{"androidDeviceId", platform.deviceId}, {"createAccount", false}}))
      << "an empty account was made for this device as an Android phone";
  EXPECT_FALSE(Prefs().HasKey(MVPlayfabAPI::kLinkedDevicePlatformKey));
  EXPECT_FALSE(Prefs().HasKey(MVPlayfabAPI::kLinkedDeviceIdKey));
}

TEST_F(AccountLinking, MovingToAnotherPlatformsAccountStoresItsPlatformAndLoginId) {
  MakeOtherAnAndroidPhone();
  int startUps = 0;
  TheWorld().RegisterScene(scenes::kLogin, [&](Node&) { ++startUps; });
  OpenConflict();
  ASSERT_TRUE(conflict);
  // Checked before the pick to show that reading the other account stores nothing, and that the
  // platform is written by the move alone.
  EXPECT_FALSE(Prefs().HasKey(MVPlayfabAPI::kLinkedDevicePlatformKey));
  MVPlayfabAPI::Instance().AskLocalOrFacebookFacebookSelected();
  TickUntil([&] { return ended.has_value(); }, "the choice's end");
  ASSERT_EQ(ended, End::Moved);
  TickUntil([&] { return startUps == 1; }, "the start-up scene");
  EXPECT_EQ(Prefs().GetString(MVPlayfabAPI::kLinkedDevicePlatformKey), "android");
  // The stored id is the one the Android login used, so together with the platform it names the
  // account to log in to at the next start.
  EXPECT_EQ(Prefs().GetString(MVPlayfabAPI::kLinkedDeviceIdKey), "android-phone");
}

TEST_F(AccountLinking, AMoveEmptiesThePoolsAndTheStartUpPlaysOnAsTheOtherAccountWithoutARestart) {
  BasicMatch3::Pool().Show("fireworks/missile_hit");
  // Makes sure the pool holds something, so that the zero after the move shows it was emptied and
  // not that it was never filled.
  ASSERT_GT(BasicMatch3::Pool().EffectCount("fireworks/missile_hit"), 0);
  platform.settings.probeUrl = server.Url() + "/v1/probe";
  // The real start-up scene this time, so its login runs in the same process straight after the
  // move, with whatever the singletons still hold.
  TheWorld().RegisterScene(scenes::kLogin, BuildLoginScene);
  TheWorld().RegisterScene(scenes::kMainMenu, [](Node&) {});
  TheWorld().RegisterScene(scenes::kLevel, [](Node&) {});
  OpenConflict();
  ASSERT_TRUE(conflict);
  MVPlayfabAPI::Instance().AskLocalOrFacebookFacebookSelected();
  TickUntil([&] { return ended.has_value(); }, "the choice's end");
  ASSERT_EQ(ended, End::Moved);
  EXPECT_EQ(BasicMatch3::Pool().EffectCount("fireworks/missile_hit"), 0);

  // The start-up scene's own login and profile read, with no restart in between.
  TickUntil(
      [] {
        // The scene is checked first because the move has to load it, and then the level, which
        // turns from 5 to 17 once the other account's profile has been read.
        return TheWorld().FindScene(scenes::kLogin) &&
               PlayerDataManager::Instance().GetPlayerLevel(false) == 17;
      },
      "the other account's level");
  Settle();
  EXPECT_EQ(SessionAccount(), OtherId());
  EXPECT_EQ(PlayerDataManager::Instance().GetPlayerLevel(false), 17);
  EXPECT_EQ(OtherLevel(), "17");
  EXPECT_EQ(OtherGems(), 250) << "this device's gems reached the other account";
  EXPECT_EQ(ServerGems(), OwnGems()) << "this device's account was left as it was";
}

// Starts an older conflict whose login never answers, opens a newer one, and only then delivers
// the older reply, once as a success and once as an error. Neither may end the newer conflict or
// replace the session it uses for the other account.
TEST_F(AccountLinking, AnOlderConflictsLateReplyChangesNothingOfTheNewerOne) {
  const struct {
    const char* late;
    bool answered;
  } rows[] = {{"a login", true}, {"an error", false}};
  for (const auto& row : rows) {
    if (&row != rows) GiveTheIdentityBack();
    // The older conflict's login to the other account answers only after the newer one started.
    MVPlayfabAPI::LoginReplyCallback lateLogin;
    MVPlayfabAPI::ErrorCallback lateError;
    std::optional<End> olderEnded;
    MVPlayfabAPI::Instance().ReadLinkConflict(
        MVPlayfabAPI::SocialConnectionType::Fb,
        [&](MVPlayfabAPI::LoginReplyCallback onLogin, MVPlayfabAPI::ErrorCallback onError) {
          lateLogin = std::move(onLogin);
          lateError = std::move(onError);
        },
        Scene(),
        [](const MVPlayfabAPI::LinkConflict&) {
          ADD_FAILURE() << "the older choice was offered";
          return true;
        },
        [&](End end) { olderEnded = end; });
    conflict.reset();
    ended.reset();
    OpenConflict();
    ASSERT_TRUE(conflict) << row.late;
    // Starting a newer conflict has to end the older one as Failed, so that its caller is not left
    // waiting for an end that never comes.
    EXPECT_EQ(olderEnded, End::Failed) << row.late << ": the older conflict was left open";

    if (row.answered) {
      // A made-up ticket: if the newer conflict took it over, the choice below could no longer
      // reach the other account, and the end would not be Stayed.
      lateLogin(api::LoginReply{.playerId = OtherId(), .sessionTicket = "an-older-ticket"});
    } else {
      lateError(BackendError{.httpStatus = 503, .code = "ServerBusy", .message = "late"});
    }
    Settle();
    EXPECT_FALSE(ended) << row.late << " ended the newer conflict";
    EXPECT_EQ(MVPlayfabAPI::Instance().PendingConflict(), MVPlayfabAPI::SocialConnectionType::Fb)
        << row.late;
    // The newer choice still reaches the other account through its own session.
    MVPlayfabAPI::Instance().AskLocalOrFacebookLocalSelected();
    // Staying takes the identity from the other account, so success here shows that the newer
    // conflict still held a working session for it.
    TickUntil([&] { return ended.has_value(); }, "the newer choice's end");
    EXPECT_EQ(ended, End::Stayed) << row.late;
    EXPECT_FALSE(Other("/v1/account-info").at("socialNetworkLinked")) << row.late;
    EXPECT_EQ(SessionAccount(), Own()) << row.late;
    RunFor(1);
  }
}

TEST_F(AccountLinking, TheStartUpsConflictFailsAsThisDeviceAndReadsALevelItCannotReadAsOne) {
  // The account that holds the identity never stored a level.
  MakeOtherAnAndroidPhone();
  // Opened after the other account was replaced, so the social login as Sage is already in place
  // when the start-up scene reads its state.
  LoginSceneController& startUp = StartUpScene();
  Node& canvas = *startUp.canvas;

  // The other account's data cannot be read: the start-up stays this device's and says so.
  network->busyPath = "/v1/user-data/read-only";
  network->busyAnswers = 1;
  startUp.ConnectToFB();
  TickUntil([&] { return SocialLinkResult::IsOpen(*startUp.popups); }, "the failure panel");
  // A second of frames gives a loading popup that is shown late, or never closed, time to appear
  // before the checks.
  RunFor(1);
  EXPECT_FALSE(startUp.popups->IsShown(PopupType::AccountSelectPopup));
  EXPECT_FALSE(LoadingUnder(canvas)) << "the loading popup outlived the failure";
  EXPECT_FALSE(MVPlayfabAPI::Instance().PendingConflict());
  EXPECT_EQ(SessionAccount(), Own());

  // Its level shows as 1 in the choice.
  startUp.CloseFacebookLoginResultPanel();
  ThePlatform().pauseChanged.Emit(false);
  // The busy answer has been used up, so this second attempt reads the account and gets as far as
  // the choice.
  startUp.ConnectToFB();
  TickUntil([&] { return startUp.popups->IsShown(PopupType::AccountSelectPopup); },
            "the account choice");
  RunFor(0.5f);
  // The account has no stored level. The start-up shows that as 1, while the settings popup shows
  // the same case as 0, so the two fallbacks must not be merged.
  EXPECT_EQ(ShownOtherLevel(canvas), "1");
  EXPECT_FALSE(LoadingUnder(canvas));
  EXPECT_EQ(SessionAccount(), Own());
}

TEST_F(AccountLinking, TheSettingsConflictFailsAsThisDeviceAndReadsALevelItCannotReadAsZero) {
  using menu_taps::Shown;
  using menu_taps::Tap;
  // The account that holds the identity never stored a level.
  MakeOtherAnAndroidPhone();
  TheWorld().RegisterScene(scenes::kMainMenu, BuildMainMenuScene);
  TheWorld().RegisterScene(scenes::kLevel, [](Node&) {});
  // Called before the menu loads, so that no timed event opens over the buttons this test taps.
  NoTimedEvents();
  TheWorld().LoadScene(scenes::kMainMenu);
  RunFor(3);
  Tap("SettingsButton");
  RunFor(1);
  Node& layer = *Shown("Popups");
  PopupHost& host = PopupHost::Of(layer);

  network->busyPath = "/v1/user-data/read-only";
  // Fails the first attempt only, so that the second tap on the same button reaches the choice.
  network->busyAnswers = 1;
  Tap("SettingsPopup/SocialConnect");
  TickUntil([&] { return SocialLinkResult::IsOpen(host); }, "the failure panel");
  RunFor(1);
  EXPECT_FALSE(host.IsShown(PopupType::AccountSelectPopup));
  EXPECT_FALSE(LoadingUnder(layer)) << "the loading popup outlived the failure";
  EXPECT_FALSE(MVPlayfabAPI::Instance().PendingConflict());
  EXPECT_EQ(SessionAccount(), Own());

  // Its level shows as 0 in the choice.
  SocialLinkResult::Close(host);
  // Lets the failure panel finish closing before the button beneath it is tapped again.
  RunFor(1);
  Tap("SettingsPopup/SocialConnect");
  TickUntil([&] { return host.IsShown(PopupType::AccountSelectPopup); }, "the account choice");
  RunFor(0.5f);
  EXPECT_EQ(ShownOtherLevel(layer), "0");
  EXPECT_FALSE(LoadingUnder(layer));
  EXPECT_EQ(SessionAccount(), Own());
}

}  // namespace
}  // namespace mv
