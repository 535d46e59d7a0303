// The game's clients of its own account server, against a real server: the credential forms, the
// channel of commands, and the transaction log sent in batches.

#include <gtest/gtest.h>

#include <mutex>

#include "backend/account_server/mv_http_api.h"
#include "backend/account_server/mv_ws_api.h"
#include "backend/online_game.h"
#include "backend/social/social_network_sdk.h"
#include "backend/transaction_log/data_balance_manager.h"
#include "backend/transaction_log/log_records.h"
#include "engine/content/json.h"
#include "engine/core/log.h"
#include "engine/ui/builders.h"
#include "foundation/screens/popup_host.h"
#include "platform/secrets.h"
#include "server/storage/database.h"
#include "shell/popups/account_select_popup.h"
#include "shell/startup/account_server_login.h"

namespace mv {
namespace {

/// Answers every request with a body that is no record, as a captive portal might.
class GarbageNetwork : public Network {
 public:
  NetworkReachability Reachability() const override { return NetworkReachability::LocalArea; }
  // The call is finished before it is returned, so no waiting is involved. Its status is a plain
  // 200, so a client that looks only at the status would take the page for a reply; the error has
  // to come from reading the body.
  std::shared_ptr<HttpCall> Send(HttpRequest request) override {
    sent.push_back(std::move(request));
    auto call = std::make_shared<HttpCall>();
    call->Finish({.status = 200, .body = "<html>sign in to the hotel's network</html>"});
    return call;
  }
  std::vector<HttpRequest> sent;
};

// Records the notifications of the account server's client, so that tests can wait for one by
// ticking. A usual test runs RegisterDevice and then SignIn, in that order, because the sign-in
// uses the uid and token which the registration leaves in MVHTTPAPI.
class AccountServerClient : public OnlineGame {
 protected:
  AccountServerClient() {
    for (const NotificationType type :
         {NotificationType::SocketConnected, NotificationType::LoginSuccess,
          NotificationType::LoginError, NotificationType::ProfileSuccess,
          NotificationType::SyncSuccess, NotificationType::SyncError, NotificationType::AllLogsSent,
          NotificationType::SocialLinkSuccess, NotificationType::SocialLinkError}) {
      NotificationCenter::Instance().AddObserver(Scene(), type, [this](const Notification& n) {
        heard.push_back(n.type);
        // The data is copied out, so it can still be checked after the notification has been
        // delivered.
        if (n.type == NotificationType::ProfileSuccess) profile = n.Data<WSProfileData>();
        if (n.type == NotificationType::LoginError) loginError = n.Data<WSResponseData>().e;
        if (n.type == NotificationType::SyncSuccess) {
          const std::string log = Prefs().GetString(DataBalanceManager::kLogTypeHistory);
          // Records are joined with '&', so their number is the separators plus one: "a&b&c" has
          // two separators and three records. An empty log is handled apart, because the same sum
          // would make it one.
          leftAtEachSync.push_back(log.empty() ? 0 : std::ranges::count(log, '&') + 1);
        }
      });
    }
  }

  // True once the type has been heard at any time, so a test that repeats a step has to clear
  // `heard` or count instead.
  bool Heard(NotificationType type) const { return std::ranges::count(heard, type) > 0; }

  /// Pre-registers, finds the device new, and registers, as the start-up's path does.
  void RegisterDevice() {
    // Three forms in a row, each using the credentials left by the one before. The client does not
    // store them itself here: the callbacks write uid and token into it.
    MVHTTPAPI& client = MVHTTPAPI::Instance();
    bool done = false;
    std::string error;
    // One failure handler serves all three forms. Setting `done` ends whichever wait is running,
    // so the assertion after it prints the error text instead of running into a timeout.
    const auto fail = [&](const std::string& text) { error = text, done = true; };
    client.PreRegister(
        [&](const CredentialData& data) {
          client.uid = data.uid, client.token = data.token;
          tokensSeen.push_back(data.token);
        },
        fail);
    TickUntil([&] { return !client.token.empty() || done; }, "pre-registration");
    ASSERT_EQ(error, "");
    std::string status;
    client.CheckDevice([&](const CheckDeviceResponse& reply) { status = reply.status; }, fail);
    TickUntil([&] { return !status.empty() || done; }, "the device check");
    ASSERT_EQ(status, "new_device") << error;
    client.userName = "Guest 1767000000";
    client.Register(
        [&](const RegisterResponse& reply) {
          EXPECT_EQ(reply.error, "");
          client.uid = reply.data.uid, client.token = reply.data.token;
          // Registration issues a second token, so `tokensSeen` holds two after this helper: the
          // one from the pre-registration and this one.
          tokensSeen.push_back(reply.data.token);
          done = true;
        },
        fail, /*resetTry=*/true);
    TickUntil([&] { return done; }, "the registration");
    ASSERT_EQ(error, "");
  }

