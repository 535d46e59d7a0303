// A mistvale-server started as a process of its own on a free loopback port, for the benchmark
// and the tests, and stopped or killed by them. What it logs goes to a file.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace mv::server {

class ServerProcess {
 public:
  /// Starts `binary` with `--listen 127.0.0.1:0` and `arguments`, and waits until it listens.
  /// With `cpu`, the server runs on that processor only.
  ServerProcess(const std::string& binary, std::vector<std::string> arguments,
                const std::filesystem::path& log, int cpu = -1);
  ~ServerProcess();
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  int Port() const { return port_; }
  pid_t Pid() const { return pid_; }
  bool Running() const { return pid_ > 0; }
  /// SIGKILL, at once, as a crash would.
  void Kill();
  /// SIGTERM, and waits for a clean exit; false if it did not exit with 0.
  bool Stop();

 private:
  pid_t pid_ = -1;
  int port_ = 0;
};

/// Runs `command` to its end, and gives its exit status; what it printed goes to `output`.
int RunCommand(std::vector<std::string> command, std::string* output = nullptr);

}  // namespace mv::server
