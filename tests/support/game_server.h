// A real mistvale-server for the game's own tests: its binary, started on a loopback port over a
// throw-away SQLite database and storage folder, with its test operations. Stop or kill it to
// see what the game does without it.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "server/child_server.h"
#include "support/temp_folder.h"

namespace mv::testing {

class GameServer {
 public:
  /// Starts at once. `extra` goes on the command line, such as {"--clock", "2026-03-01T10:00:00Z"}.
  explicit GameServer(std::vector<std::string> extra = {});

  /// "http://127.0.0.1:PORT", as settings.json would name it.
  std::string Url() const;
  const std::filesystem::path& Storage() const { return storage_; }
  const std::filesystem::path& Database() const { return database_; }
  /// What the server logged so far.
  std::string Log() const;

  void Kill() { process_->Kill(); }
  bool Stop() { return process_->Stop(); }
  /// Starts it again on the same database and storage, on a new port.
  void Restart();
  /// Runs `mistvale-server admin --database DB ARGS...` and gives its exit status.
  int Admin(std::vector<std::string> arguments) const;

 private:
  TempFolder folder_;
  std::filesystem::path database_;
  std::filesystem::path storage_;
  std::vector<std::string> extra_;
  std::unique_ptr<server::ServerProcess> process_;
};

}  // namespace mv::testing