  void SignIn() {
    MVWSAPI& channel = MVWSAPI::Instance();
    // The socket has to be open before Login sends its command, hence the wait between the two.
    channel.ConnectToSocket();
    TickUntil([&] { return Heard(NotificationType::SocketConnected); }, "the socket to open");
    channel.Login();
    // A refusal ends the wait as well, and the assertion then prints its reason.
    TickUntil([&] { return Heard(NotificationType::LoginSuccess) || !loginError.empty(); },
              "the sign-in");
    ASSERT_TRUE(Heard(NotificationType::LoginSuccess)) << loginError;
  }

  std::int64_t RecordsOnServer() {
    std::int64_t count = 0;
    // Counts straight from the server's database, so the result does not depend on what the client
    // believes it has sent.
    server::Database::Open(server.Database().string())->Read([&](server::Transaction& tx) {
      count = tx.One("SELECT COUNT(*) FROM account_logs")->Int(0);
    });
    return count;
  }

  std::vector<NotificationType> heard;
  std::vector<std::string> tokensSeen;
  std::optional<WSProfileData> profile;
  std::string loginError;
  std::vector<std::int64_t> leftAtEachSync;
};

TEST_F(AccountServerClient, RegistersSignsInAndKeepsTheProfileOnTheServer) {
  RegisterDevice();
  SignIn();
  EXPECT_GT(MVHTTPAPI::Instance().uid.size(), 0u);

  PlayerDataManager::Instance().SetPlayerLevel(17, false);
  // The update and the query go out one after the other without a wait, so the profile that comes
  // back shows level 17 only if the server handles them in that order.
  MVWSAPI::Instance().UpdateProfile();
  MVWSAPI::Instance().GetProfile();
  TickUntil([&] { return profile.has_value(); }, "the profile");
  EXPECT_EQ(profile->uid, MVHTTPAPI::Instance().uid);
  EXPECT_EQ(profile->nickname, "Guest 1767000000");
  EXPECT_EQ(profile->level, 17);
  EXPECT_EQ(profile->gem, PlayerDataManager::Instance().GetGemCount());
}

TEST_F(AccountServerClient, SendsFortyFiveRecordsAsThirtyAndThenFifteen) {
  RegisterDevice();
  SignIn();
  std::string log;
  for (int i = 0; i < 45; ++i) {
    if (i) log += '&';
    log += R"({"cmdName":"buy_life","level":)" + std::to_string(i) + R"(,"cost":90})";
  }
  Prefs().SetString(DataBalanceManager::kLogTypeHistory, log);

  MVWSAPI::Instance().SyncLogs();
  // Syncing has to be reported as soon as SyncLogs returns, before any reply can have arrived.
  EXPECT_TRUE(MVWSAPI::Instance().IsSyncing());
  TickUntil([&] { return Heard(NotificationType::AllLogsSent); }, "the whole log to be sent");

  // Each acknowledgement has trimmed the log before its notification is heard.
  EXPECT_EQ(leftAtEachSync, (std::vector<std::int64_t>{15, 0}));
  // The key itself has to go, not just its value.
  EXPECT_FALSE(Prefs().HasKey(DataBalanceManager::kLogTypeHistory));
  EXPECT_EQ(RecordsOnServer(), 45);
}

TEST_F(AccountServerClient, ARecordWrittenWhileOnlineIsSentAtOnce) {
  RegisterDevice();
  SignIn();
  // Nothing here calls SyncLogs: writing the record has to start the sending by itself while the
  // channel is signed in.
  DataBalanceManager().CreateBuyLifeDataLog(90, 5, 3, 0.0f);
  TickUntil([&] { return Heard(NotificationType::AllLogsSent); }, "the record to be sent");
  EXPECT_EQ(RecordsOnServer(), 1);
}

TEST_F(AccountServerClient, ARecordThatPushesTheOldestOutDuringASyncLosesNoneUnsent) {
  RegisterDevice();
  SignIn();
  // A log one record short of its cap, as after a long time offline.
  std::string log;
  // Each record takes 651 characters plus the digits of its level, so 400 of them with 399
  // separators make 261,889, just under the cap of 262,144.
  for (int i = 0; i < 400; ++i) {
    if (i) log += '&';
    log += R"({"cmdName":"buy_life","level":)" + std::to_string(i) + R"(,"cost":90,"note":")" +
           std::string(600, 'x') + "\"}";
  }
  constexpr std::size_t kCap = 256 << 10;
  // The subtraction below is unsigned and would wrap around for a log longer than the cap less
  // eight.
  ASSERT_LT(log.size(), kCap);
  // Adds 247 letters to the last record's note, in front of its closing quote and brace. The log
  // stays valid and ends up at 262,136 characters, eight below the cap, so no further record fits
  // without dropping one.
  log.insert(log.size() - 2, kCap - 8 - log.size(), 'x');
  Prefs().SetString(DataBalanceManager::kLogTypeHistory, log);

