/*
 * Starts and restarts the engine while the platform stays.
 */
#include "support/game_fixture.h"

namespace mv {

void GameTest::Start() {
  binding_.Follow(engine_.emplace(TestContent(), /*seed=*/1));
  TheWorld().CreateScene("Test");
}

void GameTest::Restart(std::int64_t secondsAway, const std::function<void()>& whileClosed) {
  // The clock moves while no engine lives, so no tick sees the jump.
  engine_.reset();
  if (whileClosed) whileClosed();
  Clock().Advance(secondsAway);
  Start();
}

}  // namespace mv
