// Where analytics, attribution and crash metadata go. None of it leaves the machine.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace mv {

enum class EventChannel { Analytics, Attribution, CrashMetadata };

class EventSink {
 public:
  virtual ~EventSink() = default;
  /// For crash metadata, `name` and `detail` are the key and its value.
  virtual void Record(EventChannel channel, std::string_view name, std::string_view detail) = 0;
};

/// Appends a line for each event to a file, which starts over when it has grown large; the one
/// before is kept beside it. A file that cannot be written is no reason to stop the game.
std::unique_ptr<EventSink> MakeEventLog(const std::string& file);

class RecordedEvents : public EventSink {
 public:
  struct Event {
    EventChannel channel;
    std::string name;
    std::string detail;
    bool operator==(const Event&) const = default;
  };

  void Record(EventChannel channel, std::string_view name, std::string_view detail) override {
    events.push_back({channel, std::string(name), std::string(detail)});
  }

  std::vector<Event> events;
};

}  // namespace mv
