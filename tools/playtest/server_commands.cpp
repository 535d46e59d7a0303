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
#include "shell/startup/account_server_login.h"

namespace mv::playtest {
namespace {

const std::string& DataFolder(Session& session) {
  if (session.dataFolder.empty()) {
    std::string pattern = std::filesystem::temp_directory_path() / "mistvale-playtest-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    session.scratchFolder = session.dataFolder = pattern;
  }
  return session.dataFolder;
}

/// "server on" starts the server, as the game does when no server is named, and goes online
/// from the game's next start; "server off" stops it, so that its address refuses connections.
void Server(Session& session, Arguments& arguments) {
  const std::string state = arguments.Next();
  if (state != "on" && state != "off") throw std::invalid_argument("expected on or off");
  session.Quit();
  Platform& platform = session.platform;
  session.gameServer.reset();
  session.serverNetwork = nullptr;
  if (state == "off") return;

  platform.dataFolder = DataFolder(session);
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
      (std::filesystem::path(DataFolder(session)) / "server" / "server.db").string();
  if (server::Administer({.database = database, .command = {"set-title-data", key, value}}) != 0)
    throw std::runtime_error("the title data was not set");
}

/// "account-server on|off" sets the developers' setting that signs in to the own account server
/// after the backend login, from the game's next start; "account-server status" logs where the
/// path stands, without the token.
void AccountServer(Session& session, Arguments& arguments) {
  const std::string state = arguments.Next();
  if (state == "status") {
    const MVHTTPAPI& client = MVHTTPAPI::Instance();
    const WSProfileData& profile = AccountServerLogin::Instance().Profile();
    const std::string log = Prefs().GetString(DataBalanceManager::kLogTypeHistory);
    LogInfo(
        "account server: {}, outcome \"{}\", uid {}, token kept {}, profile of {} at level {} "
        "with {} gems, {} log records waiting",
        MVWSAPI::Instance().IsConnected() ? "connected" : "not connected",
        AccountServerLogin::Instance().Outcome(), client.uid,
        ReadSecret(AccountServerLogin::kTokenSecret).empty() ? "no" : "yes", profile.nickname,
        profile.level, profile.gem, log.empty() ? 0 : std::ranges::count(log, '&') + 1);
    return;
  }
  if (state != "on" && state != "off") throw std::invalid_argument("expected on, off or status");
  session.platform.settings.accountServerLogin = state == "on";
}

}  // namespace

std::vector<Command> ServerCommands() {
  return {{"server on|off", Server},
          {"title-data KEY VALUE", TitleData},
          {"account-server on|off|status", AccountServer}};
}

}  // namespace mv::playtest
