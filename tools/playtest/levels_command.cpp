/*
 * Starts the chosen runs in a pool and prints one JSON line for each outcome. Replays come first,
 * then either the range of levels or the given files, each with as many seeds as asked. Failures
 * are counted as the outcomes come in, and the command throws at the end if there were any.
 */
#include "board/records/level_loader.h"
#include "engine/core/log.h"
#include "playtest/commands.h"
#include "playtest/level/level_run.h"
#include "playtest/process_pool.h"

namespace mv::playtest {
namespace {

void StartRun(ProcessPool& pool, Content& content, RunPlan plan, const LevelsOptions& options,
              int& failures) {
  if (!options.recordFolder.empty()) {
    plan.recordPath = fmt::format("{}/level{}-seed{}-{}.input", options.recordFolder, plan.level,
                                  plan.seed, plan.isMonkey ? "monkey" : "greedy");
  }
  const auto play = [&] {
    const RunReport report = PlayLevel(content, plan);
    // A stuck or failed run throws its own report line, so it counts as a failure and still prints
    // in full. A lost level is sound and does not count.
    if (!report.IsSound()) throw std::runtime_error(report.ToLine());
    return report.ToLine();
  };
  pool.Start(play, [&failures, crash = RunReport{plan.level, plan.seed}](auto& outcome) mutable {
    failures += !outcome.succeeded;
    crash.problem = outcome.text;
    // Text that is not a report gets one made from the level and seed, with the result "error".
    fmt::print("{}\n", outcome.text.starts_with('{') ? outcome.text : crash.ToLine());
    std::fflush(stdout);
  });
}

}  // namespace

void PlayLevels(const LevelsOptions& options) {
  SetConsoleLogLevel(LogLevel::Error);
  Content content(Content::DefaultFolder());
  ProcessPool pool(options.jobs);
  int failures = 0;
  RunPlan plan{.level = options.from,
               .hero = CatType{options.hero},
               .isMonkey = options.player == "monkey",
               .draws = options.draws};
  const auto startRuns = [&] {
    for (int run = 0; run < options.runs; ++run) {
      plan.seed = options.seed + run;
      StartRun(pool, content, plan, options, failures);
    }
  };
  for (const std::string& replay : options.replays) {
    RunPlan replayPlan = ReplayPlan(replay);
    replayPlan.draws = options.draws;
    StartRun(pool, content, replayPlan, options, failures);
  }
  if (options.files.empty() && options.replays.empty()) {
    // `max` lets a single level be given: from 5 with an end of 0 plays level 5.
    for (; plan.level <= std::max(options.from, options.to); ++plan.level) startRuns();
  }
  for (const std::string& file : options.files) {
    plan.levelData = BasicMatch3::ReadLevelFromFile(file);
    startRuns();
    // Each file takes the next level number: from 5, two files play as 5 and 6.
    ++plan.level;
  }
  // Comes before the count is read, as the outcomes add to it.
  pool.Finish();
  if (failures > 0) {
    throw std::runtime_error(fmt::format("{} of the runs were stuck or went wrong", failures));
  }
}

}  // namespace mv::playtest
