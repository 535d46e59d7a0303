// One run of Mistvale on a given device. The window, the playtest tool and the tests all start the
// game through this.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "backend/backend_services.h"
#include "board/records/level_data.h"
#include "engine/engine.h"
#include "platform/platform.h"

namespace mv {

/// How a run starts.
struct GameStart {
  /// For the designers: the start-up leads into the level editor, without a login.
  bool levelEditor = false;
  /// For the designers: every start of a level plays this one in place of the player's.
  std::shared_ptr<const BasicMatch3::LevelData> level;
};

/// Where a run keeps its save, its settings, its device id and its server account: the folder
/// given, or else the default of its kind. The level editor's run has one of its own, since the
/// editor overwrites the player's record as it opens and tests levels.
std::string DataFolderFor(const GameStart& start, const std::string& given);

class Game {
 public:
  /// Starts the managers and asks for the first scene. `platform` must outlive the game.
  Game(Content& content, Platform& platform, std::uint64_t seed, GameStart start = {});

 private:
  // Both outlive the engine, whose destructor makes the last changes and saves them.
  BackendServices backend_;
  BackendLinkInstall backendInstall_{backend_};
  PlatformBinding binding_;

 public:
  Engine engine;
};

}  // namespace mv
