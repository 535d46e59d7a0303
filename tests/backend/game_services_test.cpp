// The game services of the game server's own, as the game signs in, links the account from the
// settings' button, unlinks it and unlocks achievements, against a real server.

#include "server/api/game_services.h"

#include <filesystem>
#include <fstream>

#include "backend/game_services/achievement_manager.h"
#include "backend/game_services/game_services_sdk.h"
#include "backend/online_game.h"
#include "backend/social/facebook_manager.h"
#include "backend/social/social_network_sdk.h"
#include "engine/ui/builders.h"
#include "foundation/screens/popup_host.h"
#include "platform/secrets.h"
#include "server/api/time_text.h"
#include "shell/game_services/google_play_auth.h"
#include "shell/loading/loading_popup.h"
#include "shell/popups/account_select_popup.h"
#include "shell/popups/social_link_result.h"
#include "support/temp_folder.h"

namespace mv {
namespace {

// Signs in to the game services through a scripted identity dialog and watches the result from
// three sides: the flags on the device, the requests sent and the server's own account data. The
// count of dialogs tells a silent sign-in from one that asked the player. Sign-ins lapse by the
// server's clock, so tests age them by moving that clock while the device's stands still.
class GameServices : public OnlineGame {
 protected:
  void SetUp() override {
    // Set before the start-up, so that what the game keeps on disk goes to this test's own folder.
    platform.dataFolder = data.path.string();
    PlayerDataManager::Instance().SetPlayerLevel(5, false);
    StartUp();
    ASSERT_TRUE(MVPlayfabAPI::Instance().IsClientLoggedIn());
    ServerDaysLater(0);  // the sign-ins count their days on the device's clock
    AnswerDialogWith({.newName = "Mira"});
  }

  /// The identity dialog, answered as the player would; counted.
  void AnswerDialogWith(IdentityChoice choice) {
    // The choice is copied at each opening, then given a password if it has none. The name gets no
    // default, so a choice of {} still lacks one and stands for a cancelled dialog. Tests that
    // expect a dialog after a restart set this answer again.
    GameServicesSdk::Instance().identityDialog = [this, choice](auto choose) {
      ++dialogs;
      IdentityChoice typed = choice;
      if (typed.password.empty()) typed.password = "whiskers-at-noon";
      choose(typed, [](std::string_view) {});
    };
  }
  // Settles after the sign-in as well, so that the achievements it loads are there when the caller
  // goes on.
  void SignIn() {
    AchievementManager::Authenticate();
    TickUntil([] { return AchievementManager::IsAuthenticated(); }, "the sign-in");
    Settle();
  }
  // Gives the same component at each call, so the canvas and host set by ShowOnACanvas are still
  // there at the tap.
  GooglePlayAuth& Auth() { return Scene().GetOrAdd<GooglePlayAuth>(); }
  void TapTheButton() {
    Auth().ButtonClicked();
    // The link starts kLinkDelay after the tap, so time has to pass before settling can finish its
    // requests. The 0.2 s is a margin.
    RunInRealTime(SocialAuth::kLinkDelay + 0.2f);
    Settle();
  }
  // Matches the end of the URL and counts requests as they leave the game, including those
  // withheld or answered with a failure.
  int Sent(std::string_view path) {
    return static_cast<int>(std::ranges::count_if(
        network->sent, [path](const HttpRequest& r) { return r.url.ends_with(path); }));
  }
  // Asks the server itself, so it can disagree with the device's isGpLinked flag.
  bool ServerSaysLinked() { return ServerCall("/v1/account-info").at("androidGameServicesLinked"); }
  std::vector<std::string> Unlocked() {
    std::vector<std::string> ids;
    // The callback fills the local list later, so settling has to come before the return. A failed
    // read has no value to take and would not pass for an empty list.
    GameServicesSdk::Instance().LoadAchievements([&](auto states) {
      for (const auto& [id, done] : states.value()) {
        if (done) ids.push_back(id);
      }
    });
    Settle();
    return ids;
  }

