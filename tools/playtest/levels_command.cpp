#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "engine/core/log.h"
#include "playtest/commands.h"
#include "playtest/level/level_run.h"

namespace mv::playtest {
namespace {

void PrintLine(const RunReport& report) {
  fmt::print("{}\n", report.ToLine());
  std::fflush(stdout);
}

/// Gives each run a process of its own, so that a crash is one more result and not the end.
class RunPool {
 public:
  RunPool(Content& content, int jobs) : content_(content), jobs_(jobs) {}

  void Start(const RunPlan& plan) {
    if (std::ssize(running_) >= jobs_) AwaitOne();
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot start another process");
    if (child == 0) {
      const RunReport report = PlayLevel(content_, plan);
      PrintLine(report);
      _exit(report.IsSound() ? 0 : kReported);
    }
    running_[child] = {plan.level, plan.seed};
  }

  /// Gives the number of runs that failed.
  int Finish() {
    while (!running_.empty()) AwaitOne();
    return failures_;
  }

 private:
  static constexpr int kReported = 3;

  void AwaitOne() {
    int status = 0;
    RunReport report = std::move(running_.extract(wait(&status)).mapped());
    if (status == 0) return;
    ++failures_;
    if (WIFEXITED(status) && WEXITSTATUS(status) == kReported) return;
    report.problem = WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "the process failed";
    PrintLine(report);
  }

  Content& content_;
  int jobs_;
  std::map<pid_t, RunReport> running_;
  int failures_ = 0;
};

}  // namespace

void PlayLevels(const LevelsOptions& options) {
  SetConsoleLogLevel(LogLevel::Error);
  Content content(Content::DefaultFolder());
  RunPool pool(content, options.jobs);
  RunPlan plan{.level = options.from,
               .hero = CatType{options.hero},
               .isMonkey = options.player == "monkey",
               .draws = options.draws};
  const auto startRuns = [&] {
    for (int run = 0; run < options.runs; ++run) {
      plan.seed = options.seed + run;
      pool.Start(plan);
    }
  };
  if (options.files.empty()) {
    for (; plan.level <= std::max(options.from, options.to); ++plan.level) startRuns();
  }
  for (const std::string& file : options.files) {
    plan.levelData = ReadLevelFile(file);
    startRuns();
    ++plan.level;
  }
  if (const int failures = pool.Finish()) {
    throw std::runtime_error(fmt::format("{} of the runs were stuck or went wrong", failures));
  }
}

}  // namespace mv::playtest
