// The fixture for tests of game code: an engine on a stand-in device that outlives it.
#pragma once

#include <functional>
#include <optional>

#include "backend/backend_services.h"
#include "platform/platform.h"
#include "support/engine_fixture.h"

namespace mv {

class GameTest : public testing::Test {
 protected:
  GameTest() { Start(); }

  /// Quits the game and starts it again on the same device, `secondsAway` later. `whileClosed`
  /// runs in between, with no game running.
  void Restart(std::int64_t secondsAway = 0, const std::function<void()>& whileClosed = {});

  static Node& Scene() { return *TheWorld().ActiveScene(); }
  ManualClock& Clock() { return dynamic_cast<ManualClock&>(*platform.clock); }
  std::vector<RecordedEvents::Event>& Events() {
    return dynamic_cast<RecordedEvents&>(*platform.events).events;
  }
  std::vector<std::string>& OpenedLinks() {
    return dynamic_cast<RecordedLinks&>(*platform.links).opened;
  }

  ErrorWatch errors;
  Platform platform;

 private:
  void Start();

  BackendServices backend_;
  BackendLinkInstall backendInstall_{backend_};
  PlatformBinding binding_{platform};
  std::optional<Engine> engine_;
};

}  // namespace mv
