// One run of the game that a kill ends: a script on a save of its own, against a server that
// outlives the game, with the kill armed at the script's first `moment` line. The kill comes
// just after one of the save's commits, or after some seconds, whichever the plan names; what
// the run had reached by then is written, line by line, to a file that the kill leaves whole.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "playtest/script.h"

namespace mv::playtest {

using Json = nlohmann::ordered_json;

struct KillPlan {
  /// The commit after the arming that the kill follows; 0 for none.
  int afterCommit = 0;
  /// Real seconds after the arming; 0 for none.
  double afterSeconds = 0;
  /// Where the moments and commits reached are written, one a line.
  std::string progressFile;
};

/// The server that the game reaches over the network, and its database, which the checks read.
struct RemoteServer {
  std::string url;
  std::string database;
  /// Where the game's clock stands as each start after a kill begins, in Unix seconds.
  std::int64_t startsAt = 0;
};

/// Runs `script` on the save in `saveFolder`; the plan's kill ends the process, at the script's
/// end if it has not come by then. Without a plan the script runs to its end.
void RunUnderKill(const std::string& script, const std::string& saveFolder,
                  const RemoteServer& server, const KillPlan& plan);

/// Starts the game on the save in `saveFolder`, goes to the menu as a player would, taps through
/// what the start shows, lets every call the start resends be answered, and gives what the
/// device and the server then hold: `{"device": ..., "server": ..., "waiting": ..., "errors":
/// [...]}`.
Json StartAndSettle(const std::string& saveFolder, const RemoteServer& server);

/// The friends' life gift of the player `playerId` as the server in `database` keeps it: the
/// friends whose lives wait to be taken, those taken today, and the lives it counts. `{"waiting":
/// N, "taken": N, "lives": N}`.
Json GiftOnServer(const std::string& database, const std::string& playerId);

/// "remote-server URL DATABASE": the game goes online against that server from its next start;
/// "moment NAME": arms the run's kill, and writes where the run is; "tap-through SECONDS": taps
/// what moves a reward's screens on, as a player who wants the reward would.
std::vector<Command> KillCommands();

}  // namespace mv::playtest