  MVWSAPI::Instance().SyncLogs();
  ASSERT_TRUE(MVWSAPI::Instance().IsSyncing());
  // Written while the first batch is on its way: the oldest record, sent already, makes room.
  DataBalanceManager().CreateBuyLifeDataLog(90, 5, 3, 0.0f);
  TickUntil([&] { return Heard(NotificationType::AllLogsSent); }, "the whole log to be sent");
  // All 400 and the new one. If the acknowledgement cut a full batch of 30 from the front although
  // the oldest record had already been dropped, a record not yet sent would go with them and the
  // count would be 400.
  EXPECT_EQ(RecordsOnServer(), 401);
}

TEST_F(AccountServerClient, ARejectedSignInNamesItsReason) {
  RegisterDevice();
  // Changed after the registration, so the uid is still one the server knows and only the token is
  // wrong.
  MVHTTPAPI::Instance().token += "x";
  MVWSAPI::Instance().ConnectToSocket();
  TickUntil([&] { return Heard(NotificationType::SocketConnected); }, "the socket to open");
  MVWSAPI::Instance().Login();
  TickUntil([&] { return !loginError.empty(); }, "the refusal");
  EXPECT_EQ(loginError, "bad_credentials");
}

TEST_F(AccountServerClient, EachRequestIsSentOnceUntilTheTriesAreReset) {
  MVHTTPAPI& client = MVHTTPAPI::Instance();
  std::vector<std::string> errors;
  int answers = 0;
  const auto fail = [&](const std::string& text) { errors.push_back(text); };
  client.PreRegister([&](const CredentialData&) { ++answers; }, fail);
  // Sent while the first request is still open. It is refused within the call, as the error is
  // checked before a single frame runs, and it must not disturb the first request, whose answer
  // still arrives.
  client.PreRegister([&](const CredentialData&) { ++answers; }, fail);
  EXPECT_EQ(errors, std::vector<std::string>{"no_connection_at_first_install"});
  TickUntil([&] { return answers == 1; }, "the first pre-registration");

  client.ResetTry();
  client.PreRegister([&](const CredentialData&) { ++answers; }, fail);
  TickUntil([&] { return answers == 2; }, "the pre-registration after the reset");
  // Still the one error from before: after the reset the request goes out again without a
  // complaint.
  EXPECT_EQ(errors.size(), 1u);
}

TEST(AccountServerCipher, EnciphersTheTokensFirstSixteenCharacters) {
  const std::string_view key = "MistvaleTokenKey";
  const auto sixteen = MVHTTPAPI::AesEncryptToken("0123456789abcdef", key);
  ASSERT_TRUE(sixteen);
  const std::string text = MVHTTPAPI::JoinBytes(*sixteen);
  // Sixteen characters fill exactly one AES block, and its sixteen bytes joined with commas have
  // fifteen separators. Padding or a second block would raise the count.
  EXPECT_EQ(std::ranges::count(text, ','), 15) << text;
  EXPECT_EQ(text.find(' '), std::string::npos);
  // A known block: AES-128 of these sixteen letters under this key.
  EXPECT_EQ(MVHTTPAPI::AesEncryptToken("0123456789abcdefWXYZ", key), sixteen);
  // A token shorter than sixteen characters gives no result instead of being padded, so callers
  // have to handle the empty optional.
  EXPECT_FALSE(MVHTTPAPI::AesEncryptToken("short", key));
  // Only the case of the last letter differs, which shows that the sixteenth character still
  // counts.
  EXPECT_NE(MVHTTPAPI::AesEncryptToken("0123456789abcdeF", key), sixteen);
}

class AccountServerBehindAPortal : public GameTest {
 protected:
  AccountServerBehindAPortal() {
    auto network = std::make_unique<GarbageNetwork>();
    // The raw pointer is taken before ownership moves to the platform, and it stays valid for as
    // long as the platform keeps this network.
    seen = network.get();
    platform.network = std::move(network);
  }
  GarbageNetwork* seen = nullptr;
};

TEST_F(AccountServerBehindAPortal, FailuresThatCannotBeSentOrReadReachTheErrorCallback) {
  MVHTTPAPI& client = MVHTTPAPI::Instance();
  std::vector<std::string> errors;
  const auto fail = [&](const std::string& text) { errors.push_back(text); };

  client.uid = "u1";
  // Too short to be enciphered, so both forms have to fail before anything is sent. The empty
  // `sent` list below confirms it.
  client.token = "short";
  client.CheckDevice([](const CheckDeviceResponse&) { ADD_FAILURE() << "no reply was read"; },
                     fail);
  client.Register([](const RegisterResponse&) { ADD_FAILURE() << "no reply was read"; }, fail,
                  true);
  RunFor(0.2f);
  EXPECT_EQ(errors.size(), 2u);
  EXPECT_TRUE(seen->sent.empty()) << "a token that cannot be enciphered was sent";

  errors.clear();
  client.PreRegister([](const CredentialData&) { ADD_FAILURE() << "no reply was read"; }, fail);
  RunFor(0.2f);
  // Compared as a whole list, so the error has to arrive exactly once. One request was sent, and
  // its reply of status 200 could not be read as a record.
  EXPECT_EQ(errors, std::vector<std::string>{"unreadable reply"});
  EXPECT_EQ(seen->sent.size(), 1u);
}

TEST_F(AccountServerClient, TheVerboseLogHidesTheTokens) {
  // The listener may be called from threads other than the test's, so each access to `lines` takes
  // the lock. Both are declared before the listener and so outlive it.
  std::mutex mutex;
  std::string lines;
  const LogListener listener([&](LogLevel, std::string_view line) {
    const std::lock_guard lock(mutex);
    lines.append(line).append("\n");
  });
  MVHTTPAPI::Instance()._verbose = true;
  RegisterDevice();
  // Taken only after the registration. Holding it earlier would block the listener as soon as
  // anything was logged.
  const std::lock_guard lock(mutex);
  // Shows that the verbose log was really on. Otherwise the checks for what is absent would also
  // pass on an empty log.
  EXPECT_NE(lines.find("HTTP INCOMING SUCCESS [register] -> "), std::string::npos) << lines;
  ASSERT_EQ(tokensSeen.size(), 2u);
  for (const std::string& token : tokensSeen) {
    EXPECT_EQ(lines.find(token), std::string::npos) << lines;
  }
  EXPECT_EQ(lines.find("enc_token"), std::string::npos) << lines;
}

TEST_F(AccountServerClient, ASocialTokenIsNotSentToAnAccountServerElsewhere) {
  // Any address other than the game server's will do. The social token was issued by the game
  // server, so the client has to refuse both calls itself.
  platform.settings.accountServerUrl = "http://127.0.0.1:9";
  std::string credentialsRefusal;
  NotificationCenter::Instance().AddObserver(
      Scene(), NotificationType::SocialAccountCredentialsError,
      [&](const Notification& n) { credentialsRefusal = n.Data<WSResponseData>().e; });
  MVWSAPI& channel = MVWSAPI::Instance();
  channel.LinkSocialAccount("fb", "social-1", "a-token-of-the-game-server");
  channel.GetSocialAccountCredentials("fb", "social-1", "a-token-of-the-game-server", "uid-1");
  // No socket was opened, and a single frame is enough for both refusals to be heard.
  Tick();
  EXPECT_TRUE(Heard(NotificationType::SocialLinkError));
  EXPECT_EQ(credentialsRefusal, "social_token_elsewhere");
}

TEST_F(AccountServerClient, TheStartUpsPathRegistersSendsTheLogAndKeepsTheTokenASecret) {
  std::string log;
  for (int i = 0; i < 45; ++i) log += std::string(i ? "&" : "") + R"({"cmdName":"buy_life"})";
  Prefs().SetString(DataBalanceManager::kLogTypeHistory, log);
  PlayerDataManager& player = PlayerDataManager::Instance();
  // Values the server cannot know yet. The checks further down find them in its profile and
  // unchanged on this device, so data flows from the game to the server at the first sign-in.
  player.SetPlayerId("backend-player");
  player.SetPlayerLevel(23, false);
  const int gems = player.GetGemCount();

  AccountServerLogin& path = AccountServerLogin::Instance();
  path.TryPreRegisteringOrLogin();
  TickUntil([&] { return !path.Outcome().empty(); }, "the path to end");
  EXPECT_EQ(path.Outcome(), "go_on");
  EXPECT_TRUE(Heard(NotificationType::AllLogsSent));
  EXPECT_EQ(RecordsOnServer(), 45);
  EXPECT_FALSE(Prefs().HasKey(DataBalanceManager::kLogTypeHistory));

  const std::string token = ReadSecret(AccountServerLogin::kTokenSecret);
  EXPECT_GE(token.size(), 16u);
  // The token in use and the stored secret have to be the same, or the next start would sign in
  // with a token the server does not accept.
  EXPECT_EQ(MVHTTPAPI::Instance().token, token);
  EXPECT_EQ(path.Profile().uid, Prefs().GetString(AccountServerLogin::kUserIdKey));
  EXPECT_FALSE(Prefs().HasKey("user_token"));
  // The server learns the backend's record, and leaves it as it stands.
  EXPECT_EQ(path.Profile().level, 23);
  EXPECT_EQ(path.Profile().gem, gems);
  EXPECT_EQ(player.GetPlayerId(), "backend-player");
  EXPECT_EQ(player.GetPlayerLevel(false), 23);
  // Goes through every stored preference and not just the known keys, so a token kept under a new
  // name or inside a longer value is found too.
  for (const auto& [key, value] : Prefs().All()) {
    EXPECT_EQ(Prefs().GetString(key).find(token), std::string::npos) << key;
  }

  // The next start signs in with what it kept, without a form.
  const std::size_t formsBefore = std::ranges::count_if(
      network->sent, [](const HttpRequest& r) { return r.url.find("/account/") != r.url.npos; });
  MVWSAPI::Instance().CloseWS(true);
  // Cleared because the first sign-in already left a ProfileSuccess, which would end the wait
  // below at once.
  heard.clear();
  path.TryPreRegisteringOrLogin();
  TickUntil([&] { return Heard(NotificationType::ProfileSuccess); }, "the second sign-in");
  // Counts the requests to the account forms again. An unchanged number shows that the second
  // start used the stored credentials and did not register once more.
  EXPECT_EQ(std::ranges::count_if(
                network->sent,
                [](const HttpRequest& r) { return r.url.find("/account/") != r.url.npos; }),
            formsBefore);
  EXPECT_EQ(path.Profile().uid, Prefs().GetString(AccountServerLogin::kUserIdKey));
}

}  // namespace
}  // namespace mv

