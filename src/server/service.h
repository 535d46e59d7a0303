// The server's routes over its storage: what a request means, which account it acts on, and the
// reply it gets. The HTTP layer hands every request to `Service::Handle`.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "server/clock.h"
#include "server/http/http_server.h"
#include "server/http/messages.h"
#include "server/limits/password_gate.h"
#include "server/limits/rate_limits.h"

namespace mv::server {

class Database;

/// A flag that the threads serving requests read while another thread may turn it.
class SharedFlag {
 public:
  SharedFlag(bool on = false) : on_(on) {}  // NOLINT(google-explicit-constructor): reads as a bool
  SharedFlag(const SharedFlag& other) : on_(other.on_.load()) {}
  SharedFlag& operator=(const SharedFlag& other) {
    on_ = other.on_.load();
    return *this;
  }
  SharedFlag& operator=(bool on) {
    on_ = on;
    return *this;
  }
  operator bool() const { return on_.load(); }  // NOLINT(google-explicit-constructor)

 private:
  std::atomic<bool> on_;
};

struct ServiceSettings {
  /// Where content links point: "http://HOST:PORT" of this server, as the game reaches it.
  std::string publicUrl;
  std::filesystem::path storage;
  /// The test functions answer while this is on, and the test routes are served when it is on
  /// as the server starts. The game's own server turns it on and off with developer mode.
  SharedFlag testOperations = false;
  /// The 16 ASCII letters whose bytes are the AES-128 key of the account server's clients.
  std::string accountTokenKey = "MistvaleTokenKey";
  LimitSettings limits = DefaultLimits();
  /// The threads that serve requests, of which password hashes may hold only a share.
  int requestThreads = 4;
};

/// What every route reaches.
struct ServiceContext {
  Database& database;
  const ServerClock& clock;
  const ServiceSettings& settings;
  RateLimits& limits;
  PasswordGate& hashing;
};

class Service {
 public:
  Service(Database& database, const ServerClock& clock, ServiceSettings settings);

  /// Never throws: a refusal or a failure becomes an error reply.
  HttpReply Handle(const HttpRequest& request) const;

  /// The handler of a new WebSocket connection at `path`, or none when the path takes none.
  ChannelHandler OpenChannel(std::string_view path) const;

  /// Forgets expired sessions and links, and request ids older than any resend.
  void SweepExpired() const;

  using RouteHandler = std::function<HttpReply(const HttpRequest&)>;
  void Add(std::string path, RouteHandler handler);
  /// For routes that carry a name or token after `prefix`.
  void AddPrefix(std::string prefix, RouteHandler handler);

  const ServiceContext& Context() const { return context_; }
  /// From any thread: the test functions answer from the next request on, or no longer do.
  void SetTestOperations(bool on) { settings_.testOperations = on; }
  /// Every path served, and every prefix, for the tests that must reach them all.
  std::vector<std::string> Paths() const;

 private:
  /// The handler of `path`, and the route's name for the log.
  const RouteHandler* RouteAt(std::string_view path, std::string& name) const;

  ServiceSettings settings_;
  mutable RateLimits limits_;
  mutable PasswordGate hashing_;
  ServiceContext context_;
  std::map<std::string, RouteHandler, std::less<>> routes_;
  std::map<std::string, RouteHandler, std::less<>> prefixes_;
};

}  // namespace mv::server
