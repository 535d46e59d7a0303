// A real mistvale-server, started as its own process on a free loopback port for a test, and
// stopped or killed by it. What it logs is kept in a file that the test can read.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace mv::server::testing {

class ServerProcess {
 public:
  /// Starts the server with `arguments` after its own `--listen 127.0.0.1:0 --log debug`, and
  /// waits until it listens.
  ServerProcess(std::vector<std::string> arguments, std::filesystem::path log);
  ~ServerProcess();
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  int Port() const { return port_; }
  bool Running() const { return pid_ > 0; }
  /// SIGKILL, at once, as a crash would.
  void Kill();
  /// SIGTERM, and waits for a clean exit; false if it did not exit with 0.
  bool Stop();

  /// The server's binary, as the build made it.
  static std::string Binary();

 private:
  pid_t pid_ = -1;
  int port_ = 0;
};

/// Runs the server's binary with `arguments` to its end, and gives its exit status; what it
/// printed goes to `output`.
int RunServerCommand(const std::vector<std::string>& arguments, std::string* output = nullptr);

}  // namespace mv::server::testing
