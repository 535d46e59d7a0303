// The whole game's monkey: runs side by side, each in a process of its own, a line each.

#include <chrono>

#include "engine/core/log.h"
#include "playtest/commands.h"
#include "playtest/monkey/monkey_run.h"
#include "playtest/process_pool.h"

namespace mv::playtest {
namespace {

// The place of the name in kServerModeNames becomes the enumerator's value, so the names must
// stand in the order of ServerMode.
ServerMode ModeNamed(std::string_view name) {
  const auto found = std::ranges::find(kServerModeNames, name);
  if (found == kServerModeNames.end()) throw std::invalid_argument("no such mode");
  return ServerMode(found - kServerModeNames.begin());
}

}  // namespace

void PlayMonkeys(const MonkeyOptions& options) {
  SetConsoleLogLevel(LogLevel::Error);
  Content content(Content::DefaultFolder());
  ProcessPool pool(options.jobs);
  int failures = 0;
  std::array<int, kServerModeNames.size()> runsOfMode{};
  std::array<double, kServerModeNames.size()> secondsOfMode{};
  const auto start = std::chrono::steady_clock::now();
  for (int run = 0; run < options.runs; ++run) {
    // Without a named mode the runs take turns: with four modes, run 5 gets mode 5 % 4 = 1. Seeds
    // count up from the first, so a single run can be repeated from its printed seed and mode.
    const MonkeyPlan plan{.seed = options.seed + run,
                          .mode = options.mode.empty() ? ServerMode(run % kServerModeNames.size())
                                                       : ModeNamed(options.mode),
                          .minutes = options.minutes,
                          .keepFolder = options.keep};
    // The plan is copied because it ends with this pass of the loop. An unsound run throws its
    // report line, which marks the outcome as failed and still hands over the full report.
    const auto play = [&content, plan] {
      const MonkeyReport report = PlayMonkey(content, plan);
      if (!report.IsSound()) throw std::runtime_error(report.ToLine());
      return report.ToLine();
    };
    pool.Start(play, [&, plan](const ProcessPool::Outcome& outcome) {
      failures += !outcome.succeeded;
      const auto mode = static_cast<std::size_t>(plan.mode);
      ++runsOfMode[mode];
      // Each run's own time, so that a mode's rate does not hang on what ran beside it.
      const std::size_t at = outcome.text.find(R"("seconds":)");
      // The key with its quotes and colon is 10 characters long, and stod stops at the comma after
      // the number. A text without the key adds no time, though its run is counted.
      if (at != std::string::npos) secondsOfMode[mode] += std::stod(outcome.text.substr(at + 10));
      if (outcome.text.starts_with('{')) {
        fmt::print("{}\n", outcome.text);
      } else {
        // A text that is no report comes from a run that broke off before it could make one.
        // Wrapping it keeps the output at one JSON object a line.
        MonkeyReport crash{.seed = plan.seed, .mode = plan.mode, .problem = outcome.text};
        fmt::print("{}\n", crash.ToLine());
      }
      std::fflush(stdout);
    });
  }
  // The totals below are complete only once every outcome has been handled.
  pool.Finish();
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  for (std::size_t mode = 0; mode < kServerModeNames.size(); ++mode) {
    if (runsOfMode[mode] == 0) continue;
    // Ten runs that took 50 s between them give 0.200. The lower bound on the time avoids a
    // division by zero.
    fmt::print(stderr, "monkey: {} runs with the server {}, {:.3f} runs a second of one job\n",
               runsOfMode[mode], kServerModeNames[mode],
               runsOfMode[mode] / std::max(secondsOfMode[mode], 1e-3));
  }
  fmt::print(stderr, "monkey: {} runs in {:.0f} s at {} jobs, {:.3f} runs a second\n", options.runs,
             seconds, options.jobs, options.runs / std::max(seconds, 1e-3));
  if (failures > 0) {
    // Thrown last, after all lines and totals are out; main turns it into exit code 1.
    throw std::runtime_error(
        fmt::format("{} of the runs were stuck, went wrong or ended unequal", failures));
  }
}

}  // namespace mv::playtest
