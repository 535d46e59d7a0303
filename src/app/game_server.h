// The game server that the game talks to: the one that settings.json names, or else one of its
// own, started inside the game on a free loopback port, with its database and content storage in
// the data folder.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/platform.h"

namespace mv {

namespace server {
class EmbeddedServer;
}

class GameServer {
 public:
  /// Starts the game's own server unless `settings` names one, and fills in `settings` with the
  /// address to use, and with the server's probe where no other is set. Throws, saying why, if
  /// the server cannot be started.
  GameServer(const std::string& dataFolder, const std::string& contentFolder, Settings& settings);
  ~GameServer();

  /// The game's own server's clock reads `utcMs` now, as a device's clock set by hand would; a
  /// server that the settings name keeps its own.
  void SetClock(std::int64_t utcMs);
  /// Moves the clock of the game's own server on by `ms`, as a game that runs ahead of the real
  /// clock needs; a server that settings.json names keeps its own.
  void AdvanceClock(std::int64_t ms);
  /// The game's own server offers its test operations while developer mode is on, and only it:
  /// one that settings.json names keeps what its own command line gave it.
  void SetTestOperations(bool on) const;

 private:
  std::unique_ptr<server::EmbeddedServer> embedded_;
};

/// Brings `target` up to date with the files of `source`: each file that is missing or differs is
/// copied, and nothing else is touched. A missing `source` changes nothing.
void MirrorFiles(const std::string& source, const std::string& target);

}  // namespace mv
