// One run of Mistvale on a given device. The window, the playtest tool and the tests all start the
// game through this.
#pragma once

#include <cstdint>

#include "backend/backend_services.h"
#include "engine/engine.h"
#include "platform/platform.h"

namespace mv {

class Game {
 public:
  /// Starts the managers and asks for the first scene. `platform` must outlive the game.
  Game(Content& content, Platform& platform, std::uint64_t seed);

 private:
  // Both outlive the engine, whose destructor makes the last changes and saves them.
  BackendServices backend_;
  BackendLinkInstall backendInstall_{backend_};
  PlatformBinding binding_;

 public:
  Engine engine;
};

}  // namespace mv
