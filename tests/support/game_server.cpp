/*
 * Runs the server binary as a child process over files in a temporary folder, which outlast each
 * process so that a restart finds the same data.
 */
#include "support/game_server.h"

#include <fstream>
#include <sstream>

#include "support/build_paths.h"

namespace mv::testing {

GameServer::GameServer(std::vector<std::string> extra)
    : database_(folder_.path / "server.db"),
      storage_(folder_.path / "storage"),
      extra_(std::move(extra)) {
  std::filesystem::create_directories(storage_);
  Restart();
}

void GameServer::Restart() {
  // The old process is let go before the new one starts on the same database.
  process_.reset();
  std::vector<std::string> arguments = {"--database", database_.string(), "--storage",
                                        storage_.string(), "--test-operations"};
  arguments.insert(arguments.end(), extra_.begin(), extra_.end());
  process_ = std::make_unique<server::ServerProcess>(ServerBinaryPath(), arguments,
                                                     folder_.path / "server.log");
}

// Ask again after a restart, since the port belongs to the current process.
std::string GameServer::Url() const {
  return "http://127.0.0.1:" + std::to_string(process_->Port());
}

std::string GameServer::Log() const {
  std::ifstream file(folder_.path / "server.log");
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// Works on the database file through a separate process, so it needs no port.
int GameServer::Admin(std::vector<std::string> arguments) const {
  arguments.insert(arguments.begin(),
                   {ServerBinaryPath(), "admin", "--database", database_.string()});
  return server::RunCommand(std::move(arguments));
}

}  // namespace mv::testing
