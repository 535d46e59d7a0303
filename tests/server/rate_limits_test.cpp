// What one address and one account may make in a minute: past its number the server answers 429
// with Retry-After and makes nothing, other addresses and logins to an existing account go on as
// before, and a flood from one address leaves the other players most of their writes. Clients
// that flood come from loopback addresses of their own, 127.0.0.2 and up.

#include "server/limits/rate_limits.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "server/accounts/sessions.h"
#include "server/api/game_services.h"
#include "server/api/routes.h"
#include "server/api/social.h"
#include "server/api_error.h"
#include "server/storage/database.h"
#include "server/support/server_fixture.h"

namespace mv::server::testing {
namespace {

using namespace std::chrono_literals;

// The first two tests drive RateLimits directly and hand it the time, so they can name the exact
// second at which a count starts over. The rest go through a running server by HTTP. Those that
// restart it with small numbers count by the real steady clock, so they first make sure that
// enough of the minute is left, and then accept a range of waiting times. The flood test compares
// one player's write rate before and during the flood, and the last two follow which sessions a
// login ends, the first of them by setting the server's clock.
constexpr std::int64_t kMinuteMs = 60'000;

/// The seconds a refusal asks to wait, or 0 when `take` was not refused.
int RefusedFor(const std::function<void()>& take) {
  // Only ApiError is caught; another exception leaves the function and fails the test.
  try {
    take();
  } catch (const ApiError& error) {
    EXPECT_EQ(error.code, api::ErrorCode::kTooManyRequests);
    return error.retryAfterSeconds;
  }
  // Zero can mean "not refused" only because a refusal asks for at least one second.
  return 0;
}

TEST(RateLimits, CountEachAddressAndEachAccountByTheMinute) {
  // Value-initialised, so each kind not set below has zero for both numbers, which means no limit.
  LimitSettings settings{};
  settings[static_cast<std::size_t>(Limited::kReceipts)] = {.perAddress = 3, .perAccount = 2};
  RateLimits limits(settings);
  const std::int64_t start = 100 * kMinuteMs + 15'500;  // 44.5 s before the minute turns
  const auto take = [&](std::string_view address, std::string_view account, std::int64_t at) {
    return RefusedFor([&] { limits.TakeAt(Limited::kReceipts, address, account, at); });
  };

  // Three takes pass with an empty account although an account may make only two: without an
  // account, only the address is counted.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(take("10.0.0.1", "", start), 0) << i;
  // 60,000 - 15,500 leaves 44,500 ms, rounded up to 45. Rounded down, the client would come back
  // while the same minute still ran.
  EXPECT_EQ(take("10.0.0.1", "", start), 45) << "the seconds until the minute turns";
  EXPECT_EQ(take("10.0.0.2", "", start), 0) << "another address has its own count";

  // Each take comes from a new address, so only alice's own count can cause the refusal at the
  // third.
  EXPECT_EQ(take("10.0.0.3", "alice", start), 0);
  EXPECT_EQ(take("10.0.0.4", "alice", start), 0);
  EXPECT_EQ(take("10.0.0.5", "alice", start), 45) << "an account counts over every address";
  EXPECT_EQ(take("10.0.0.1", "bob", start), 45) << "the address is past its number";
  // Bob still gets both of his takes, so a take refused for its address must leave the account's
  // count alone.
  EXPECT_EQ(take("10.0.0.6", "bob", start), 0) << "and that refusal counted nothing for bob";
  EXPECT_EQ(take("10.0.0.6", "bob", start), 0);

  // Integer division drops the part of the minute already gone: 6,015,500 / 60,000 is 100, so the
  // next minute starts at 101 * 60,000 = 6,060,000.
  const std::int64_t next = (start / kMinuteMs + 1) * kMinuteMs;
  // Address and account were both past their numbers, so this one take shows that both counts
  // start over.
  EXPECT_EQ(take("10.0.0.1", "alice", next), 0) << "a new minute counts afresh";
  // Kinds without a number are never refused.
  for (int i = 0; i < 100; ++i) limits.TakeAt(Limited::kGifts, "10.0.0.1", "alice", start);
}

TEST(RateLimits, AFloodOfAddressesSharesOneCountPastTheKeysKept) {
  LimitSettings settings{};
  settings[static_cast<std::size_t>(Limited::kAccounts)] = {.perAddress = 2};
  RateLimits limits(settings);
  const auto take = [&](const std::string& address) {
    return RefusedFor([&] { limits.TakeAt(Limited::kAccounts, address, "", 0); });
  };
  // One take for each address fills the table of keys and leaves each with one of its two takes.
  // ASSERT stops the loop at the first failure, since the checks below need the table full.
  for (std::size_t i = 0; i < RateLimits::kMostKeys; ++i) {
    ASSERT_EQ(take("flood-" + std::to_string(i)), 0) << i;
  }
  EXPECT_EQ(take("late-1"), 0);
  EXPECT_EQ(take("late-2"), 0);
  // late-1 and late-2 used up the shared two, so late-3 is refused on its very first request.
  EXPECT_GT(take("late-3"), 0) << "the addresses past those kept share one count";
  // The second of its two takes; had its count been dropped or merged into the shared one, this
  // would be refused.
  EXPECT_EQ(take("flood-7"), 0) << "an address kept has its own count still";
}

// Adds clients that call from an address of their own and checks for a refusal by the minute's
// number, over the server that ServerTest runs.
class Limits : public ServerTest {
 protected:
  HttpClient From(const std::string& address) {
    return HttpClient("127.0.0.1", Server().Port(), address);
  }
  // Returns the answer unchecked, because some callers expect a refusal. For an id that already
  // has an account this is a plain login.
  static HttpAnswer MakeAccount(HttpClient& client, const std::string& id) {
    return client.Post(std::string(api::kLoginWithCustomId.path),
                       Json{{"customId", id}, {"createAccount", true}}.dump());
  }
  /// The limits count by the minutes of the steady clock, which the server shares with the test:
  /// a test that counts starts early enough in one that no new minute begins on its way, however
  /// slow a loaded machine makes its password hashes.
  static void StartEarlyInAMinute() {
    using std::chrono::milliseconds;
    constexpr std::int64_t kMinuteMs = 60'000, kLatestStartMs = 35'000;
    const std::int64_t now = std::chrono::duration_cast<milliseconds>(
                                 std::chrono::steady_clock::now().time_since_epoch())
                                 .count();
    const std::int64_t into = now % kMinuteMs;
    // Started 40 s into a minute, a test sleeps 20,050 ms, the last 50 to land past the turn.
    // Either way at least 25 s or so are left for the requests.
    if (into > kLatestStartMs) std::this_thread::sleep_for(milliseconds(kMinuteMs - into + 50));
  }
  static void ExpectRefusedForAMinute(const HttpAnswer& answer, const std::string& what) {
    EXPECT_EQ(answer.status, 429) << what << ": " << answer.body;
    EXPECT_EQ(Json::parse(answer.body, nullptr, false).value("code", ""), "TooManyRequests")
        << what;
    // A missing header becomes 0 and fails the range check below, where std::stoi would throw on
    // empty text.
    const int wait = answer.retryAfter.empty() ? 0 : std::stoi(answer.retryAfter);
    EXPECT_TRUE(wait >= 1 && wait <= 60) << what << ": Retry-After " << answer.retryAfter;
  }
  int Players() {
    int count = 0;
    // The space after the name keeps out rows of a table whose name merely begins with players.
    for (const std::string& row : database_->Snapshot()) count += row.starts_with("players ");
    return count;
  }
};

TEST_P(Limits, NewAccountsStopAtTheAddresssNumberAndLoginsToAccountsThatExistNever) {
  RestartServer({"--limit-accounts-per-address", "3"});
  StartEarlyInAMinute();
  HttpClient flooder = From("127.0.0.2");
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(MakeAccount(flooder, "new-" + std::to_string(i)).status, 200);
  // Counted after the three accounts are made, so the comparison holds whatever other players the
  // database has.
  const int made = Players();
  ExpectRefusedForAMinute(MakeAccount(flooder, "new-3"), "a fourth account");
  EXPECT_EQ(Players(), made) << "a refused login made an account";
  for (int i = 0; i < 20; ++i) {
    // These ask for createAccount as well, from an address already at its number, so the limit
    // must be taken only when an account is really made.
    EXPECT_EQ(MakeAccount(flooder, "new-0").status, 200) << "a login to an account that exists";
  }
  HttpClient neighbour = From("127.0.0.3");
  EXPECT_EQ(MakeAccount(neighbour, "neighbour").status, 200) << "another address is not held";
}

TEST_P(Limits, PasswordChecksStopPerAddressAndReceiptsPerAccount) {
  // The numbers are small enough to reach by hand, and the password and identity limits interlock:
  // making an identity costs a password check too.
  RestartServer({"--test-operations", "--limit-passwords-per-address", "4",
                 "--limit-identities-per-address", "2", "--limit-receipts-per-account", "2"});
  StartEarlyInAMinute();
  const std::string login(api::kSocialLogin.path);
  const auto body = [](Json fields) {
    fields["permissions"] = {"public_profile"};
    return fields.dump();
  };
  // The owner signs up from another address, so that this check does not come out of the guesser's
  // four.
  HttpClient owner = From("127.0.0.3");
  const HttpAnswer made = owner.Post(login, body({{"name", "Rowan"}, {"password", "rowan-pass"}}));
  ASSERT_EQ(made.status, 200) << made.body;
  const std::string id = Json::parse(made.body).value("userId", "");
  KeepSecret(Json::parse(made.body).value("accessToken", ""));

  HttpClient guesser = From("127.0.0.2");
  EXPECT_EQ(guesser.Post(login, body({{"name", "A"}, {"password", "password-a"}})).status, 200);
  EXPECT_EQ(guesser.Post(login, body({{"name", "B"}, {"password", "password-b"}})).status, 200);
  ExpectRefusedForAMinute(guesser.Post(login, body({{"name", "C"}, {"password", "password-c"}})),
                          "a third identity from one address");
  // The two identities made took two of the address's four password checks.
  for (int i = 0; i < 2; ++i) {
    const HttpAnswer guess = guesser.Post(login, body({{"id", id}, {"password", "wrong-guess"}}));
    // The identity has a wait of its own after wrong guesses, which may answer 429 without a
    // Retry-After; that missing header tells it from the address's limit.
    EXPECT_TRUE(guess.status == 401 || guess.status == 429) << guess.body;
    EXPECT_TRUE(guess.retryAfter.empty()) << "an identity's own wait is no limit of the address";
  }
  // The password is right this time, so the refusal can come only from the address's count: two
  // identities and two guesses made four. The refused third identity took no check, or the second
  // guess would have been held already.
  ExpectRefusedForAMinute(guesser.Post(login, body({{"id", id}, {"password", "rowan-pass"}})),
                          "a fifth password check");
  std::this_thread::sleep_for(3100ms);  // past the wait that the wrong guesses began
  const HttpAnswer right = owner.Post(login, body({{"id", id}, {"password", "rowan-pass"}}));
  EXPECT_EQ(right.status, 200) << "the owner's address is not held: " << right.body;

  const Player buyer = NewPlayer();
  const Json receipt = {{"product", "gempack1"}};
  const std::string path(api::kStoreReceipt.path);
  Connect().Call(path, receipt, buyer.ticket);
  Connect().Call(path, receipt, buyer.ticket);
  // This address has asked for no receipt yet, so what refuses it is the buyer's own count of two.
  HttpClient elsewhere = From("127.0.0.4");
  ExpectRefusedForAMinute(elsewhere.Post(path, receipt.dump(), buyer.ticket),
                          "a third receipt for one account, from another address");
  const Player other = NewPlayer();
  // Another account on the connection that the buyer used still gets its receipt.
  Connect().Call(path, receipt, other.ticket);
}

TEST_P(Limits, WhileOneAddressFloodsTheOtherPlayersKeepHalfTheirWrites) {
  constexpr auto kMeasure = 2s;
  constexpr int kFlooders = 16;
  // No flags, so the flood meets the server's default limits.
  RestartServer({});
  HttpClient owner = From("127.0.0.3");
  const HttpAnswer made =
      owner.Post(std::string(api::kGameServicesSignIn.path),
                 Json{{"name", "Target"}, {"password", "target-password"}}.dump());
  ASSERT_EQ(made.status, 200) << made.body;
  const std::string target = Json::parse(made.body).value("playerId", "");

  const Player player = NewPlayer();
  Client& own = Connect();
  // Counts on through both measurements, so no request id comes twice; a repeated one could be
  // answered without a write.
  int sent = 0;
  const auto writesPerSecond = [&] {
    const auto end = std::chrono::steady_clock::now() + kMeasure;
    int answered = 0;
    while (std::chrono::steady_clock::now() < end) {
      const HttpAnswer answer = own.Raw("POST", api::FunctionPath("CachedGemSync"),
                                        Json{{"revision", 69},
                                             {"parameters", {{"cachedGem", 1}}},
                                             {"requestId", "w-" + std::to_string(++sent)}}
                                            .dump(),
                                        player.ticket);
      // Only successful writes count, so being refused quickly cannot pass for speed.
      answered += answer.status == 200;
    }
    return answered / std::chrono::duration<double>(kMeasure).count();
  };
  // Must be measured before the first flooder starts, as it is the base of the ratio.
  const double alone = writesPerSecond();

  // Half guess the target's password, half make accounts and identities.
  std::atomic<bool> done = false;
  std::atomic<int> floodAnswers = 0;
  std::vector<std::thread> flooders;
  for (int f = 0; f < kFlooders; ++f) {
    // `f` is copied because the loop changes it while the threads run. The rest is held by
    // reference, which is sound since the threads are joined before the test returns.
    flooders.emplace_back([&, f] {
      HttpClient client = From("127.0.0.2");
      for (int n = 0; !done; ++n) {
        // Unique over all threads, so each guess differs and each account or identity is a new
        // one. Client 3 makes account flood-3-0, then identity Flood 3-1, and so on in turn.
        const std::string mine = std::to_string(f) + "-" + std::to_string(n);
        HttpAnswer answer;
        if (f % 2 == 0) {
          answer = client.Post(std::string(api::kGameServicesSignIn.path),
                               Json{{"id", target}, {"password", "guess-" + mine}}.dump());
        } else if (n % 2 == 0) {
          answer = MakeAccount(client, "flood-" + mine);
        } else {
          answer = client.Post(std::string(api::kGameServicesSignIn.path),
                               Json{{"name", "Flood " + mine}, {"password", "flood-pass"}}.dump());
        }
        // Refusals count too; only status 0, no answer at all, is left out.
        floodAnswers += answer.status != 0;
      }
    });
  }
  // Gives the flood time to get going, so that the second measurement does not begin in a quiet
  // spell.
  std::this_thread::sleep_for(200ms);
  const double beside = writesPerSecond();
  done = true;
  // `done` has to be set first, or the loops would not end and join would wait for ever.
  for (std::thread& flooder : flooders) flooder.join();
  const double ratio = beside / alone;
  std::printf(
      "one player's writes: alone %.0f/s, beside %d flooding clients %.0f/s (%.2f); %d "
      "flood answers\n",
      alone, kFlooders, beside, ratio, floodAnswers.load());
  EXPECT_GE(ratio, 0.5) << alone << "/s alone, " << beside << "/s beside the flood";
  // Each flooding connection is answered once a second once it is refused.
  EXPECT_GE(floodAnswers.load(), kFlooders) << "the flood was answered too";
}

TEST_P(Limits, ADeviceThatMovesToAnotherAccountEndsItsSessionsOnTheOneItLeft) {
  Client& client = Connect();
  const std::string login(api::kLoginWithCustomId.path);
  const std::string inventory(api::kInventory.path);
  client.Call(std::string(api::kSetClock.path), {{"time", "2026-03-01T10:00:00Z"}});
  // `held` is the ticket the device still has when it logs in; by it the server can tell which
  // account the device is leaving.
  const auto logIn = [&](const std::string& id, const std::string& held) {
    const Json reply = client.Call(login, {{"customId", id}, {"createAccount", true}}, held);
    KeepSecret(reply.value("sessionTicket", ""));
    return Player{reply.value("playerId", ""), reply.value("sessionTicket", "")};
  };
  const Player first = logIn("this-device", "");
  const Player second = logIn("this-device", first.ticket);  // a restart keeps its sessions
  const Player stays = logIn("other-device", "");            // another account's own device
  // Logging in again to the same account ends nothing: both tickets still work.
  client.Call(inventory, Json::object(), first.ticket);
  client.Call(inventory, Json::object(), second.ticket);

  // The device holds a ticket of the first account but names the second one's id. That is the
  // move: it leaves the first account, whose other session ends at once.
  const Player moved = logIn("other-device", second.ticket);
  EXPECT_EQ(moved.id, stays.id);
  EXPECT_EQ(client.Call(inventory, Json::object(), first.ticket, 401)["code"], "NotSignedIn")
      << "a session on the account that the device left";
  // The one it held serves the calls sent before the move for a minute more.
  client.Call(inventory, Json::object(), second.ticket);
  // 61 seconds after the move, one past the minute of grace.
  client.Call(std::string(api::kSetClock.path), {{"time", "2026-03-01T10:01:01Z"}});
  EXPECT_EQ(client.Call(inventory, Json::object(), second.ticket, 401)["code"], "NotSignedIn");
  // The session that was on the joined account before the move is untouched.
  client.Call(inventory, Json::object(), stays.ticket);
  // The new session lives its seven days, as every session does.
  client.Call(std::string(api::kSetClock.path), {{"time", "2026-03-08T09:59:00Z"}});
  // One minute before seven days are up. This use does not renew the session, as the next call, a
  // second past them, finds it expired. The message is compared because it sets expiry apart from
  // a session ended by a login.
  client.Call(inventory, Json::object(), moved.ticket);
  client.Call(std::string(api::kSetClock.path), {{"time", "2026-03-08T10:00:01Z"}});
  EXPECT_EQ(client.Call(inventory, Json::object(), moved.ticket, 401)["message"],
            "the session expired");
}

// Logins to an existing account are never limited, so an account holds a number of sessions at
// most: the login past it ends the oldest but the newest few, and every other account's stay.
TEST_P(Limits, AnAccountHoldsANumberOfSessionsAndTheLoginPastItEndsTheOldest) {
  Client& client = Connect();
  const std::string login(api::kLoginWithCustomId.path);
  const std::string inventory(api::kInventory.path);
  const auto logIn = [&](const std::string& id) {
    const Json reply = client.Call(login, {{"customId", id}, {"createAccount", true}});
    KeepSecret(reply.value("sessionTicket", ""));
    return reply.value("sessionTicket", "");
  };
  // A session of another account, which the clearing must leave in place.
  const std::string elsewhere = logIn("another-player");
  std::vector<std::string> tickets;
  for (int i = 0; i < kMostSessions; ++i) tickets.push_back(logIn("many-logins"));
  // The oldest session still works at the full number, and using it here does not save it: age
  // goes by login, not by last use.
  client.Call(inventory, Json::object(), tickets.front());  // as many as it holds
  tickets.push_back(logIn("many-logins"));
  // All the logins less the newest ones kept, the last login among them. Were the numbers 100 and
  // 10, 101 logins would end the first 91.
  const int ended = kMostSessions + 1 - kSessionsKept;
  for (int i = 0; i < int(tickets.size()); ++i) {
    const bool kept = i >= ended;
    const Json reply =
        client.Call(inventory, Json::object(), tickets[std::size_t(i)], kept ? 200 : 401);
    if (!kept) {
      EXPECT_EQ(reply["code"], "NotSignedIn") << "login " << i;
    }
  }
  client.Call(inventory, Json::object(), elsewhere);
  const auto rowsOf = [&](const std::string& table) {
    std::int64_t count = 0;
    // Opens the storage directly, beside the running server, since a 401 alone would not show
    // whether the ended rows are gone.
    Database::Open(database_->Address())->Read([&](Transaction& tx) {
      count = tx.One("SELECT COUNT(*) FROM " + table)->Int(0);
    });
    return count;
  };
  // The one more is the other player's session.
  EXPECT_EQ(rowsOf("sessions"), kSessionsKept + 1);
  EXPECT_EQ(rowsOf("session_logins"), kSessionsKept + 1);
}

MISTVALE_ON_BOTH_STORAGES(Limits);

}  // namespace
}  // namespace mv::server::testing
