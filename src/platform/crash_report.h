// What the game leaves behind when it dies: a report in the data folder's "crashes", with the
// metadata that the game keeps up to date as it runs (its version, the player, the level, the
// scene, the running events, the network and more), the cause, and the stack. There is no crash
// service: the reports stay on the machine, for the player to send with a support request.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/event_sink.h"

namespace mv {

class CrashReporter {
 public:
  /// The newest reports that are kept; older ones are removed as the game starts.
  static constexpr int kKeptReports = 10;

  /// Reports go to `dataFolder`/crashes.
  explicit CrashReporter(const std::filesystem::path& dataFolder);
  ~CrashReporter();
  CrashReporter(const CrashReporter&) = delete;
  CrashReporter& operator=(const CrashReporter&) = delete;

  /// A later value of a key replaces the earlier one. Main thread only.
  void SetMetadata(std::string_view key, std::string_view value);

  /// Until this reporter is destroyed, a fatal signal (a bad access, an abort, a failed check) or
  /// an exception that nothing catches leaves a report before the process dies. One at a time.
  void Install();
  /// Leaves a report now, for a failure that the game caught on its way out. Once a run: a crash
  /// already reported is not reported again.
  void Report(std::string_view cause);

  const std::filesystem::path& Folder() const { return folder_; }

 private:
  /// Writes the metadata out ahead, so that a dying process has only to copy it.
  void Render();

  std::filesystem::path folder_;
  std::map<std::string, std::string, std::less<>> metadata_;
};

/// Hands crash metadata to `reporter` as well as to `sink`, which gets every event as before.
std::unique_ptr<EventSink> ReportingCrashes(std::unique_ptr<EventSink> sink,
                                            CrashReporter& reporter);

}  // namespace mv
