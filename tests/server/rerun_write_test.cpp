// A write may run again from scratch when its commit meets another transaction, and what the
// world holds may have changed in between. These run the server's routes in this process over a
// database that, when asked, runs the next write once, rolls it back, lets the world change, and
// runs it again: the reply must be that of the run that was kept.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "server/api/game_services.h"
#include "server/api/record_json.h"
#include "server/api/routes.h"
#include "server/clock.h"
#include "server/service.h"
#include "server/storage/database.h"
#include "server/support/server_fixture.h"
#include "support/temp_folder.h"

namespace mv::server::testing {
namespace {

/// Thrown after a write's first run, to roll it back.
struct Rerun {};

class RerunningDatabase : public Database {
 public:
  explicit RerunningDatabase(std::unique_ptr<Database> inner) : inner_(std::move(inner)) {}

  /// The next write runs once and is rolled back, then `between` runs, then the write again.
  void RerunNextWrite(std::function<void()> between) { between_ = std::move(between); }
  bool Reran() const { return reran_; }

  void Write(const std::function<void(Transaction&)>& work) override {
    if (between_) {
      const std::function<void()> between = std::exchange(between_, {});
      try {
        inner_->Write([&](Transaction& tx) {
          work(tx);
          throw Rerun{};
        });
      } catch (const Rerun&) {
      }
      between();
      reran_ = true;
    }
    inner_->Write(work);
  }
  void Read(const std::function<void(Transaction&)>& work) override { inner_->Read(work); }
  std::string_view Kind() const override { return inner_->Kind(); }

 private:
  std::unique_ptr<Database> inner_;
  std::function<void()> between_;
  bool reran_ = false;
};

class RerunWrite : public ::testing::TestWithParam<Storage> {
 protected:
  void SetUp() override {
    if (GetParam() == Storage::kPostgres && !ScratchDatabase::PostgresServer()) {
      GTEST_SKIP() << "no PostgreSQL: MISTVALE_TEST_POSTGRES is not set";
    }
    scratch_ = std::make_unique<ScratchDatabase>(GetParam(), folder_.path);
    database_ = std::make_unique<RerunningDatabase>(Database::Open(scratch_->Address()));
    service_ =
        std::make_unique<Service>(*database_, clock_, ServiceSettings{.storage = folder_.path});
  }

  /// The route's reply as JSON; the test fails unless it has the status `expected`.
  Json Call(std::string_view path, const Json& body, const std::string& ticket = "",
            int expected = 200) {
    const HttpReply reply = service_->Handle({.method = "POST",
                                              .path = std::string(path),
                                              .body = body.dump(),
                                              .ticket = ticket,
                                              .address = "127.0.0.1"});
    EXPECT_EQ(reply.status, expected) << path << ": " << reply.body;
    return Json::parse(reply.body, nullptr, false);
  }
  /// A fresh auth code of a game-services identity, signed in as `name`.
  std::string AuthCode(const std::string& signInToken) {
    return Call(api::kGameServicesAuthCode.path, {{"signInToken", signInToken}})["serverAuthCode"];
  }

  TempFolder folder_;
  const ServerClock clock_{0, false};
  std::unique_ptr<ScratchDatabase> scratch_;
  std::unique_ptr<RerunningDatabase> database_;
  std::unique_ptr<Service> service_;
};

// A login by game services that found no account on its first run, and found the one that was
// linked meanwhile on the run that was kept, is answered by that run: signed in, not refused.
// So is a link refused on its first run, as the identity was held, and free on the kept one.
TEST_P(RerunWrite, ARefusalKeptOnlyInARunThatWasRolledBackIsNotTheAnswer) {
  const std::string signIn =
      Call(api::kGameServicesSignIn.path,
           {{"name", "Rerun"}, {"password", "rerun-password"}})["signInToken"];
  const Json player =
      Call(api::kLoginWithCustomId.path, {{"customId", "rerun-player"}, {"createAccount", true}});
  const std::string ticket = player["sessionTicket"];

  const std::string loginCode = AuthCode(signIn);
  database_->RerunNextWrite([&] {
    Call(api::kLinkGameServices.path, {{"serverAuthCode", AuthCode(signIn)}}, ticket);
  });
  const Json login = Call(api::kLoginWithGameServices.path, {{"serverAuthCode", loginCode}});
  ASSERT_TRUE(database_->Reran());
  EXPECT_EQ(login.value("playerId", ""), player["playerId"]);
  EXPECT_FALSE(login.value("sessionTicket", "").empty());

  // The other way round: held by another account on the first run, let go before the kept one.
  const Json other =
      Call(api::kLoginWithCustomId.path, {{"customId", "rerun-other"}, {"createAccount", true}});
  const std::string linkCode = AuthCode(signIn);
  database_->RerunNextWrite([&] { Call(api::kUnlinkGameServices.path, Json::object(), ticket); });
  Call(api::kLinkGameServices.path, {{"serverAuthCode", linkCode}}, other["sessionTicket"]);
  const Json back = Call(api::kLoginWithGameServices.path, {{"serverAuthCode", AuthCode(signIn)}});
  EXPECT_EQ(back.value("playerId", ""), other["playerId"]) << "the kept link holds";
}

// A write run again counts what it makes against the minute's number once: the address may make
// its two accounts, the first of them made on a second run, and is refused only a third.
TEST_P(RerunWrite, AWriteRunAgainCountsItsLimitOnce) {
  LimitSettings limits = DefaultLimits();
  limits[static_cast<std::size_t>(Limited::kAccounts)] = {.perAddress = 2};
  service_ = std::make_unique<Service>(*database_, clock_,
                                       ServiceSettings{.storage = folder_.path, .limits = limits});
  // The limits count by the steady clock's minutes: none may turn on the way.
  const auto into = std::chrono::steady_clock::now().time_since_epoch() % std::chrono::minutes(1);
  if (into > std::chrono::seconds(55)) std::this_thread::sleep_for(std::chrono::seconds(6));
  const auto makeAccount = [&](const std::string& id, int expected) {
    return Call(api::kLoginWithCustomId.path, {{"customId", id}, {"createAccount", true}}, "",
                expected);
  };
  database_->RerunNextWrite([] {});
  makeAccount("counted-once", 200);
  ASSERT_TRUE(database_->Reran());
  makeAccount("the-second", 200);
  EXPECT_EQ(makeAccount("the-third", 429).value("code", ""), "TooManyRequests");
}

MISTVALE_ON_BOTH_STORAGES(RerunWrite);

}  // namespace
}  // namespace mv::server::testing
