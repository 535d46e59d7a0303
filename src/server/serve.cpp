#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <thread>

#include "server/http/http_server.h"
#include "server/programs.h"
#include "server/service.h"
#include "server/storage/database.h"

namespace mv::server {
namespace {

constexpr auto kSweepInterval = std::chrono::hours(1);

std::string UrlHost(const std::string& host) {
  if (host == "0.0.0.0") return "127.0.0.1";
  if (host == "::") return "[::1]";
  return host.find(':') != std::string::npos ? "[" + host + "]" : host;
}

/// Sweeps the expired rows away now and then, until it is destroyed.
class Sweeper {
 public:
  explicit Sweeper(const Service& service)
      : thread_([this, &service] {
          std::unique_lock lock(mutex_);
          while (!stop_) {
            try {
              service.SweepExpired();
            } catch (const std::exception& error) {
              spdlog::warn("could not sweep expired sessions: {}", error.what());
            }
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
  std::thread thread_;
};

}  // namespace

int Serve(const ServeOptions& options) {
  auto logger = spdlog::stderr_logger_mt("mistvale-server");
  spdlog::set_default_logger(logger);
  spdlog::set_pattern("%H:%M:%S.%e %l: %v");
  spdlog::set_level(spdlog::level::from_str(options.log));

  std::error_code error;
  std::filesystem::create_directories(options.storage, error);
  if (!std::filesystem::is_directory(options.storage)) {
    std::fprintf(stderr, "mistvale-server: --storage %s is not a folder that can be made\n",
                 options.storage.c_str());
    return 1;
  }
  std::unique_ptr<Database> database;
  try {
    database = Database::Open(options.database);
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "mistvale-server: %s\n", failure.what());
    return 1;
  }
  const std::int64_t offset = options.clockMs ? *options.clockMs - ServerClock::RealNow() : 0;
  const ServerClock clock(offset, options.testOperations);
  if (options.testOperations && options.clockMs) {
    database->Write([&](Transaction& tx) { clock.Share(tx); });
  }

  std::unique_ptr<HttpServer> http;
  std::unique_ptr<Service> service;
  try {
    http = std::make_unique<HttpServer>(
        options.host, options.port, [&](HttpRequest& request) { return service->Handle(request); });
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "mistvale-server: cannot listen at %s:%u: %s\n", options.host.c_str(),
                 options.port, failure.what());
    return 1;
  }
  const std::string url = "http://" + UrlHost(options.host) + ":" + std::to_string(http->Port());
  service = std::make_unique<Service>(
      *database, clock,
      ServiceSettings{.publicUrl = options.publicUrl.empty() ? url : options.publicUrl,
                      .storage = options.storage,
                      .testOperations = options.testOperations});
  const Sweeper sweeper(*service);
  spdlog::info("serving {} on {}{}", database->Kind(), url,
               options.testOperations ? " with the test operations" : "");
  std::printf("listening on %s\n", url.c_str());
  std::fflush(stdout);
  http->Run(options.threads);
  spdlog::info("stopped");
  return 0;
}

}  // namespace mv::server
