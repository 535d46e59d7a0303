/*
 * Writes each event as a tab-separated line with its UTC time, to a file that is moved aside on
 * opening if it is over 1 MiB.
 */
#include "platform/event_sink.h"

#include <fmt/chrono.h>

#include <filesystem>
#include <fstream>

namespace mv {
namespace {

constexpr std::uintmax_t kMaxLogBytes = 1 << 20;
// Indexed by the value of EventChannel, so the order must match the enum's.
constexpr const char* kChannelNames[] = {"analytics", "attribution", "crash-metadata"};

class EventLog : public EventSink {
 public:
  explicit EventLog(const std::string& file) {
    std::error_code missing;
    // For a missing file the size comes back as the largest value, so the error has to be checked
    // as well.
    if (std::filesystem::file_size(file, missing) > kMaxLogBytes && !missing) {
      std::filesystem::rename(file, file + ".old", missing);
    }
    log_.open(file, std::ios::app);
  }

  void Record(EventChannel channel, std::string_view name, std::string_view detail) override {
    // The line is flushed at once, so it is not lost in the stream's buffer if the game dies next.
    log_ << fmt::format("{:%FT%TZ}\t{}\t{}\t{}", fmt::gmtime(std::time(nullptr)),
                        kChannelNames[static_cast<int>(channel)], name, detail)
         << std::endl;
  }

 private:
  std::ofstream log_;
};

}  // namespace

std::unique_ptr<EventSink> MakeEventLog(const std::string& file) {
  return std::make_unique<EventLog>(file);
}

}  // namespace mv
