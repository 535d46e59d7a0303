// mistvale-levelgen: turns the campaign's designs into level files, and tunes them by playing.

#include <CLI/CLI.hpp>

#include <thread>

#include "engine/core/log.h"
#include "levelgen/campaign.h"

// Reads a range of levels and one subcommand, and hands the range to a Campaign built on the
// content folder, which does the work. An exception ends in exit status 1, and so does a `check`
// whose result is not zero.
int main(int argc, char** argv) {
  using namespace mv::levelgen;
  CLI::App app("Makes Mistvale's levels from content/campaign.", "mistvale-levelgen");
  // Subcommands copy the fallthrough setting as they are added, so it is set first; it lets `tune
  // --from 3` reach the app's own option.
  app.require_subcommand(1)->fallthrough();
  std::string source = "content";
  int first = 1, last = 0, runs = 20, jobs = std::thread::hardware_concurrency();
  bool redraw = false;
  app.add_option("--content", source, "The repository's content folder")->capture_default_str();
  const CLI::Option* from =
      app.add_option("--from", first, "The first level")->check(CLI::Range(1, kLevelCount));
  app.add_option("--to", last, "The last level (default: the first, or all without --from)")
      ->check(CLI::Range(1, kLevelCount));

  const CLI::App* show = app.add_subcommand("show", "Prints the levels' designs");
  app.add_subcommand("write", "Writes the level files, with the tuning that is stored");
  const CLI::App* check =
      app.add_subcommand("check", "Fails if a level file is not what `write` would make");
  CLI::App* tune = app.add_subcommand("tune", "Plays the levels to tune them, and writes them");
  tune->add_option("--runs", runs, "Runs of each level")->check(CLI::PositiveNumber);
  tune->add_option("--jobs", jobs, "Levels at a time")->check(CLI::PositiveNumber);
  tune->add_flag("--redraw", redraw, "Replaces generated levels by new ones");
  CLI11_PARSE(app, argc, argv);
  // 0 means that --to was not given, as its range begins at 1. `--from 1` alone is level 1 and no
  // options at all are every level, so the option is asked, not `first`.
  if (last == 0) last = *from ? first : kLevelCount;

  try {
    mv::SetConsoleLogLevel(mv::LogLevel::Error);
    Campaign campaign(source);
    if (*show) {
      for (const Design& design : campaign.Designs(first, last))
        fmt::print("{}\n", design.ToText());
    } else if (*check) {
      return campaign.Check(first, last) == 0 ? 0 : 1;
    } else if (*tune) {
      campaign.Tune(first, last, runs, jobs, redraw);
    } else {
      // Only `write` is left here, since exactly one subcommand is required.
      campaign.Write(first, last);
    }
  } catch (const std::exception& error) {
    fmt::print(stderr, "mistvale-levelgen: {}\n", error.what());
    return 1;
  }
}
