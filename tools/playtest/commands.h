// The tool's subcommands. Each reports failure by throwing or by logging an error. The command-line
// parser is slow to compile, so it is kept apart from whatever includes the game's headers.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace CLI {
class App;
}

namespace mv::playtest {

/// "-" is the standard input. Without a `saveFolder` the game plays on a throw-away save.
void RunScriptFile(const std::string& path, const std::string& saveFolder = {});
/// One line for each command of a script.
std::string ScriptHelp();
/// From now on, a logged error that holds `text` fails nothing.
void AllowError(std::string text);
bool IsAllowedError(std::string_view message);

struct LevelsOptions {
  int from = 1;
  int to = 0;
  std::vector<std::string> files;
  int runs = 1;
  std::uint64_t seed = 1;
  int hero = 0;
  std::string player = "greedy";
  int jobs = 1;
  bool draws = false;
  /// Each run's input goes to a file in it.
  std::string recordFolder;
  /// Recorded runs, played again in place of the above.
  std::vector<std::string> replays;
};
void PlayLevels(const LevelsOptions& options);

struct FuzzOptions {
  std::uint64_t seed = 1;
  int mutants = 100;
  /// The levels to spoil.
  int from = 1;
  int to = std::numeric_limits<int>::max();
  int jobs = 1;
  /// Where failing mutants are written, if anywhere.
  std::string keep;
};
void Fuzz(const FuzzOptions& options);

struct KillsOptions {
  int runs = 200;
  std::uint64_t seed = 1;
  int jobs = 1;
  /// Keeps every run's folder, and the server's database and log, in a folder that is printed.
  bool keeps = false;
};
/// Kills the game at random moments of the meta game, and checks each start after a kill.
void Kills(const KillsOptions& options);

struct MonkeyOptions {
  int runs = 1;
  std::uint64_t seed = 1;
  /// Game minutes of each run.
  float minutes = 10;
  int jobs = 1;
  /// "up", "down", "slow" or "drop"; empty takes each in turn.
  std::string mode;
  /// Where failed runs leave their last screens and acts.
  std::string keep;
};
/// Prints a line a run, and a line for each mode with its runs per second to the standard error.
void PlayMonkeys(const MonkeyOptions& options);

void Bench();

void AddSheetCommand(CLI::App& app);

}  // namespace mv::playtest
