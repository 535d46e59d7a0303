#include <CLI/CLI.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "engine/core/log.h"
#include "playtest/commands.h"
#include "playtest/level/level_run.h"

namespace mv::playtest {
namespace {

struct Options {
  int from = 1;
  int to = 0;
  std::vector<std::string> files;
  int runs = 1;
  std::uint64_t seed = 1;
  int hero = 0;
  std::string player = "greedy";
  int jobs = 1;
  bool draws = false;
};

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

void PlayLevels(const Options& options) {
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

}  // namespace

void AddLevelsCommand(CLI::App& app) {
  auto options = std::make_shared<Options>();
  CLI::App& command = *app.add_subcommand("levels", "Plays whole levels, and prints a line a run");
  command.add_option("--from", options->from, "The first level")->check(CLI::PositiveNumber);
  CLI::Option* to = command.add_option("--to", options->to, "The last level");
  command.add_option("--file", options->files, "Level files, played as levels --from and up")
      ->excludes(to);
  command.add_option("--runs", options->runs, "Runs of each level")->check(CLI::PositiveNumber);
  command.add_option("--seed", options->seed, "Of each level's first run; the others count up");
  command.add_option("--hero", options->hero, "A cat type (default: the level's recommendation)")
      ->check(CLI::Range(1, static_cast<int>(CatType::VanCat)));
  command.add_option("--player", options->player)->check(CLI::IsMember({"greedy", "monkey"}));
  command.add_option("--jobs", options->jobs, "Runs at a time")->check(CLI::PositiveNumber);
  command.add_flag("--draw", options->draws, "Draw every tick");
  command.callback([options] { PlayLevels(*options); });
}

}  // namespace mv::playtest
