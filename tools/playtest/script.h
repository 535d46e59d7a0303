// Playtest scripts: one command a line, run against a session.
#pragma once

#include <functional>
#include <iosfwd>
#include <sstream>
#include <string>
#include <vector>

#include "playtest/session.h"

namespace mv::playtest {

/// What follows a command's name. Asking for something that is not there throws.
class Arguments {
 public:
  explicit Arguments(const std::string& line) : words_(line) {}

  template <class T = std::string>
  T Next() {
    T value;
    if (!(words_ >> value)) throw std::invalid_argument("an argument is missing or malformed");
    return value;
  }
  /// The rest of the line, spaces and all.
  std::string Rest();
  bool IsUsedUp() { return (words_ >> std::ws).eof(); }

 private:
  std::istringstream words_;
};

struct Command {
  /// The name, then the arguments: "swap I J".
  std::string usage;
  /// Throws to fail the script.
  std::function<void(Session&, Arguments&)> run;
};

/// The commands that need no level.
std::vector<Command> GeneralCommands();
std::vector<Command> LevelCommands();
std::vector<Command> ServerCommands();
std::vector<Command> VideoCommands();
std::vector<Command> ReminderCommands();
std::vector<Command> StoreCommands();
/// Typing and compositions, into the field that has the typing; and settings.json's keys.
std::vector<Command> TextCommands();
/// The main menu's popups, opened by the name of their show: "open EditProfilePopup".
std::vector<Command> MenuCommands();
/// Timed events put in place as the week's schedule would start them: "fest feast 1 40 30",
/// "kitty-bank 1250 30", "streak 2 5", "treasure 1 60 30".
std::vector<Command> EventCommands();
/// The week's events, set up as the developers' panel does: "event festival RescueMission 4 0".
std::vector<Command> CheatEventCommands();
std::vector<Command> CheatServerCommands();
/// The level editor on a new board: "editor-board 30".
std::vector<Command> EditorCommands();
/// The fortune tower, played from the menu: "tower enter gem", "tower pick 2", "tower claim".
std::vector<Command> TowerCommands();
/// The social sign-in's dialog answered, and friends who send lives: "friend-sends Ada".
std::vector<Command> SocialCommands();

/// Quits the game and changes its stored player record. `field` may be a path: "cards/0/level".
void EditPlayerRecord(Session& session, const std::string& field, const std::string& value);

/// The network that the game uses now, with its answers' faults; wrapped around it now if need be.
/// The game takes a new network at "server on".
FaultyReplies& FaultyNetwork(Session& session);

/// Runs one line of a script. Throws if it fails; a logged error is left to the caller.
void RunCommand(Session& session, const std::string& line);

/// Stops at the first command that fails or logs an error, and throws, naming its line.
void RunScript(Session& session, std::istream& script, const std::string& scriptName);

}  // namespace mv::playtest
