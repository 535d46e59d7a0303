#include "app/frame_loop.h"

#include <thread>
#include <utility>

#include "engine/engine.h"
#include "engine/render/window.h"
#include "platform/platform.h"

namespace mv {
namespace {

using namespace std::chrono_literals;
using Clock = FrameLoop::Clock;

constexpr auto kTick = std::chrono::duration_cast<Clock::duration>(1s) / kTicksPerSecond;
/// After a longer stall the game goes on from where it was, and does not race to catch up.
constexpr auto kLongestCatchUp = 6 * kTick;
/// A display that paces the frames itself returns a little early or late. Without this slack it
/// would get no tick in one frame and two in the next.
constexpr auto kSlack = kTick / 4;
constexpr auto kMinimizedPoll = 100ms;

}  // namespace

FrameLoop::FrameLoop(Engine& engine, Window& window)
    : engine_(engine), window_(window), nextTick_(Clock::now()), lastStep_(nextTick_) {}

bool FrameLoop::Step() {
  if (!window_.PollEvents(engine_) || engine_.isQuitRequested) return false;
  if (isPaused_ == window_.IsShown()) {
    isPaused_ = !isPaused_;
    ThePlatform().pauseChanged.Emit(isPaused_);
    Prefs().Commit();
  }
  if (isPaused_) {
    std::this_thread::sleep_for(kMinimizedPoll);
    lastStep_ = Clock::now();
    return true;
  }
  const Clock::time_point now = Clock::now();
  for (nextTick_ = std::max(nextTick_, now - kLongestCatchUp); nextTick_ <= now + kSlack;) {
    engine_.Tick();
    nextTick_ += kTick;
  }
  // Builds and draws the frame only if something it reads has moved on since the shown one.
  if (window_.Refresh(engine_)) ++framesDrawn_;
  // A frame's length is the loop's pace, drawn or not.
  const Clock::time_point done = Clock::now();
  engine_.frameSeconds =
      std::chrono::duration<float>(done - std::exchange(lastStep_, done)).count();
  std::this_thread::sleep_until(nextTick_ - kSlack);
  return true;
}

void RunFrames(Engine& engine, Window& window) {
  FrameLoop loop(engine, window);
  while (loop.Step()) {
  }
}

}  // namespace mv
