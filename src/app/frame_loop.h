// Runs a game in a window, in step with the wall clock.
#pragma once

#include <chrono>

namespace mv {

class Engine;
class Window;

/// Plays the ticks that are due and draws a frame only when what the window would show has
/// changed, so that a game at rest costs the machine next to nothing. A minimised or hidden game
/// stands still and draws nothing, as a phone's would.
class FrameLoop {
 public:
  using Clock = std::chrono::steady_clock;

  FrameLoop(Engine& engine, Window& window);

  /// The window's events, the ticks that are due and a frame if need be, then a wait until the
  /// next tick is due. False once the player quits.
  bool Step();

  /// Frames that `Step` drew.
  int FramesDrawn() const { return framesDrawn_; }

 private:
  Engine& engine_;
  Window& window_;
  Clock::time_point nextTick_;
  Clock::time_point lastStep_;
  bool isPaused_ = false;
  int framesDrawn_ = 0;
};

/// Returns when the player quits.
void RunFrames(Engine& engine, Window& window);

}  // namespace mv
