// The real game on a real save, dying of a crash: it leaves a report, and its save stays whole.

#include "platform/crash_report.h"

#include <csignal>
#include <fstream>
#include <thread>

#include "app/game.h"
#include "foundation/crash_metadata.h"
#include "foundation/player/player_data_manager.h"
#include "platform/save_file.h"
#include "support/apart.h"
#include "support/engine_fixture.h"
#include "support/temp_folder.h"

namespace mv {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// The error code keeps a missing crashes folder from throwing; the list is then empty.
std::vector<fs::path> Reports(const fs::path& folder) {
  std::vector<fs::path> reports;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder / "crashes", error)) {
    reports.push_back(entry.path());
  }
  return reports;
}

// Copies the whole file in one go; a file that cannot be opened reads as an empty string.
std::string Read(const fs::path& path) {
  return (std::ostringstream() << std::ifstream(path).rdbuf()).str();
}

/// As the network's threads could: an exception that leaves a thread ends the process.
void ThrowOnAThread() {
  // Nothing catches this in the thread, so std::terminate aborts the process before join can
  // return; hence the SIGABRT expected below.
  std::thread([] { throw std::runtime_error("the rats won"); }).join();
}

// A child process plays and crashes while the parent waits, reads the report left in the folder
// and then starts the game again on the same save.
TEST(CrashReport, ACrashLeavesAReportWithTheMetadataAndTheSaveOpensWhole) {
  const struct {
    const char* name;
    void (*crash)();
    int signal;
    const char* cause;
  } cases[] = {
      {"bad access", [] { raise(SIGSEGV); }, SIGSEGV, "Cause: signal SIGSEGV"},
      {"uncaught exception", ThrowOnAThread, SIGABRT,
       "Cause: an exception that nothing caught: the rats won"},
  };
  for (const auto& c : cases) {
    const TempFolder folder;
    const pid_t game = Spawn([&] {
      // Declared before the platform, whose events are wrapped around the reporter, so that the
      // reporter outlives them.
      CrashReporter reporter(folder.path);
      Platform platform{
          .preferences = Preferences(OpenSaveFile(folder.path)),
          .events = ReportingCrashes(std::make_unique<RecordedEvents>(), reporter),
      };
      Game running(TestContent(), platform, /*seed=*/1);
      reporter.Install();
      for (int tick = 0; tick < 10; ++tick) running.engine.Tick();
      PlayerDataManager::Instance().SetGemCount(77, /*toPlayfab=*/false);
      InitializeCrashCustomMetaData();
      running.engine.Tick();
      // The temporary stream closes at the end of this statement, so the number is written out
      // before the crash, which runs no destructors.
      std::ofstream(folder.path / "gems") << PlayerDataManager::Instance().GetGemCount();
      c.crash();
    });
    int status = 0;
    waitpid(game, &status, 0);
    // The process must die of the signal itself; an ordinary exit after writing the report would
    // fail here.
    ASSERT_TRUE(WIFSIGNALED(status)) << c.name;
    EXPECT_EQ(WTERMSIG(status), c.signal) << c.name;

    const std::vector<fs::path> reports = Reports(folder.path);
    ASSERT_THAT(reports, SizeIs(1)) << c.name;
    EXPECT_EQ(reports[0].extension(), ".txt");
    const std::string report = Read(reports[0]);
    EXPECT_THAT(report, HasSubstr(c.cause)) << c.name;
    for (const std::string& line :
         {"AppVersion: " + Platform::GameVersion(), std::string("Level: 1"),
          std::string("ActiveScene: "), std::string("ActiveEvent: ")}) {
      EXPECT_THAT(report, HasSubstr(line)) << c.name;
    }
    EXPECT_THAT(report, HasSubstr("Stack:\n")) << c.name;

    // -1 stays if the file cannot be read, so the comparison below fails instead of passing by
    // chance.
    int gems = -1;
    std::ifstream(folder.path / "gems") >> gems;
    RunApart([&] {
      ErrorWatch errors;
      Platform platform{.preferences = Preferences(OpenSaveFile(folder.path))};
      Game started(TestContent(), platform, /*seed=*/1);
      started.engine.Tick();
      EXPECT_EQ(PlayerDataManager::Instance().GetGemCount(), gems);
      EXPECT_EQ(Prefs().Recovery(), SaveRecovery::None);
      EXPECT_THAT(errors.Take(), IsEmpty());
    });
  }
}

TEST(CrashReport, OnlyTheNewestReportsAreKeptAndUnfinishedOnesGo) {
  const TempFolder folder;
  fs::create_directories(folder.path / "crashes");
  for (int i = 0; i < CrashReporter::kKeptReports + 3; ++i) {
    // Padding to twelve digits makes the order of names the order of age. The numbers start at
    // 1000 and three files are too many, so 1000 to 1002 go and 1003 comes first.
    std::ofstream(folder.path / "crashes" / fmt::format("crash-{:012}-1.txt", 1000 + i));
  }
  // Has the highest number of all, yet goes because it is unfinished; constructing the reporter
  // does the clearing.
  std::ofstream(folder.path / "crashes" / "crash-000000002000-1.txt.part");
  const CrashReporter reporter(folder.path);
  std::vector<fs::path> left = Reports(folder.path);
  std::ranges::sort(left);
  ASSERT_THAT(left, SizeIs(CrashReporter::kKeptReports));
  EXPECT_EQ(left.front().filename(), "crash-000000001003-1.txt");
}

}  // namespace
}  // namespace mv
