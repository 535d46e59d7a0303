// Commands that put the game online: against a game server of the session's own, as the game
// starts one inside itself, which can be stopped to see the game go offline.

#include <cstdlib>
#include <filesystem>

#include "backend/account_server/mv_http_api.h"
#include "backend/account_server/mv_ws_api.h"
#include "backend/transaction_log/data_balance_manager.h"
#include "engine/content/content.h"
#include "engine/core/log.h"
#include "platform/device_id.h"
#include "platform/secrets.h"
#include "playtest/script.h"
#include "server/programs.h"
#include "server/storage/database.h"
#include "shell/startup/account_server_login.h"

namespace mv::playtest {
namespace {

/// "server on" starts the server, as the game does when no server is named, and goes online
/// from the game's next start; "server off" stops it, so that its address refuses connections.
void Server(Session& session, Arguments& arguments) {
  const std::string state = arguments.Next();
  if (state != "on" && state != "off") throw std::invalid_argument("expected on or off");
  session.Quit();
  Platform& platform = session.platform;
  session.gameServer.reset();
  // The network stays, and the session keeps waiting for its calls.
  if (state == "off") return;

  platform.dataFolder = session.DataFolder();
  platform.deviceId = LoadOrMakeDeviceId(platform.dataFolder);
  platform.settings.serverUrl.clear();
  platform.settings.probeUrl.clear();
  session.gameServer = std::make_unique<GameServer>(platform.dataFolder, Content::DefaultFolder(),
                                                    platform.settings);
  session.gameServer->SetClock(session.Clock().UnixMilliseconds());
  auto network = std::make_unique<CountingNetwork>(MakeDeviceNetwork());
  session.serverNetwork = network.get();
  platform.network = std::move(network);
}

/// "title-data KEY VALUE" sets what the administrator's command would on the session's own
/// server; the game reads it at its next login. The value is the rest of the line.
void TitleData(Session& session, Arguments& arguments) {
  if (!session.gameServer) throw std::invalid_argument("title-data needs the server on");
  const std::string key = arguments.Next();
  const std::string value = arguments.Rest();
  const std::string database =
      (std::filesystem::path(session.DataFolder()) / "server" / "server.db").string();
  if (server::Administer({.database = database, .command = {"set-title-data", key, value}}) != 0)
    throw std::runtime_error("the title data was not set");
}

/// "account-server on|off" sets the developers' setting that signs in to the own account server
/// after the backend login, from the game's next start; "account-server status" logs where the
/// path stands, without the token; "account-server log COUNT" writes that many life-refill
/// records; "account-server expect OUTCOME WAITING SENT" fails unless the path ended so ("-": it
/// has not ended), with as many records waiting on the device and held by the server;
/// "account-server link" links the social network's signed-in identity to the account, and
/// "account-server linked COUNT" fails unless the profile holds that many social links.
void AccountServer(Session& session, Arguments& arguments) {
  const std::string state = arguments.Next();
  if (state == "status") {
    const MVHTTPAPI& client = MVHTTPAPI::Instance();
    const WSProfileData& profile = AccountServerLogin::Instance().Profile();
    const std::string log = Prefs().GetString(DataBalanceManager::kLogTypeHistory);
    LogInfo(
        "account server: {}, outcome \"{}\", uid {}, token kept {}, profile of {} at level {} "
        "with {} gems and {} social links, {} log records waiting",
        MVWSAPI::Instance().IsConnected() ? "connected" : "not connected",
        AccountServerLogin::Instance().Outcome(), client.uid,
        ReadSecret(AccountServerLogin::kTokenSecret).empty() ? "no" : "yes", profile.nickname,
        profile.level, profile.gem, profile.social_logins.size(),
        log.empty() ? 0 : std::ranges::count(log, '&') + 1);
    return;
  }
  if (state == "link") {
    session.Running();
    AccountServerLogin::Instance().LinkSocialNetwork();
    return;
  }
  if (state == "linked") {
    const std::size_t expected = arguments.Next<int>();
    const std::size_t links = AccountServerLogin::Instance().Profile().social_logins.size();
    if (links != expected) {
      throw std::runtime_error(
          fmt::format("expected {} social links on the account server, not {}", expected, links));
    }
    return;
  }
  if (state == "log") {
    // As the gem shop's life refills write them.
    const int count = arguments.Next<int>();
    session.Running();
    for (int i = 0; i < count; ++i) DataBalanceManager().CreateBuyLifeDataLog(90, 5, 12, 0);
    return;
  }
  if (state == "expect") {
    // "-" is a path that has not ended.
    std::string outcome = arguments.Next();
    if (outcome == "-") outcome.clear();
    const int waiting = arguments.Next<int>();
    const int sent = arguments.Next<int>();
    const std::string log = Prefs().GetString(DataBalanceManager::kLogTypeHistory);
    const int waitingNow = log.empty() ? 0 : static_cast<int>(std::ranges::count(log, '&') + 1);
    int sentNow = 0;
    const std::string database =
        (std::filesystem::path(session.DataFolder()) / "server" / "server.db").string();
    server::Database::Open(database)->Read([&](server::Transaction& tx) {
      sentNow = static_cast<int>(tx.One("SELECT COUNT(*) FROM account_logs")->Int(0));
    });
    const std::string& outcomeNow = AccountServerLogin::Instance().Outcome();
    if (outcomeNow != outcome || waitingNow != waiting || sentNow != sent) {
      throw std::runtime_error(fmt::format(
          "expected the path to end in \"{}\" with {} records waiting and {} on the server, not "
          "\"{}\" with {} and {}",
          outcome, waiting, sent, outcomeNow, waitingNow, sentNow));
    }
    return;
  }
  if (state != "on" && state != "off") {
    throw std::invalid_argument("expected on, off, status, log, expect, link or linked");
  }
  session.platform.settings.accountServerLogin = state == "on";
}

/// "device ID" makes the game another device from its next start: a second copy on the same
/// server, with its own account, which keeps this save's social login.
void Device(Session& session, Arguments& arguments) {
  const std::string id = arguments.Next();
  session.Quit();
  session.platform.deviceId = id;
}

}  // namespace

std::vector<Command> ServerCommands() {
  return {{"server on|off", Server},
          {"title-data KEY VALUE", TitleData},
          {"device ID", Device},
          {"account-server on|off|status|log COUNT|expect OUTCOME WAITING SENT|link|linked COUNT",
           AccountServer}};
}

}  // namespace mv::playtest