namespace mv {
namespace {

TEST_F(AccountServerClient, TheStartUpsPathLinksTheSocialNetworkAndMovesToTheAccountThatHoldsIt) {
  AccountServerLogin& path = AccountServerLogin::Instance();
  const auto signIn = [&](const char* what) {
    path.TryPreRegisteringOrLogin();
    TickUntil([&] { return !path.Outcome().empty(); }, what);
    ASSERT_EQ(path.Outcome(), "go_on");
  };
  const auto linkCount = [&] {
    // Counted, because the test links twice and the first success would satisfy a plain check for
    // the second.
    return std::ranges::count(heard, NotificationType::SocialLinkSuccess);
  };
  signIn("the first account's sign-in");
  const std::string holder = path.Profile().uid;
  const std::string holderToken = ReadSecret(AccountServerLogin::kTokenSecret);

  SocialNetworkSdk& network = SocialNetworkSdk::Instance();
  // Creates a new identity instead of picking an existing one, so no account can hold it before
  // the first link.
  network.identityDialog = [](auto choose) {
    choose({.newName = "Mira Vale", .password = "whiskers-at-noon"}, [](std::string_view) {});
  };
  bool loggedIn = false;
  network.LogInWithReadPermissions({"public_profile"}, [&](bool ok) { loggedIn = ok; });
  TickUntil([&] { return loggedIn; }, "the social login");

  path.LinkSocialNetwork();
  TickUntil([&] { return linkCount() == 1; }, "the link");
  ASSERT_EQ(path.Profile().social_logins.size(), 1u);
  EXPECT_EQ(path.Profile().social_logins[0].pid, network.UserId());

  // Linked already: the account gives its link up and takes it anew.
  path.LinkSocialNetwork();
  TickUntil([&] { return linkCount() == 2; }, "the link taken anew");
  // Still one entry: the renewed link replaces the old one instead of standing beside it.
  EXPECT_EQ(path.Profile().social_logins.size(), 1u);

  // Another account of this device finds the identity held, and the player picks the holder in
  // the choice of the two accounts.
  Node& canvas = AddCanvas(Scene(), "Canvas").GetNode();
  PopupHost& host = PopupHost::Of(canvas);
  host.SetLayer(canvas);
  AccountSelectPopup::Register(host);
  // Has to be set before the link that finds the identity held, since the choice of accounts is
  // shown on this host.
  path.popups = host;
  // Drops the stored credentials and signs in as a new account of the same device. The check that
  // its uid differs from the holder's proves that this really happened.
  path.ResetCredentials();
  TickUntil([&] { return !path.Outcome().empty(); }, "the second account's sign-in");
  ASSERT_NE(path.Profile().uid, holder);
  // Compared with the number from before, so an error heard earlier cannot end the wait.
  const auto errorsBefore = std::ranges::count(heard, NotificationType::SocialLinkError);
  path.LinkSocialNetwork();
  TickUntil(
      [&] { return std::ranges::count(heard, NotificationType::SocialLinkError) > errorsBefore; },
      "the identity found held");
  ASSERT_TRUE(host.IsShown(PopupType::AccountSelectPopup)) << "the choice of the two accounts";
  Scene().Find("AccountSelectPopup")->Require<AccountSelectPopup>().SelectAccount(false);
  // Both conditions are needed: the uid shows that the profile is the holder's, and the outcome
  // shows that the path has finished storing what is checked next.
  TickUntil([&] { return path.Profile().uid == holder && !path.Outcome().empty(); },
            "the move to the holder");
  EXPECT_EQ(Prefs().GetString(AccountServerLogin::kUserIdKey), holder);
  const std::string token = ReadSecret(AccountServerLogin::kTokenSecret);
  EXPECT_GE(token.size(), 16u);
  // The move issues a new token for the holder instead of bringing the old one back, so the
  // secret, the preferences and the client all have to be updated.
  EXPECT_NE(token, holderToken);
  EXPECT_EQ(MVHTTPAPI::Instance().token, token);
  EXPECT_EQ(path.Profile().social_logins.size(), 1u);
}

}  // namespace
}  // namespace mv

