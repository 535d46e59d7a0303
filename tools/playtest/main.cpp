// mistvale-playtest: plays the real game, and draws its content, with no display.

#include <CLI/CLI.hpp>

#include <atomic>

#include "app/command_line.h"
#include "engine/core/log.h"
#include "playtest/commands.h"
#include "playtest/compare_pictures.h"
#include "playtest/session.h"

namespace mv::playtest {
namespace {

// The highest cat type that --hero of the levels command takes; the lowest is 1.
constexpr int kHeroCount = 9;

// CLI11 writes the options through references while main parses, long after this function has
// returned. The values therefore live in shared pointers that the callback also holds. The raw
// `path` pointer stays good because the app owns its options and outlives the parse.
void AddScriptCommand(CLI::App& app) {
  CLI::App& command = *app.add_subcommand("script", "Runs a script on a throw-away save");
  const CLI::Option* path = command.add_option("FILE", "The script, or - for stdin")->required();
  auto saveFolder = std::make_shared<std::string>();
  command.add_option("--save", *saveFolder, "Plays on the save in this folder, and keeps it")
      ->option_text("FOLDER");
  auto allowed = std::make_shared<std::vector<std::string>>();
  command.add_option("--allow-error", *allowed, "An error that holds this text fails nothing")
      ->option_text("TEXT");
  command.footer(ScriptHelp());
  command.callback([path, saveFolder, allowed] {
    const std::string file = path->as<std::string>();
    // An empty argument still counts as given, so required() does not stop it. A ValidationError
    // is a ParseError, which main reports as wrong usage.
    if (file.empty())
      throw CLI::ValidationError("script takes a file, or - for the standard input");
    // The texts must be in place before the script starts, because main's listener asks
    // IsAllowedError at the moment a message is logged.
    for (const std::string& text : *allowed) AllowError(text);
    RunScriptFile(file, *saveFolder);
  });
}

// The limits on single values are checked as each option is read. The one rule between two values,
// --from against --to, has to wait for the callback, when both are known.
void AddLevelsCommand(CLI::App& app) {
  auto options = std::make_shared<LevelsOptions>();
  CLI::App& command = *app.add_subcommand("levels", "Plays whole levels, and prints a line a run");
  AddWholeNumber(command, "--from", options->from, "The first level", 1);
  CLI::Option* to = AddWholeNumber(command, "--to", options->to, "The last level", 1);
  // The number of files already settles the last level, so --to cannot be given beside them. With
  // --from 5, three files play as levels 5, 6 and 7.
  AddFiles(command, "--file", options->files, "Level files, played as levels --from and up")
      ->excludes(to);
  AddWholeNumber(command, "--runs", options->runs, "Runs of each level", 1);
  AddWholeNumber(command, "--seed", options->seed, "Of each level's first run; the others count up",
                 std::uint64_t{0});
  AddWholeNumber(command, "--hero", options->hero,
                 "A cat type (default: the level's recommendation)", 1, kHeroCount);
  command.add_option("--player", options->player)->check(CLI::IsMember({"greedy", "monkey"}));
  AddWholeNumber(command, "--jobs", options->jobs, "Runs at a time", 1);
  command.add_flag("--draw", options->draws, "Draw every tick");
  command
      .add_option("--record", options->recordFolder,
                  "Write each run's input, tick by tick, to DIR/level7-seed3-monkey.input")
      ->check(CLI::ExistingDirectory);
  // A recording stands for the whole choice of level, seed, hero and player, so the options that
  // make that choice are refused beside it. --jobs, --draw and --record can still be given.
  command
      .add_option("--replay", options->replays,
                  "Play recorded runs again from their input alone, and print their lines")
      ->excludes(to, "--file", "--from", "--runs", "--seed", "--hero", "--player");
  command.callback([options] {
    // Zero stands for a --to that was not given and passes whatever --from is. With --from 5, a
    // --to of 3 is refused, while 5 plays that level alone.
    if (options->to != 0 && options->to < options->from) {
      throw CLI::ValidationError(
          fmt::format("--to {} comes before --from {}", options->to, options->from));
    }
    PlayLevels(*options);
  });
}

void AddMonkeyCommand(CLI::App& app) {
  auto options = std::make_shared<MonkeyOptions>();
  CLI::App& command = *app.add_subcommand(
      "monkey", "Plays the whole game as a careless player, and prints a line a run");
  AddWholeNumber(command, "--runs", options->runs, "How many", 1);
  AddWholeNumber(command, "--seed", options->seed, "Of the first run; the others count up",
                 std::uint64_t{0});
  command.add_option("--minutes", options->minutes, "Game minutes of each run")
      ->check(CLI::PositiveNumber);
  AddWholeNumber(command, "--jobs", options->jobs, "Runs at a time", 1);
  // Left empty, the mode makes PlayMonkeys go through the servers in turn. Each name in this list
  // must also be in kServerModeNames, or ModeNamed throws once the command runs.
  command.add_option("--mode", options->mode, "The server of every run (default: each in turn)")
      ->check(CLI::IsMember({"up", "down", "slow", "drop"}));
  command.add_option("--keep", options->keep, "A folder for the last screens of failed runs")
      ->check(CLI::ExistingDirectory);
  command.footer(
      "The server is up, down, slow (answers delayed up to 8 s) or drops answers. A run fails\n"
      "when it is stuck, logs an error other than a backend failure, or ends with the device's\n"
      "gems, boosters, unlimited minutes or lives other than the server's.");
  command.callback([options] { PlayMonkeys(*options); });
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

// Here --keep is a plain flag, whereas for the monkey and fuzz commands it takes a folder.
void AddKillsCommand(CLI::App& app) {
  auto options = std::make_shared<KillsOptions>();
  CLI::App& command = *app.add_subcommand(
      "kills", "Kills the game at random moments of the meta game, and checks each next start");
  AddWholeNumber(command, "--runs", options->runs, "Kills", 1);
  AddWholeNumber(command, "--seed", options->seed,
                 "Of the first kill's moment; the others count up", std::uint64_t{0});
  AddWholeNumber(command, "--jobs", options->jobs, "Runs at a time", 1);
  command.add_flag("--keep", options->keeps, "Keep the saves, the server's database and its log");
  command.footer(
      "Prints a line for each moment's reference runs and for each kill, then one with the "
      "counts.");
  command.callback([options] { Kills(*options); });
}

void AddCompareCommand(CLI::App& app) {
  CLI::App& command = *app.add_subcommand(
      "compare", "Counts the pixels that differ between the pictures of two folders");
  // One shared array holds both folders, so that the callback keeps alive the two strings that the
  // options write to. The positions decide which is which: A comes first, then B.
  auto folders = std::make_shared<std::array<std::string, 2>>();
  command.add_option("A", (*folders)[0], "Pictures before a change")
      ->required()
      ->check(CLI::ExistingDirectory);
  command.add_option("B", (*folders)[1], "The same pictures after it")
      ->required()
      ->check(CLI::ExistingDirectory);
  command.footer("Fails when any picture differs, or is in one folder only.");
  command.callback([folders] { PrintComparison((*folders)[0], (*folders)[1]); });
}

}  // namespace
}  // namespace mv::playtest

// The commands run inside app.parse, from their callbacks. Subcommands, options and the log
// listener must therefore all be set up before that call, and the listener must live until it
// returns.
int main(int argc, char** argv) {
  using namespace mv;
  CLI::App app("Plays Mistvale and draws its content, with no display.", "mistvale-playtest");
  // Exactly one subcommand has to be named; none at all, or a second one, is a parse error.
  app.require_subcommand(1);
  playtest::AddScriptCommand(app);
  playtest::AddLevelsCommand(app);
  playtest::AddFuzzCommand(app);
  playtest::AddKillsCommand(app);
  playtest::AddMonkeyCommand(app);
  app.add_subcommand("bench", "Measures the game's speed and memory")->callback(playtest::Bench);
  playtest::AddSheetCommand(app);
  playtest::AddCompareCommand(app);
  // This option belongs to the app and not to a subcommand, so it is written before the command's
  // name, as in "--check-frames 10 levels". It sets a static member of Session, which sessions of
  // any command share. The environment variable counts only when the option is absent.
  app.add_option("--check-frames", playtest::Session::checksStillFramesEvery,
                 "Every N ticks, build the frame and fail on one that changed while nothing "
                 "said so")
      ->option_text("N")
      ->envname("MISTVALE_CHECK_FRAMES");

  // Atomic, so that a message logged on another thread can set it too. Nothing sets it back: one
  // error that is not allowed fails the whole call, even if the command itself ends normally.
  std::atomic<bool> failed = false;
  const LogListener listener([&](LogLevel level, std::string_view message) {
    if (level == LogLevel::Error && !playtest::IsAllowedError(message)) failed = true;
  });
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // This handler must stand before the one for std::exception, from which ParseError also
    // derives. A request for help arrives here as well, and app.exit prints the text and returns 0
    // for it, but a non-zero code for wrong usage.
    return app.exit(error);
  } catch (const std::exception& error) {
    // Failures that a command throws while it runs end here, such as PlayMonkeys' count of failed
    // runs.
    fmt::print(stderr, "mistvale-playtest: {}\n", error.what());
    return 1;
  }
  return failed ? 1 : 0;
}
