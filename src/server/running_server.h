// One server, opened and listening: its database, clock, routes and HTTP front. `mistvale-server`
// runs one until a signal; the game runs one inside itself, on a thread of its own.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <thread>

#include "server/command_line.h"

namespace mv::server {

class Database;
class HttpServer;
class ServerClock;
class Service;
class Sweeper;

class RunningServer {
 public:
  /// Opens the database, makes the storage folder and listens. Throws, saying which of them
  /// failed and why.
  explicit RunningServer(const ServeOptions& options);
  ~RunningServer();
  RunningServer(const RunningServer&) = delete;
  RunningServer& operator=(const RunningServer&) = delete;

  /// "http://HOST:PORT", as a client on this machine reaches it.
  const std::string& Url() const { return url_; }
  std::string DatabaseKind() const;

  /// Serves until `Stop`, or, with `stopOnSignals`, SIGINT or SIGTERM.
  void Run(int threads, bool stopOnSignals);
  void Stop();
  /// The clock reads `utcMs` now, and runs on from there.
  void SetClock(std::int64_t utcMs);
  /// Moves the server's clock on by `ms`, for a server without the test operations.
  void AdvanceClock(std::int64_t ms);
  /// From any thread: the test functions answer, or no longer do.
  void SetTestOperations(bool on);

 private:
  std::unique_ptr<Database> database_;
  std::unique_ptr<ServerClock> clock_;
  std::unique_ptr<Service> service_;
  std::unique_ptr<HttpServer> http_;
  std::unique_ptr<Sweeper> sweeper_;
  std::string url_;
};

/// A server that runs inside the present program from its construction to its destruction, on
/// threads of its own, and leaves the program's signals alone.
class EmbeddedServer {
 public:
  /// Listens on a free loopback port. Throws as `RunningServer` does.
  EmbeddedServer(const std::string& database, const std::string& storage);
  ~EmbeddedServer();
  EmbeddedServer(const EmbeddedServer&) = delete;
  EmbeddedServer& operator=(const EmbeddedServer&) = delete;

  const std::string& Url() const { return server_.Url(); }
  /// The clock reads `utcMs` now, and runs on from there.
  void SetClock(std::int64_t utcMs) { server_.SetClock(utcMs); }
  void AdvanceClock(std::int64_t ms) { server_.AdvanceClock(ms); }
  /// It starts without its test functions; only this loopback server may be given them later.
  void SetTestOperations(bool on) { server_.SetTestOperations(on); }

 private:
  RunningServer server_;
  std::thread thread_;
};

}  // namespace mv::server
