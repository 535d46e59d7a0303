// The server's command line: what each option takes, said plainly when it is given something
// else, such as "--listen takes HOST:PORT, such as 127.0.0.1:8080, not 8080".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "server/limits/rate_limits.h"

namespace mv::server {

struct ServeOptions {
  std::string host = "127.0.0.1";
  std::uint16_t port = 0;
  std::string database;
  std::string storage;
  bool testOperations = false;
  /// UTC milliseconds that the clock reads at the start, instead of the real time.
  std::optional<std::int64_t> clockMs;
  int threads = 4;
  /// Connections served at once; 0 leaves it to the descriptor limit.
  int maxConnections = 0;
  /// MiB that the bodies of the requests being read may hold together.
  int requestMemoryMib = 64;
  std::string publicUrl;
  std::string log = "info";
  /// What each address and account may make in a minute.
  LimitSettings limits = DefaultLimits();
};

struct AdminOptions {
  std::string database;
  /// "set-title-data KEY VALUE" or "grant-gifts PLAYER-ID GEMS".
  std::vector<std::string> command;
};

struct BenchOptions {
  std::vector<std::string> databases;
  double seconds = 10;
  int clients = 32;
  int runs = 3;
};

struct CommandLine {
  enum class Mode { kServe, kAdmin, kBench } mode = Mode::kServe;
  ServeOptions serve;
  AdminOptions admin;
  BenchOptions bench;
};

/// The command line, or nothing once help has been printed; a mistake throws a
/// `std::invalid_argument` that says what the option takes.
std::optional<CommandLine> ParseCommandLine(int argc, char** argv);

}  // namespace mv::server