namespace mv {
namespace {

TEST_F(AccountServerClient, AnUnreadableReplyIsDroppedWithoutItsTokenInTheLog) {
  std::mutex mutex;
  std::string lines;
  const LogListener listener([&](LogLevel, std::string_view line) {
    const std::lock_guard lock(mutex);
    lines.append(line).append("\n");
  });
  int credentials = 0;
  NotificationCenter::Instance().AddObserver(
      Scene(), NotificationType::SocialAccountCredentialsSuccess, [&](auto&) { ++credentials; });
  // Cut short inside the token, as a reply lost half-way would be.
  MVWSAPI::Instance().ParseMessage(
      R"({"n":"get_social_account_credentials","d":"%7B%22uid%22%3A%22u1%22%2C%22token%22%3A%22)"
      R"(Q7fK2mZp9LxW4vRt","e":"","r":"get_social_account_credentials"})");
  // Here the message itself breaks off inside the token. In the one before, the outer message is
  // whole and only the encoded data within it is cut, so the two fail at different stages of
  // parsing.
  MVWSAPI::Instance().ParseMessage(
      R"({"n":"login","d":"","e":"","r":"login","token":"Q7fK2mZp9LxW4vRt)");
  RunFor(0.1f);
  EXPECT_EQ(credentials, 0);
  const std::lock_guard lock(mutex);
  // Looks for the first eight characters only, so a log line that shortens the token is caught as
  // well.
  EXPECT_EQ(lines.find("Q7fK2mZp"), std::string::npos) << lines;
}

}  // namespace
}  // namespace mv

