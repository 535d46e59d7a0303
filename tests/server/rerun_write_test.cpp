// A write may run again from scratch when its commit meets another transaction, and what the
// world holds may have changed in between. These run the server's routes in this process over a
// database that, when asked, runs the next write once, rolls it back, lets the world change, and
// runs it again: the reply must be that of the run that was kept.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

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

MISTVALE_ON_BOTH_STORAGES(RerunWrite);

}  // namespace
}  // namespace mv::server::testing