  /// Moves the server's clock on from the device's, past what a sign-in lasts unused.
  void ServerDaysLater(int days) {
    // Counts from the device's clock, not from the server's last setting: 61 and then 111 moves
    // the server 50 days on. The factor is 64-bit because 61 days are 5,270,400,000 ms, more than
    // a 32-bit int holds.
    ServerCall("/v1/test/clock", {{"time", api::IsoUtc(platform.clock->UnixMilliseconds() +
                                                       days * std::int64_t{24 * 3600 * 1000})}});
  }
  static std::string KeptSignIn() { return ReadSecret(GameServicesSdk::kKeptSignInSecret); }

  /// Another copy of the game, on an account of its own, links the identity that this copy's
  /// sign-in gives. Returns that account's session ticket.
  std::string AnotherAccountHoldsTheIdentity() {
    // The code has to come from this copy's sign-in, because it carries the identity that the
    // other account is to hold.
    SignIn();
    std::optional<std::string> code;
    GameServicesSdk::Instance().RequestServerAuthCode(Scene(), [&](auto c) { code = c; });
    Settle();
    EXPECT_TRUE(code);
    const std::string ticket =
        ServerCall("/v1/login/custom-id", {{"customId", "another-copy"}, {"createAccount", true}})
            .at("sessionTicket");
    // A missing code goes out as an empty text, so the call fails with the server's answer instead
    // of reading an empty optional.
    AsAnotherCopy(ticket, api::kLinkGameServices.path, {{"serverAuthCode", code.value_or("")}});
    return ticket;
  }
  /// A call of that other copy, on its own network, as the account of `ticket`.
  api::Json AsAnotherCopy(const std::string& ticket, std::string_view path, const api::Json& body) {
    // A separate network keeps these calls out of the request counts and away from any withheld or
    // busy path. Ticking the game does not drive it, hence the sleep.
    const std::unique_ptr<Network> elsewhere = MakeDeviceNetwork();
    const std::shared_ptr<HttpCall> call =
        elsewhere->Send({.method = "POST",
                         .url = server.Url() + std::string(path),
                         .body = body.dump(),
                         .headers = {{"Authorization", "Bearer " + ticket}}});
    while (!call->IsDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(call->Response().IsSuccess()) << call->Response().body;
    // Parsing without exceptions: a body that is not JSON gives a discarded value instead of a
    // throw.
    return api::Json::parse(call->Response().body, nullptr, false);
  }
  /// The settings' canvas with the popups the link may open; the component shows there.
  PopupHost& ShowOnACanvas() {
    // The popups are registered before any tap, since the link opens them through the host by
    // their type.
    Node& canvas = AddCanvas(Scene(), "Canvas").GetNode();
    Node& layer = AddStretch(canvas, "Popups").GetNode();
    PopupHost& host = PopupHost::Of(layer);
    host.SetLayer(layer);
    AccountSelectPopup::Register(host);
    SocialLinkResult::Register(host);
    Auth().canvas = canvas;
    Auth().host = host;
    return host;
  }

  TempFolder data;
  int dialogs = 0;
};

TEST_F(GameServices, TheFirstSignInAsksAndEveryLaterOneIsSilent) {
  SignIn();
  EXPECT_EQ(dialogs, 1);
  // The restart forgets that the player is signed in but leaves the kept sign-in, which the second
  // SignIn uses without a dialog.
  Restart();
  EXPECT_FALSE(AchievementManager::IsAuthenticated());
  SignIn();
  EXPECT_EQ(dialogs, 1) << "the choice is remembered";
  std::optional<std::string> first, second;
  GameServicesSdk::Instance().RequestServerAuthCode(Scene(), [&](auto code) { first = code; });
  GameServicesSdk::Instance().RequestServerAuthCode(Scene(), [&](auto code) { second = code; });
  Settle();
  // Checked before the two codes are dereferenced; the callbacks may not have delivered any.
  ASSERT_TRUE(first && second);
  EXPECT_NE(*first, *second) << "each use has a fresh code";
}

TEST_F(GameServices, ALapsedKeptSignInAsksAgainAtTheLoginAndTheGamesSessionStands) {
  TapTheButton();
  ASSERT_TRUE(PlayerDataManager::Instance().isGpLinked);
  const std::string lapsed = KeptSignIn();
  // The link itself has reported once by now, so the count after the restart is compared with this
  // and not with zero.
  const int reports = Sent(api::kGameServicesUnlock.path);

  Restart();
  AnswerDialogWith({.newName = "Mira"});
  ServerDaysLater(61);
  // Counted before the start-up: one more login is the normal one, and a second would mean that
  // the lapsed sign-in had cost the game its session.
  const int logins = Sent("/v1/login/custom-id");
  StartUp();
  Settle();
  EXPECT_EQ(dialogs, 2) << "the server refused the kept sign-in, so the player is asked";
  EXPECT_TRUE(AchievementManager::IsAuthenticated());
  EXPECT_NE(KeptSignIn(), lapsed) << "the new sign-in is kept in its place";
  EXPECT_EQ(Sent(api::kGameServicesUnlock.path), reports + 1)
      << "the link's achievement goes with the new sign-in";
  EXPECT_TRUE(BackendClient::Instance().IsSignedIn());
  EXPECT_EQ(Sent("/v1/login/custom-id"), logins + 1) << "the game's own session was not lost";

  // The server goes from day 61 to 111 and then 161. Each gap is 50 days, but the last check comes
  // 100 days after the dialog, longer than the 61 that lapsed above. It passes because each use
  // renews the sign-in.
  for (const int days : {61 + 50, 61 + 100}) {
    Restart();
    AnswerDialogWith({.newName = "Mira"});
    ServerDaysLater(days);
    StartUp();
    Settle();
    EXPECT_TRUE(AchievementManager::IsAuthenticated()) << days;
    EXPECT_EQ(dialogs, 2) << "a sign-in in use lasts, " << days << " days on";
  }
}

TEST_F(GameServices, AKeptSignInThatTheServerCannotConfirmStaysKeptForTheNextTry) {
  SignIn();
  const std::string kept = KeptSignIn();
  Restart();
  AnswerDialogWith({.newName = "Mira"});
  network->busyPath = std::string(api::kGameServicesAchievements.path);
  // One busy answer fails the first attempt and lets the SignIn at the end of the test through.
  network->busyAnswers = 1;
  std::optional<bool> signedIn;
  AchievementManager::Authenticate();
  // Asked while the first attempt is under way. With a single busy answer to go round, an attempt
  // of its own could succeed, so the expected false means that both share one outcome.
  GameServicesSdk::Instance().Authenticate([&](bool done) { signedIn = done; });
  TickUntil([&] { return signedIn.has_value(); }, "the sign-in's answer");
  EXPECT_FALSE(*signedIn);
  EXPECT_FALSE(AchievementManager::IsAuthenticated());
  EXPECT_EQ(dialogs, 1) << "a server that could not answer says nothing of the sign-in";
  // Erasing the sign-in on a busy answer would force a needless dialog later; it goes when the
  // server says that it has lapsed.
  EXPECT_EQ(KeptSignIn(), kept);
  SignIn();
  EXPECT_EQ(dialogs, 1);
}

TEST_F(GameServices, ALapsedSignInAnsweredToAnyCallSignsOutAndTheNextSignInAsks) {
  const struct Case {
    const char* call;
    std::function<void()> make;
  } cases[] = {
      {"the unlock",
       [] { AchievementManager::UnlockAchievement(GPGSCount::achievement_youre_new); }},
      {"the achievements' read", [] { GameServicesSdk::Instance().LoadAchievements([](auto) {}); }},
      {"the auth code",
       [] { GameServicesSdk::Instance().RequestServerAuthCode(Scene(), [](auto) {}); }},
  };
  // Grows through the cases, as the clock is set from the device's time: 61, 122, 183. Each case
  // signs in at the current server time, so another 61 days always pass unused.
  int days = 0;
  for (const Case& c : cases) {
    SignIn();
    ASSERT_FALSE(KeptSignIn().empty()) << c.call;
    const int asked = dialogs;
    const int logins = Sent("/v1/login/custom-id");
    days += 61;
    ServerDaysLater(days);
    // The game still believes it is signed in at this point and learns otherwise from the answer
    // to this one call.
    c.make();
    Settle();
    EXPECT_FALSE(AchievementManager::IsAuthenticated()) << c.call;
    EXPECT_TRUE(KeptSignIn().empty()) << c.call;
    EXPECT_EQ(Sent("/v1/login/custom-id"), logins) << c.call << " ended the game's own session";
    SignIn();
    EXPECT_EQ(dialogs, asked + 1) << c.call;
    // Achievements on record as unlocked are not reported again, so clearing them and signing out
    // lets the next case start afresh.
    AchievementManager::MyAchievements().clear();
    GameServicesSdk::Instance().SignOut();
  }
}

TEST_F(GameServices, ALinkSetsBothFlagsAndUnlocksTheWelcomeOnceAndARestartKeepsIt) {
  // Cleared first, so that finding it true below is the link's doing.
  PlayerDataManager::Instance().isGcLinked = false;
  TapTheButton();
  EXPECT_TRUE(PlayerDataManager::Instance().isGpLinked);
  EXPECT_TRUE(PlayerDataManager::Instance().isGcLinked);
  EXPECT_TRUE(ServerSaysLinked());
  EXPECT_EQ(Unlocked(), std::vector<std::string>{"achievement_welcome_to_mist_vale"});
  const int reports = Sent(api::kGameServicesUnlock.path);
  EXPECT_EQ(reports, 1);
  // Unlocked already in this run, so it is answered from the device's record and no request goes
  // out.
  AchievementManager::UnlockAchievement(GPGSCount::achievement_welcome_to_mist_vale);
  Settle();
  EXPECT_EQ(Sent(api::kGameServicesUnlock.path), reports) << "once per run";

  Restart();
  // Cleared by hand, so that just the login's reading of the server's link can set it again.
  PlayerDataManager::Instance().isGpLinked = false;
  StartUp();
  Settle();
  EXPECT_TRUE(PlayerDataManager::Instance().isGpLinked) << "the login reads the link";
  EXPECT_TRUE(AchievementManager::IsAuthenticated()) << "and signs in to the services, silently";
  EXPECT_EQ(dialogs, 1);
  EXPECT_EQ(Sent(api::kGameServicesUnlock.path), reports + 1)
      << "the login reports the link's achievement again";
}

TEST_F(GameServices, ATapWhileLinkedUnlinksAndClearsTheAndroidFlag) {
  TapTheButton();
  ASSERT_TRUE(PlayerDataManager::Instance().isGpLinked);
  TapTheButton();
  EXPECT_FALSE(PlayerDataManager::Instance().isGpLinked);
  EXPECT_FALSE(ServerSaysLinked());
  TapTheButton();
  EXPECT_TRUE(PlayerDataManager::Instance().isGpLinked) << "a tap links again";
}

TEST_F(GameServices, AnIdentityThatAnotherAccountHoldsOffersTheChoiceAndStayingTakesItOver) {
  const std::string other = AnotherAccountHoldsTheIdentity();
  const std::string own = ServerCall("/v1/account-info").at("playerId");
  PopupHost& host = ShowOnACanvas();
  // The link meets the other account's claim, so it ends in a pending conflict with neither side
  // changed; the flag and the player id are checked in that state.
  TapTheButton();
  TickUntil([&] { return host.IsShown(PopupType::AccountSelectPopup); }, "the account choice");
  EXPECT_EQ(MVPlayfabAPI::Instance().PendingConflict(), MVPlayfabAPI::SocialConnectionType::Gp);
  EXPECT_FALSE(PlayerDataManager::Instance().isGpLinked);
  EXPECT_EQ(ServerCall("/v1/account-info").at("playerId"), own);

  // True stands for staying on this device's account. The pending conflict lasts until the link
  // that follows has ended.
  Scene().Find("AccountSelectPopup")->Require<AccountSelectPopup>().SelectAccount(true);
  TickUntil([] { return !MVPlayfabAPI::Instance().PendingConflict(); }, "the choice's end");
  Settle();
  EXPECT_TRUE(PlayerDataManager::Instance().isGpLinked);
  EXPECT_TRUE(ServerSaysLinked());
  // Asked with the other account's ticket, since this account's data cannot show that the other
  // one lost the identity.
  EXPECT_FALSE(
      AsAnotherCopy(other, "/v1/account-info", api::Json::object()).at("androidGameServicesLinked"))
      << "staying takes the identity over from the other account";
  EXPECT_EQ(ServerCall("/v1/account-info").at("playerId"), own);
  EXPECT_FALSE(SocialLinkResult::IsOpen(host)) << "no failure to tell";
}

TEST_F(GameServices, StayingWithoutAFreshAuthCodeEndsAsThisDeviceWithTheFailurePanel) {
  AnotherAccountHoldsTheIdentity();
  const std::string own = ServerCall("/v1/account-info").at("playerId");
  PopupHost& host = ShowOnACanvas();
  Node& canvas = *Auth().canvas;
  TapTheButton();
  TickUntil([&] { return host.IsShown(PopupType::AccountSelectPopup); }, "the account choice");

  // The relink after staying finds no fresh code to link with.
  network->busyPath = api::kGameServicesAuthCode.path;
  // Set after the choice is shown, because the first link needs an auth code too. The single busy
  // answer then meets the request made for staying.
  network->busyAnswers = 1;
  Scene().Find("AccountSelectPopup")->Require<AccountSelectPopup>().SelectAccount(true);
  TickUntil([] { return !MVPlayfabAPI::Instance().PendingConflict(); }, "the choice's end");
  EXPECT_EQ(canvas.GetInChildren<LoadingPopup>(), nullptr) << "the loading popup stays";
  EXPECT_TRUE(SocialLinkResult::IsOpen(host));
  // Taking the errors also removes them from the log, as this one is expected.
  EXPECT_FALSE(errors.Take().empty()) << "the failure is logged as an error";
  Settle();
  EXPECT_EQ(ServerCall("/v1/account-info").at("playerId"), own);
  EXPECT_FALSE(PlayerDataManager::Instance().isGpLinked);
}

TEST_F(GameServices, AConflictWithoutAFreshCodeForTheOtherAccountEndsWithTheFailurePanel) {
  AnotherAccountHoldsTheIdentity();
  const std::string own = ServerCall("/v1/account-info").at("playerId");
  PopupHost& host = ShowOnACanvas();
  const Node& canvas = *Auth().canvas;
  // Holding the link back opens a gap between its request and its answer, in which the test can
  // make the next auth code fail.
  network->withheldPath = api::kLinkGameServices.path;
  Auth().ButtonClicked();
  RunInRealTime(SocialAuth::kLinkDelay);
  // The link goes once the auth code is back, which on a busy machine takes its time.
  TickUntil([&] { return Sent(api::kLinkGameServices.path) > 0; }, "the link's request");
  ASSERT_EQ(Sent(api::kLinkGameServices.path), 1);

  // The link meets the other account; the code that would reach it is not given.
  network->busyPath = api::kGameServicesAuthCode.path;
  network->busyAnswers = 1;
  network->withheldPath.clear();
  // Withholding ends before the link is let go, so that later requests to the same path are not
  // held as well.
  network->SendWithheld();
  Settle();
  EXPECT_EQ(canvas.GetInChildren<LoadingPopup>(), nullptr);
  EXPECT_TRUE(SocialLinkResult::IsOpen(host));
  // Without a code there is no way to reach the other account, so there is no choice to offer.
  EXPECT_FALSE(host.IsShown(PopupType::AccountSelectPopup));
  EXPECT_FALSE(errors.Take().empty());
  EXPECT_EQ(ServerCall("/v1/account-info").at("playerId"), own);
  EXPECT_FALSE(PlayerDataManager::Instance().isGpLinked);
}

TEST_F(GameServices, ASocialLinkUnlocksItsAchievementWhileSignedIn) {
  std::filesystem::create_directories(server.Storage() / "avatars");
  // The file has to be in the server's storage before the social login makes its account. Three
  // bytes that are no picture are enough.
  std::ofstream(server.Storage() / "avatars" / "avatar_0.png", std::ios::binary) << "cat";
  SignIn();
  SocialLogIn({.newName = "Rowan", .password = "whiskers-at-noon"});
  bool linked = false;
  MVPlayfabAPI::Instance().LinkFacebook(Scene(), [&] { linked = true; }, {});
  TickUntil([&] { return linked; }, "the social link");
  Settle();
  EXPECT_TRUE(PlayerDataManager::Instance().isFBLinked);
  const std::vector<std::string> unlocked = Unlocked();
  EXPECT_NE(std::ranges::find(unlocked, "achievement_youre_new"), unlocked.end());
}

TEST_F(GameServices, NothingIsReportedOrRecordedBeforeTheSignIn) {
  // If this early unlock were recorded on the device, the one after the sign-in would count as a
  // repeat and never be sent.
  AchievementManager::UnlockAchievement(GPGSCount::achievement_youre_new);
  Settle();
  EXPECT_EQ(Sent(api::kGameServicesUnlock.path), 0);
  EXPECT_TRUE(AchievementManager::MyAchievements().empty());
  SignIn();
  // Using at() also checks that the entry exists; a missing one throws instead of passing for
  // false.
  EXPECT_FALSE(AchievementManager::MyAchievements().at("achievement_youre_new"))
      << "loaded as not yet unlocked";
  AchievementManager::UnlockAchievement(GPGSCount::achievement_youre_new);
  Settle();
  EXPECT_EQ(Unlocked(), std::vector<std::string>{"achievement_youre_new"});
}

TEST_F(GameServices, ALinkWhoseMenuEndsOnItsWaySendsNothingMoreAndBreaksNothing) {
  const struct Case {
    const char* when;
    float endsAfter;
    std::string_view withheld;
  } cases[] = {
      {"during the wait before the link", SocialAuth::kLinkDelay / 2, ""},
      {"while the auth code is on its way", SocialAuth::kLinkDelay + 0.2f,
       api::kGameServicesAuthCode.path},
  };
  // Signed in beforehand, so each tap goes straight to the link's wait with no dialog in between.
  SignIn();
  for (const Case& c : cases) {
    // As the main menu's controller holds it, in a scene that the player leaves for a level.
    Node& menu = TheWorld().CreateScene("Menu");
    // Added to the menu's own scene, unlike Auth(), so that it is destroyed with it. The reference
    // must not be used after the unload.
    GooglePlayAuth& auth = menu.Add<GooglePlayAuth>();
    network->withheldPath = c.withheld;
    const int codes = Sent(api::kGameServicesAuthCode.path);
    auth.ButtonClicked();
    RunInRealTime(c.endsAfter);
    TheWorld().UnloadScene("Menu");
    Tick();
    // The withheld answer arrives when the component that asked is gone. In the first case nothing
    // is withheld and this has no work to do.
    network->SendWithheld();
    network->withheldPath.clear();
    // Waits a full link delay again, so that a timer which outlived the menu would have the time
    // to send its request.
    RunInRealTime(SocialAuth::kLinkDelay + 0.2f);
    Settle();
    // Leaving during the wait sends no code request, so the count stays. Leaving later finds one
    // already sent, and the link that would follow it must not go.
    EXPECT_EQ(Sent(api::kGameServicesAuthCode.path), codes + (c.withheld.empty() ? 0 : 1))
        << c.when;
    EXPECT_EQ(Sent(api::kLinkGameServices.path), 0) << c.when;
    EXPECT_FALSE(PlayerDataManager::Instance().isGpLinked) << c.when;
    EXPECT_FALSE(ServerSaysLinked()) << c.when;
  }
}

TEST_F(GameServices, TheServicesAnswerTheirCallersThoughEveryTweenIsKilledRightAfter) {
  const struct Case {
    const char* call;
    bool signedIn;
    std::function<void(bool& answered)> make;
  } cases[] = {
      {"a sign-in while signed in", true,
       [](bool& answered) {
         GameServicesSdk::Instance().Authenticate([&answered](bool) { answered = true; });
       }},
      {"an auth code while signed out", false,
       [](bool& answered) {
         GameServicesSdk::Instance().RequestServerAuthCode(Scene(),
                                                           [&answered](auto) { answered = true; });
       }},
      {"the achievements while signed out", false,
       [](bool& answered) {
         GameServicesSdk::Instance().LoadAchievements([&answered](auto) { answered = true; });
       }},
  };
  for (const Case& c : cases) {
    if (c.signedIn) {
      SignIn();
    } else {
      GameServicesSdk::Instance().SignOut();
    }
    bool answered = false;
    c.make(answered);
    // Killed before a single tick has run, so an answer that depended on a tween would be lost.
    // The two ticks below are all the time an answer gets.
    KillAllTweens();  // as leaving a level does
    Tick();
    Tick();
    EXPECT_TRUE(answered) << c.call;
  }
}

// Declared ahead because each needs the other: the struct's functions take the fixture, and the
// fixture takes the struct as its parameter.
class LinkFailures;

/// A link that fails, and when its loading popup closes, in seconds after the tap: a close "at
/// once" after the link's error comes before the earliest that a close 2 s later could.
struct LinkFailure {
  // Becomes part of the test's name, where googletest accepts letters, digits and underscores.
  const char* name;
  /// Before the tap.
  std::function<void(LinkFailures&)> arrange;
  /// The link's request is held back from the server; this runs once it has been sent.
  std::function<void(LinkFailures&)> onTheLinksWay;
  // Both bounds are inclusive and measured in game ticks at 60 a second.
  float closesFrom;
  float closesBy;
  bool loggedAsError;
};

// Found by googletest when it prints a parameter; without it a failure would show the struct's raw
// bytes.
void PrintTo(const LinkFailure& failure, std::ostream* out) { *out << failure.name; }

// The using lines make protected members public, because the functions in LinkFailure are not
// members and could not reach them otherwise.
class LinkFailures : public GameServices, public ::testing::WithParamInterface<LinkFailure> {
 public:
  using GameServices::AnotherAccountHoldsTheIdentity;
  using GameServices::AnswerDialogWith;
  using GameServices::network;
};

TEST_P(LinkFailures, CloseTheLoadingPopupInTimeAndLeaveTheLinkFlags) {
  const LinkFailure& failure = GetParam();
  if (failure.arrange) failure.arrange(*this);
  // A fatal failure inside a helper returns from that helper alone, so the test has to stop
  // itself.
  if (HasFatalFailure()) return;
  if (failure.onTheLinksWay) network->withheldPath = api::kLinkGameServices.path;
  // Counted after the arranging, which may have asked for a code of its own.
  const int codes = Sent(api::kGameServicesAuthCode.path);
  PopupHost& host = ShowOnACanvas();
  const Node& canvas = *Auth().canvas;
  PlayerDataManager& player = PlayerDataManager::Instance();
  player.isGpLinked = false;
  player.isGcLinked = false;

  Auth().ButtonClicked();
  ASSERT_NE(canvas.GetInChildren<LoadingPopup>(), nullptr);
  const auto start = std::chrono::steady_clock::now();
  int ticks = 0;
  bool heldBack = false;
  while (canvas.GetInChildren<LoadingPopup>() != nullptr) {
    ASSERT_LT(ticks, 8 * 60) << "the loading popup stays";
    // Holds tick n back until n/60 s have passed, so tick 120 does not run before 2 s. Popup
    // timers advance by ticks but the server answers in real time; ticking faster would close the
    // popup before an answer could come.
    while (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() <
           ticks / 60.0) {
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    Tick();
    ++ticks;
    // Counting the request as sent means that it is now held back. The flag makes the step run
    // once, though the count stays above zero in later ticks.
    if (failure.onTheLinksWay && !heldBack && Sent(api::kLinkGameServices.path) > 0) {
      heldBack = true;
      failure.onTheLinksWay(*this);
    }
  }
  // Time is taken from ticks, not from the clock, so a slow machine does not stretch it: 150 ticks
  // are 2.5 s however long they took.
  const float closed = static_cast<float>(ticks) / 60;
  EXPECT_GE(closed, failure.closesFrom);
  EXPECT_LE(closed, failure.closesBy);

  // A link still held back is failed now, and the wait outlasts the close delay, so a late answer
  // or timer would show up in the checks below.
  network->FailWithheld();
  network->withheldPath.clear();
  RunInRealTime(SocialAuth::kCloseDelay + 0.2f);
  EXPECT_FALSE(player.isGpLinked);
  EXPECT_FALSE(player.isGcLinked);
  EXPECT_EQ(canvas.GetInChildren<LoadingPopup>(), nullptr) << "no popup comes back";
  EXPECT_FALSE(host.IsShown(PopupType::AccountSelectPopup));
  EXPECT_EQ(Sent(api::kLoginWithGameServices.path), 0) << "the other account is not read";
  EXPECT_LE(Sent(api::kGameServicesAuthCode.path), codes + 1) << "no code asked after the link";
  EXPECT_EQ(!errors.Take().empty(), failure.loggedAsError);
}

// A popup closed after a delay is expected around kCloseDelay, one closed at once between
// kLinkDelay and just under kLinkDelay + kCloseDelay. An empty lambda still counts as a set
// function, unlike {}, so the last case has its link held back and left unanswered until the
// popup's lifetime ends.
INSTANTIATE_TEST_SUITE_P(
    GameServices, LinkFailures,
    ::testing::Values(LinkFailure{"ACancelledSignIn",
                                  [](LinkFailures& t) { t.AnswerDialogWith({}); },
                                  {},
                                  SocialAuth::kCloseDelay - 0.05f,
                                  SocialAuth::kCloseDelay + 0.5f,
                                  false},
                      LinkFailure{"AFailedSignIn",
                                  [](LinkFailures& t) {
                                    // The dialog is answered properly here and the server's
                                    // sign-in fails, so the popup closes as it does for a cancel.
                                    t.network->busyPath = api::kGameServicesSignIn.path;
                                    t.network->busyAnswers = 1;
                                  },
                                  {},
                                  SocialAuth::kCloseDelay - 0.05f,
                                  SocialAuth::kCloseDelay + 0.5f,
                                  false},
                      LinkFailure{"ALinkErrorOtherThanTheConflict",
                                  [](LinkFailures& t) {
                                    t.network->busyPath = api::kLinkGameServices.path;
                                    t.network->busyAnswers = 1;
                                  },
                                  {},
                                  SocialAuth::kLinkDelay,
                                  SocialAuth::kLinkDelay + SocialAuth::kCloseDelay - 0.1f,
                                  true},
                      LinkFailure{"TheConflictWhileTheBackendIsNotLoggedIn",
                                  [](LinkFailures& t) { t.AnotherAccountHoldsTheIdentity(); },
                                  [](LinkFailures& t) {
                                    // Signed out before the link is let go, so the conflict's
                                    // answer finds the backend without a login and no account
                                    // choice follows.
                                    BackendClient::Instance().SignOut();
                                    t.network->SendWithheld();
                                  },
                                  SocialAuth::kLinkDelay,
                                  SocialAuth::kLinkDelay + SocialAuth::kCloseDelay - 0.1f, true},
                      LinkFailure{"ALinkThatIsNeverAnswered",
                                  {},
                                  [](LinkFailures&) {},
                                  SocialAuth::kPopupLifetime - 0.05f,
                                  SocialAuth::kPopupLifetime + 0.3f,
                                  true}),
    [](const ::testing::TestParamInfo<LinkFailure>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mv
