#include "app/frame_loop.h"

#include <chrono>
#include <thread>
#include <utility>

#include "engine/engine.h"
#include "engine/render/window.h"
#include "platform/platform.h"

namespace mv {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto kTick = std::chrono::duration_cast<Clock::duration>(1s) / kTicksPerSecond;
/// After a longer stall the game goes on from where it was, and does not race to catch up.
constexpr auto kLongestCatchUp = 6 * kTick;
/// A display that paces the frames itself returns a little early or late. Without this slack it
/// would get no tick in one frame and two in the next.
constexpr auto kSlack = kTick / 4;
constexpr auto kMinimizedPoll = 100ms;

}  // namespace

void RunFrames(Engine& engine, Window& window) {
  Clock::time_point nextTick = Clock::now();
  Clock::time_point lastFrame = nextTick;
  bool isPaused = false;
  while (window.PollEvents(engine) && !engine.isQuitRequested) {
    if (isPaused != window.IsMinimized()) {
      isPaused = !isPaused;
      ThePlatform().pauseChanged.Emit(isPaused);
      Prefs().Commit();
    }
    if (isPaused) {
      std::this_thread::sleep_for(kMinimizedPoll);
      lastFrame = Clock::now();
      continue;
    }
    const Clock::time_point now = Clock::now();
    for (nextTick = std::max(nextTick, now - kLongestCatchUp); nextTick <= now + kSlack;) {
      engine.Tick();
      nextTick += kTick;
    }
    window.Draw(engine);
    window.Present();
    const Clock::time_point drawn = Clock::now();
    engine.frameSeconds =
        std::chrono::duration<float>(drawn - std::exchange(lastFrame, drawn)).count();
    std::this_thread::sleep_until(nextTick - kSlack);
  }
}

}  // namespace mv
