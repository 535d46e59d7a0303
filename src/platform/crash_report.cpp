/*
 * Keeps a crash report ready while the game runs and writes it out when the process dies.
 * SetMetadata renders the metadata into a spare buffer and then makes that buffer current; Install
 * stores the folder and hooks the fatal signals and the terminate handler. A signal, an uncaught
 * exception or a call of Report then ends in WriteReport, which copies the buffers to a file.
 * These steps meet in the file-wide `prepared`, which is why one reporter at a time can be
 * installed.
 */
#include "platform/crash_report.h"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <exception>
#include <vector>

#include "engine/core/log.h"

namespace mv {
namespace {

namespace fs = std::filesystem;

// A dying process may not allocate, lock or format: everything the report needs is kept ready in
// fixed buffers, and it is written with the bare system calls that a signal handler may make.
constexpr std::size_t kMetadataBytes = 16 << 10;
constexpr std::size_t kPathBytes = 1024;
constexpr std::size_t kCauseBytes = 1024;
constexpr int kStackFrames = 64;
constexpr std::size_t kSignalStackBytes = 64 << 10;
constexpr std::string_view kPrefix = "crash-";
constexpr std::string_view kSuffix = ".txt";

struct FatalSignal {
  int number;
  const char* cause;
};
constexpr std::array kFatalSignals{
    FatalSignal{SIGSEGV, "signal SIGSEGV: a bad memory access"},
    FatalSignal{SIGBUS, "signal SIGBUS: a bad memory access"},
    FatalSignal{SIGFPE, "signal SIGFPE: an arithmetic fault"},
    FatalSignal{SIGILL, "signal SIGILL: an illegal instruction"},
    FatalSignal{SIGABRT, "signal SIGABRT: the game aborted"},
    FatalSignal{SIGTRAP, "signal SIGTRAP: a failed check"},
    FatalSignal{SIGSYS, "signal SIGSYS: a bad system call"},
};

struct Prepared {
  /// Two copies, so that the one being rewritten is never the one a crash reads.
  char metadata[2][kMetadataBytes];
  // Bytes of text in each copy, without the closing zero.
  std::size_t length[2] = {0, 0};
  // The copy that a crash reads. It changes only once the other copy and its length are complete.
  std::atomic<int> current{0};
  // Empty until Install fills it and again once the reporter is destroyed; WriteReport then writes
  // nothing.
  char folder[kPathBytes] = {};
  std::atomic<bool> isReported{false};
};

Prepared prepared;
const CrashReporter* installed = nullptr;
// What each signal did before Install, in the order of kFatalSignals, for the destructor to put
// back.
std::array<struct sigaction, kFatalSignals.size()> previousActions;
std::terminate_handler previousTerminate = nullptr;
char signalStack[kSignalStackBytes];

/// Appends to a fixed buffer, cutting off what does not fit.
class Writer {
 public:
  Writer(char* buffer, std::size_t capacity) : buffer_(buffer), capacity_(capacity) {}

  Writer& operator<<(std::string_view text) {
    // One byte is held back for the closing zero. With a capacity of 8 and 5 bytes in, the room is
    // 2; a full buffer has a room of 0 and drops the rest. The capacity must be at least 1.
    const std::size_t room = capacity_ - 1 - length_;
    const std::size_t taken = std::min(room, text.size());
    std::memcpy(buffer_ + length_, text.data(), taken);
    length_ += taken;
    buffer_[length_] = '\0';
    return *this;
  }
  Writer& operator<<(const char* text) {
    return *this << std::string_view(text, std::strlen(text));
  }
  /// Zero-padded to `width` digits.
  Writer& Number(unsigned long long value, int width = 1) {
    char digits[24];
    int count = 0;
    // The digits come out lowest first and are written from the back: 42 at width 4 is stored as
    // 2, 4, 0, 0 and written as 0042.
    do {
      digits[count++] = static_cast<char>('0' + value % 10);
      value /= 10;
    } while (value != 0 && count < 24);
    while (count < width && count < 24) digits[count++] = '0';
    while (count > 0) *this << std::string_view(&digits[--count], 1);
    return *this;
  }
  std::size_t Length() const { return length_; }

