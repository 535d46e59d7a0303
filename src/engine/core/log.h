// The log. An error means a fault in the game or its content: tests and playtests fail on one.
// Trouble that the game expects and handles, such as being offline, is a warning.
#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string_view>

namespace mv {

enum class LogLevel { Debug, Info, Warning, Error };

/// May be called from any thread.
void Log(LogLevel level, std::string_view message);

/// Lines below this level are not printed, though listeners still get them. Starts at Info.
void SetConsoleLogLevel(LogLevel level);

template <class... Args>
void LogDebug(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Hears every line for as long as it lives, on the thread that logs it.
class LogListener {
 public:
  using Callback = std::function<void(LogLevel, std::string_view)>;
  explicit LogListener(Callback callback);
  ~LogListener();
  LogListener(const LogListener&) = delete;
  LogListener& operator=(const LogListener&) = delete;

 private:
  Callback callback_;
};

/// Runs one callback of the game. An exception ends that callback only, and is logged.
template <class Callback>
void Guarded(std::string_view what, Callback&& callback) {
  try {
    callback();
  } catch (const std::exception& error) {
    LogError("{} failed: {}", what, error.what());
  }
}

}  // namespace mv