namespace mv {
namespace {

// Batches are built from local data alone, so this fixture starts no server.
class AccountServerBatch : public GameTest {};

TEST_F(AccountServerBatch, SendsEachRecordUnderItsKindWithoutItsCommandNameAndWithThePlayersId) {
  PlayerDataManager::Instance().SetPlayerId("p-42");
  WSPlayDataModel play;
  play.game_started_at = 100;
  // A foreign id on purpose: the batch has to replace it with the current player's.
  play.player_id = "someone-else";
  WSChestOpenModel chest;
  chest.action_time = 200;
  Prefs().SetString(DataBalanceManager::kLogTypeHistory,
                    ToJson(play) + "&" + ToJson(chest) + R"(&{"what":"else"})");
  MVWSAPI& channel = MVWSAPI::Instance();
  // Only the low 32 bits of the delta count, as the time fields are kept.
  channel.timestampDelta = (std::int64_t{1} << 32) + 5;

  int size = 0;
  const std::string batch = channel.SerializeLogs(DataBalanceManager::kLogTypeHistory, &size);
  EXPECT_EQ(size, 3);
  EXPECT_TRUE(batch.starts_with(R"({"n":"play","d":{)")) << batch;
  EXPECT_NE(batch.find(R"({"n":"open_chest","d":{)"), std::string::npos) << batch;
  // The batch ends with a comma after its last record, which the code that wraps it has to allow
  // for. A record without a command name goes under "empty" with its data unchanged and gets no
  // player id.
  EXPECT_TRUE(batch.ends_with(R"(},{"n":"empty","d":{"what":"else"}},)")) << batch;
  EXPECT_EQ(batch.find("cmdName"), std::string::npos) << batch;
  EXPECT_EQ(batch.find("someone-else"), std::string::npos) << batch;
  const std::string id = R"("player_id":"p-42")";
  // The first and the last match lie at different places only if the id occurs at least twice.
  EXPECT_NE(batch.find(id), batch.rfind(id)) << "both records name the player: " << batch;
  // The delta of 2^32 + 5 counts as 5, so 100 becomes 105 here and 200 becomes 205 below.
  EXPECT_NE(batch.find(R"("game_started_at":105)"), std::string::npos) << batch;
  EXPECT_NE(batch.find(R"("action_time":205)"), std::string::npos) << batch;
}

}  // namespace
}  // namespace mv
