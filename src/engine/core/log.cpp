/*
 * Sends each line to the console on stderr, then to the registered listeners on the calling
 * thread. The outputs are built on first use, and their mutex guards the listener list; the
 * console's sink has its own lock.
 */
#include "engine/core/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <mutex>

namespace mv {
namespace {

struct Outputs {
  Outputs() { console.set_pattern("%H:%M:%S.%e %^%l%$: %v"); }

  spdlog::logger console{"mistvale", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
  // Recursive, so that a callback may itself log on the thread that already holds the lock.
  std::recursive_mutex mutex;
  std::vector<const LogListener::Callback*> listeners;
};

Outputs& TheOutputs() {
  static Outputs outputs;
  return outputs;
}

spdlog::level::level_enum ToSpdlog(LogLevel level) {
  using namespace spdlog::level;
  // The array must keep the order of `LogLevel`.
  return std::array{debug, info, warn, err}[static_cast<int>(level)];
}

}  // namespace

void Log(LogLevel level, std::string_view message) {
  Outputs& outputs = TheOutputs();
  outputs.console.log(ToSpdlog(level), message);
  const std::lock_guard lock(outputs.mutex);
  for (const LogListener::Callback* listener : outputs.listeners) (*listener)(level, message);
}

void SetConsoleLogLevel(LogLevel level) { TheOutputs().console.set_level(ToSpdlog(level)); }

LogListener::LogListener(Callback callback) : callback_(std::move(callback)) {
  const std::lock_guard lock(TheOutputs().mutex);
  TheOutputs().listeners.push_back(&callback_);
}

// Waits while another thread is calling listeners, so the callback is not destroyed in the middle
// of a call.
LogListener::~LogListener() {
  const std::lock_guard lock(TheOutputs().mutex);
  std::erase(TheOutputs().listeners, &callback_);
}

}  // namespace mv