 private:
  char* buffer_;
  std::size_t capacity_;
  std::size_t length_ = 0;
};

void WriteAll(int file, const char* bytes, std::size_t length) {
  while (length > 0) {
    // A write may take only part of the bytes, so the loop goes on from where it stopped; one that
    // a signal interrupted is tried again.
    const ssize_t written = write(file, bytes, length);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    bytes += written;
    length -= static_cast<std::size_t>(written);
  }
}

/// Safe in a signal handler. Writes under a temporary name and renames it, so that a report is
/// either whole or not there.
void WriteReport(const char* cause) {
  // After OnTerminate has reported, its abort arrives here again as SIGABRT and turns back, so the
  // exception's text stays the recorded cause.
  if (prepared.isReported.exchange(true) || prepared.folder[0] == '\0') return;
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);

  // The spare 64 bytes hold what follows the folder: slash, prefix, 12 digits, dash and suffix
  // make 24 characters, and the process id comes on top.
  char path[kPathBytes + 64];
  Writer name(path, sizeof path);
  name << prepared.folder << "/" << kPrefix;
  // 1767614400 becomes 001767614400: times of equal width let RemoveOldReports sort the names as
  // plain text.
  name.Number(static_cast<unsigned long long>(now.tv_sec), 12) << "-";
  name.Number(static_cast<unsigned long long>(getpid())) << kSuffix;
  char part[sizeof path + 8];
  Writer(part, sizeof part) << path << ".part";

  const int file = open(part, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (file < 0) return;
  char head[kCauseBytes + 128];
  Writer header(head, sizeof head);
  header << "Mistvale crash report\nCause: " << cause << "\nTime: ";
  header.Number(static_cast<unsigned long long>(now.tv_sec)) << " (Unix seconds)\n\n";
  WriteAll(file, head, header.Length());
  const int current = prepared.current.load();
  WriteAll(file, prepared.metadata[current], prepared.length[current]);
  constexpr std::string_view kStackHeading = "\nStack:\n";
  WriteAll(file, kStackHeading.data(), kStackHeading.size());
  void* frames[kStackFrames];
  // This variant writes straight to the file, where backtrace_symbols would allocate its result.
  backtrace_symbols_fd(frames, backtrace(frames, kStackFrames), file);
  // Flushed to the disk before the rename, so that the final name does not appear ahead of its
  // contents if the machine goes down too.
  fsync(file);
  close(file);
  rename(part, path);
}

void OnFatalSignal(int number, siginfo_t*, void*) {
  for (const FatalSignal& each : kFatalSignals) {
    if (each.number == number) WriteReport(each.cause);
  }
  // The handler was reset as it ran: raised again, the signal ends the process as it would have.
  raise(number);
}

[[noreturn]] void OnTerminate() {
  char cause[kCauseBytes];
  Writer text(cause, sizeof cause);
  text << "an exception that nothing caught";
  try {
    // Rethrowing is the way to reach the exception's what(). Without a current exception, or with
    // one not derived from std::exception, the general text above stands alone.
    if (const std::exception_ptr error = std::current_exception()) std::rethrow_exception(error);
  } catch (const std::exception& error) {
    text << ": " << error.what();
  } catch (...) {
  }
  WriteReport(cause);
  std::abort();
}

/// A report's value stays on its line.
std::string OneLine(std::string_view value) {
  // This allocates, so it serves SetMetadata and Report, which run in a living process, and must
  // stay out of the signal handler.
  std::string line(value);
  std::ranges::replace_if(
      line, [](char c) { return c == '\n' || c == '\r'; }, ' ');
  return line;
}

void RemoveOldReports(const fs::path& folder) {
  std::error_code error;
  std::vector<fs::path> reports;
  // Given an error code, the iterator of a folder that does not exist yet is simply at its end
  // instead of throwing.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(kPrefix)) continue;
    // Left by a process that ended before its rename; it does not count towards the kept reports.
    if (name.ends_with(".part")) {
      fs::remove(entry.path(), error);
    } else if (name.ends_with(kSuffix)) {
      reports.push_back(entry.path());
    }
  }
  // The names begin with the time, padded, so they sort from the oldest.
  std::ranges::sort(reports);
  // Signed, because fewer reports than the limit give a negative excess and an idle loop: of 13
  // reports the oldest 3 go, while 4 give -6 and all stay.
  const auto excess = static_cast<std::ptrdiff_t>(reports.size()) - CrashReporter::kKeptReports;
  for (std::ptrdiff_t i = 0; i < excess; ++i)
    fs::remove(reports[static_cast<std::size_t>(i)], error);
}

// Owns the sink it wraps but only refers to the reporter, which must therefore outlive it.
class ReportingSink : public EventSink {
 public:
  ReportingSink(std::unique_ptr<EventSink> sink, CrashReporter& reporter)
      : sink_(std::move(sink)), reporter_(reporter) {}

