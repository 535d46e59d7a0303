/*
 * Builds a server from its options, runs it, and takes it down in order. `RunningServer` opens the
 * database and clock, binds the port, then creates the service and the sweeper, and requests are
 * served only once `Run` is called. `Serve` wraps one for the command line, with logging and an
 * exit status, while `EmbeddedServer` runs one on its own thread inside another program. `Sweeper`
 * clears expired rows on a further thread until it is destroyed.
 */
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "server/http/http_server.h"
#include "server/programs.h"
#include "server/running_server.h"
#include "server/service.h"
#include "server/storage/database.h"

namespace mv::server {
namespace {

constexpr auto kSweepInterval = std::chrono::hours(1);
/// Enough for one player's game, which sends a request or two at a time.
constexpr int kEmbeddedThreads = 2;

// Wildcard addresses can be listened on but are no address to connect to, so they become loopback.
// Any other host with a colon is IPv6 and needs brackets before a port: "::1" becomes "[::1]".
std::string UrlHost(const std::string& host) {
  if (host == "0.0.0.0") return "127.0.0.1";
  if (host == "::") return "[::1]";
  return host.find(':') != std::string::npos ? "[" + host + "]" : host;
}

}  // namespace

/// Sweeps the expired rows away now and then, until it is destroyed.
class Sweeper {
 public:
  // The first sweep runs at once, later ones an hour apart. The service must outlive this object,
  // as the thread keeps a reference to it.
  explicit Sweeper(const Service& service)
      : thread_([this, &service] {
          // Held during a sweep and released only while waiting, so the destructor waits for a
          // running sweep to finish.
          std::unique_lock lock(mutex_);
          while (!stop_) {
            try {
              service.SweepExpired();
            } catch (const std::exception& error) {
              // A failed sweep is only logged, and the next interval tries again. An exception
              // leaving the thread would end the program.
              spdlog::warn("could not sweep expired sessions: {}", error.what());
            }
            // The predicate ignores spurious wake-ups and returns at once when `stop_` was set
            // before the wait began.
            wake_.wait_for(lock, kSweepInterval, [this] { return stop_; });
          }
        }) {}
  ~Sweeper() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }

 private:
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stop_ = false;
  // Declared last, so that the mutex, condition and flag are constructed before the thread that
  // uses them starts.
  std::thread thread_;
};

RunningServer::RunningServer(const ServeOptions& options) {
  std::error_code error;
  // The error is not looked at, because the check below decides: a folder that already exists
  // passes, a file of that name does not.
  std::filesystem::create_directories(options.storage, error);
  if (!std::filesystem::is_directory(options.storage)) {
    throw std::runtime_error("--storage " + options.storage + " is not a folder that can be made");
  }
  database_ = Database::Open(options.database);
  // The clock is kept as a distance from real time: asked for 5,000 ms when the real clock reads
  // 2,000, the offset is 3,000.
  const std::int64_t offset = options.clockMs ? *options.clockMs - ServerClock::RealNow() : 0;
  clock_ = std::make_unique<ServerClock>(offset, options.testOperations);
  if (options.testOperations && options.clockMs) {
    database_->Write([&](Transaction& tx) { clock_->Share(tx); });
  }
  try {
    // The cast comes before the multiplication, which in `int` would overflow from 2048 MiB on.
    const HttpLimits limits{
        .mostConnections = options.maxConnections,
        .mostRequestMemory = static_cast<std::size_t>(options.requestMemoryMib) * 1024 * 1024};
    // Created before `service_`, since the service's settings need the URL with the port actually
    // bound. The handlers reach `service_` through `this` when called, so none may run before this
    // constructor ends.
    http_ = std::make_unique<HttpServer>(
        options.host, options.port,
        [this](HttpRequest& request) { return service_->Handle(request); }, limits,
        [this](std::string_view path) { return service_->OpenChannel(path); });
  } catch (const std::exception& failure) {
    throw std::runtime_error("cannot listen at " + options.host + ":" +
                             std::to_string(options.port) + ": " + failure.what());
  }
  url_ = "http://" + UrlHost(options.host) + ":" + std::to_string(http_->Port());
  service_ = std::make_unique<Service>(
      *database_, *clock_,
      ServiceSettings{.publicUrl = options.publicUrl.empty() ? url_ : options.publicUrl,
                      .storage = options.storage,
                      .testOperations = options.testOperations,
                      .limits = options.limits,
                      .requestThreads = options.threads});
  // Last, because its thread uses the service, and through it the database and clock, from the
  // moment it starts.
  sweeper_ = std::make_unique<Sweeper>(*service_);
}

RunningServer::~RunningServer() {
  // The sweeper and the front use the service, and the service the database.
  sweeper_.reset();
  // The remaining members go in reverse order of declaration: service, clock, then database, each
  // after what uses it.
  http_.reset();
}

std::string RunningServer::DatabaseKind() const { return std::string(database_->Kind()); }

void RunningServer::Run(int threads, bool stopOnSignals) { http_->Run(threads, stopOnSignals); }

void RunningServer::Stop() { http_->Stop(); }

void RunningServer::SetClock(std::int64_t utcMs) { clock_->SetOwn(utcMs); }
void RunningServer::AdvanceClock(std::int64_t ms) { clock_->Advance(ms); }
void RunningServer::SetTestOperations(bool on) { service_->SetTestOperations(on); }

// `server_` is complete before the thread starts, and if it throws there is no thread to join. The
// thread count is given twice, to size the service's password hashing and to serve, and both
// should agree.
EmbeddedServer::EmbeddedServer(const std::string& database, const std::string& storage)
    : server_(ServeOptions{.database = database, .storage = storage, .threads = kEmbeddedThreads}),
      thread_([this] { server_.Run(kEmbeddedThreads, false); }) {}

EmbeddedServer::~EmbeddedServer() {
  // `Stop` makes `Run` return so that the join can end. Destroying a thread that is still joinable
  // would terminate the program.
  server_.Stop();
  thread_.join();
}

int Serve(const ServeOptions& options) {
  auto logger = spdlog::stderr_logger_mt("mistvale-server");
  spdlog::set_default_logger(logger);
  spdlog::set_pattern("%H:%M:%S.%e %l: %v");
  spdlog::set_level(spdlog::level::from_str(options.log));

  std::unique_ptr<RunningServer> server;
  try {
    server = std::make_unique<RunningServer>(options);
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "mistvale-server: %s\n", failure.what());
    return 1;
  }
  spdlog::info("serving {} on {}{}", server->DatabaseKind(), server->Url(),
               options.testOperations ? " with the test operations" : "");
  // Logs go to stderr, so stdout carries just this line for a program that waits for the URL. The
  // flush matters when stdout is a pipe, which is buffered in blocks.
  std::printf("listening on %s\n", server->Url().c_str());
  std::fflush(stdout);
  server->Run(options.threads, true);
  spdlog::info("stopped");
  return 0;
}

}  // namespace mv::server
