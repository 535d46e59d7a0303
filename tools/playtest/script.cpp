/*
 * Turns lines of text into calls on a session. Each line is split into words, the first is looked
 * up among the commands' usages, and the command takes its arguments from the rest. RunScript also
 * checks for logged errors after each line, while RunCommand leaves that to its caller.
 */
#include "playtest/script.h"

#include "playtest/commands.h"
#include "playtest/kills/kill_run.h"

namespace mv::playtest {
namespace {

std::vector<Command> AllCommands() {
  std::vector<Command> commands = GeneralCommands();
  std::ranges::move(LevelCommands(), std::back_inserter(commands));
  std::ranges::move(ServerCommands(), std::back_inserter(commands));
  std::ranges::move(VideoCommands(), std::back_inserter(commands));
  std::ranges::move(ReminderCommands(), std::back_inserter(commands));
  std::ranges::move(StoreCommands(), std::back_inserter(commands));
  std::ranges::move(TextCommands(), std::back_inserter(commands));
  std::ranges::move(MenuCommands(), std::back_inserter(commands));
  std::ranges::move(EventCommands(), std::back_inserter(commands));
  std::ranges::move(CheatEventCommands(), std::back_inserter(commands));
  std::ranges::move(CheatServerCommands(), std::back_inserter(commands));
  std::ranges::move(EditorCommands(), std::back_inserter(commands));
  std::ranges::move(TowerCommands(), std::back_inserter(commands));
  std::ranges::move(SocialCommands(), std::back_inserter(commands));
  std::ranges::move(KillCommands(), std::back_inserter(commands));
  return commands;
}

void RunLine(Session& session, const std::vector<Command>& commands, const std::string& line) {
  Arguments arguments(line);
  if (arguments.IsUsedUp()) return;
  const std::string name = arguments.Next();
  if (name.starts_with('#')) return;

  // The name is the usage up to its first space, so "device ID" answers to "device"; a usage
  // without a space is taken whole. The first match wins, so a name repeated in a later group is
  // not reached.
  const auto command = std::ranges::find(
      commands, name, [](const Command& c) { return c.usage.substr(0, c.usage.find(' ')); });
  if (command == commands.end()) throw std::runtime_error("there is no such command");
  try {
    command->run(session, arguments);
    // This is known only after the command has run: "device b extra" fails, but the device has
    // already changed.
    if (!arguments.IsUsedUp()) throw std::invalid_argument("too many arguments");
  } catch (const std::invalid_argument& error) {
    throw std::runtime_error(fmt::format("{} (usage: {})", error.what(), command->usage));
  }
}

void FailOnLoggedErrors(Session& session) {
  const std::vector<std::string> errors = session.TakeErrors();
  if (!errors.empty()) throw std::runtime_error("an error was logged: " + errors.front());
}

}  // namespace

std::string Arguments::Rest() {
  std::string rest = Next();
  // Unlike Next, get keeps spaces, so "Ada  the Great " gives "Ada  the Great". Next has already
  // skipped the leading ones, and throws if no word is left.
  for (char letter; words_.get(letter);) rest += letter;
  return rest.substr(0, rest.find_last_not_of(" \t\r") + 1);
}

std::string ScriptHelp() {
  std::string help = "Commands:\n";
  for (const Command& command : AllCommands()) help += "  " + command.usage + "\n";
  return help;
}

void RunCommand(Session& session, const std::string& line) {
  static const std::vector<Command> commands = AllCommands();
  RunLine(session, commands, line);
}

void RunScript(Session& session, std::istream& script, const std::string& scriptName) {
  const std::vector<Command> commands = AllCommands();
  std::string line;
  // Blank lines and comments count too, so the number matches the script's own lines.
  for (int number = 1; std::getline(script, line); ++number) {
    try {
      RunLine(session, commands, line);
      FailOnLoggedErrors(session);
    } catch (const std::exception& error) {
      throw std::runtime_error(
          fmt::format("{}:{}: {}: {}", scriptName, number, line, error.what()));
    }
  }
  // Quitting can log errors as well, so they are checked once more, this time with no line to
  // name.
  session.Quit();
  FailOnLoggedErrors(session);
}

}  // namespace mv::playtest
