// mistvale-playtest: plays the real game, and draws its content, with no display.

#include <CLI/CLI.hpp>

#include <atomic>

#include "engine/core/log.h"
#include "playtest/commands.h"

namespace mv::playtest {
namespace {

constexpr int kHeroCount = 9;

void AddScriptCommand(CLI::App& app) {
  CLI::App& command = *app.add_subcommand("script", "Runs a script on a throw-away save");
  const CLI::Option* path = command.add_option("FILE", "The script, or - for stdin")->required();
  command.footer(ScriptHelp());
  command.callback([path] { RunScriptFile(path->as<std::string>()); });
}

void AddLevelsCommand(CLI::App& app) {
  auto options = std::make_shared<LevelsOptions>();
  CLI::App& command = *app.add_subcommand("levels", "Plays whole levels, and prints a line a run");
  command.add_option("--from", options->from, "The first level")->check(CLI::PositiveNumber);
  CLI::Option* to = command.add_option("--to", options->to, "The last level");
  command.add_option("--file", options->files, "Level files, played as levels --from and up")
      ->excludes(to);
  command.add_option("--runs", options->runs, "Runs of each level")->check(CLI::PositiveNumber);
  command.add_option("--seed", options->seed, "Of each level's first run; the others count up");
  command.add_option("--hero", options->hero, "A cat type (default: the level's recommendation)")
      ->check(CLI::Range(1, kHeroCount));
  command.add_option("--player", options->player)->check(CLI::IsMember({"greedy", "monkey"}));
  command.add_option("--jobs", options->jobs, "Runs at a time")->check(CLI::PositiveNumber);
  command.add_flag("--draw", options->draws, "Draw every tick");
  command.callback([options] { PlayLevels(*options); });
}

void AddFuzzCommand(CLI::App& app) {
  auto options = std::make_shared<FuzzOptions>();
  CLI::App& command = *app.add_subcommand(
      "fuzz", "Spoils shipped levels: each must be refused, naming its field, or played through");
  command.add_option("--seed", options->seed, "Of the first mutant; the others count up");
  command.add_option("--mutants", options->mutants, "How many")->check(CLI::PositiveNumber);
  command.add_option("--from", options->from, "The first level to spoil")
      ->check(CLI::PositiveNumber);
  command.add_option("--to", options->to, "The last (default: the last there is)");
  command.add_option("--jobs", options->jobs, "Runs at a time")->check(CLI::PositiveNumber);
  command.add_option("--keep", options->keep, "A folder for the mutants that fail");
  command.callback([options] { Fuzz(*options); });
}

}  // namespace
}  // namespace mv::playtest

int main(int argc, char** argv) {
  using namespace mv;
  CLI::App app("Plays Mistvale and draws its content, with no display.", "mistvale-playtest");
  app.require_subcommand(1);
  playtest::AddScriptCommand(app);
  playtest::AddLevelsCommand(app);
  playtest::AddFuzzCommand(app);
  app.add_subcommand("bench", "Measures the game's speed and memory")->callback(playtest::Bench);
  playtest::AddSheetCommand(app);

  std::atomic<bool> failed = false;
  const LogListener listener([&](LogLevel level, std::string_view) {
    if (level == LogLevel::Error) failed = true;
  });
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return app.exit(error);
  } catch (const std::exception& error) {
    fmt::print(stderr, "mistvale-playtest: {}\n", error.what());
    return 1;
  }
  return failed ? 1 : 0;
}