  void Record(EventChannel channel, std::string_view name, std::string_view detail) override {
    if (channel == EventChannel::CrashMetadata) reporter_.SetMetadata(name, detail);
    sink_->Record(channel, name, detail);
  }

 private:
  std::unique_ptr<EventSink> sink_;
  CrashReporter& reporter_;
};

}  // namespace

// Old reports are cleared as soon as a reporter is built, whether or not it is installed later.
CrashReporter::CrashReporter(const fs::path& dataFolder) : folder_(dataFolder / "crashes") {
  RemoveOldReports(folder_);
}

CrashReporter::~CrashReporter() {
  // A reporter that was never installed, or whose Install gave up, has no handlers to put back and
  // must not disturb those of another.
  if (installed != this) return;
  for (std::size_t i = 0; i < kFatalSignals.size(); ++i) {
    sigaction(kFatalSignals[i].number, &previousActions[i], nullptr);
  }
  std::set_terminate(previousTerminate);
  prepared.folder[0] = '\0';
  installed = nullptr;
}

void CrashReporter::SetMetadata(std::string_view key, std::string_view value) {
  metadata_.insert_or_assign(std::string(key), OneLine(value));
  Render();
}

void CrashReporter::Render() {
  // With copy 0 current, copy 1 is rewritten and the store at the end switches over, so a crash in
  // between still finds the earlier text. What exceeds the buffer is cut from the end, and as the
  // map is sorted, the last keys are lost first.
  const int next = 1 - prepared.current.load();
  Writer text(prepared.metadata[next], kMetadataBytes);
  for (const auto& [key, value] : metadata_) text << key << ": " << value << "\n";
  prepared.length[next] = text.Length();
  prepared.current.store(next);
}

void CrashReporter::Install() {
  if (installed) throw std::logic_error("another crash reporter is installed");
  std::error_code error;
  fs::create_directories(folder_, error);
  // Nothing is hooked in this case and `installed` stays null, so Report does nothing and the game
  // runs on without reports.
  if (error || folder_.string().size() >= kPathBytes) {
    LogWarning("Crash reports cannot be kept in {}: {}", folder_.string(), error.message());
    return;
  }
  // Folder, flag and metadata are set before the first handler, so that a signal during the rest
  // of Install finds them ready.
  Writer(prepared.folder, kPathBytes) << folder_.string();
  prepared.isReported = false;
  Render();

  // The first call loads what the stack walk needs, which a dying process could not.
  void* frame[1];
  backtrace(frame, 1);
  // A stack that has overflowed leaves the handler no room: it runs on one of its own.
  stack_t alternate{.ss_sp = signalStack, .ss_flags = 0, .ss_size = sizeof signalStack};
  // An alternate stack belongs to the thread that sets it; other threads run the handler on their
  // own stack.
  sigaltstack(&alternate, nullptr);
  struct sigaction action {};
  action.sa_sigaction = OnFatalSignal;
  // SA_RESETHAND restores the default action as the handler starts. Without it, the signal that
  // OnFatalSignal raises would come back to the handler instead of ending the process.
  action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
  sigemptyset(&action.sa_mask);
  for (std::size_t i = 0; i < kFatalSignals.size(); ++i) {
    sigaction(kFatalSignals[i].number, &action, &previousActions[i]);
  }
  previousTerminate = std::set_terminate(OnTerminate);
  installed = this;
}

void CrashReporter::Report(std::string_view cause) {
  if (installed != this) return;
  // A longer cause is cut to 1023 bytes.
  char text[kCauseBytes];
  Writer(text, sizeof text) << OneLine(cause);
  WriteReport(text);
}

std::unique_ptr<EventSink> ReportingCrashes(std::unique_ptr<EventSink> sink,
                                            CrashReporter& reporter) {
  return std::make_unique<ReportingSink>(std::move(sink), reporter);
}

}  // namespace mv
