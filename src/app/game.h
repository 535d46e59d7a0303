// One run of Mistvale on a given device. The window, the playtest tool and the tests all start the
// game through this.
#pragma once

#include <cstdint>

#include "engine/engine.h"
#include "platform/platform.h"

namespace mv {

class Game {
 public:
  /// Starts the managers and asks for the first scene. `platform` must outlive the game.
  Game(Content& content, Platform& platform, std::uint64_t seed);

 private:
  PlatformBinding binding_;

 public:
  Engine engine;
};

}  // namespace mv
