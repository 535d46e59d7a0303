// The window: where the world is drawn and where input comes from. One exists at a time, and it
// can serve many engines in turn.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/bitmap.h"

namespace mv {

class Engine;

struct WindowOptions {
  std::string title;
  /// In the desktop's points, or in pixels when offscreen. Zero gives a phone that fits the
  /// desktop.
  int width = 0;
  int height = 0;
  /// Shows nothing and needs no display: for tools and tests.
  bool offscreen = false;
};

struct DrawStats {
  int drawCalls = 0;
  int quads = 0;
};

class Window {
 public:
  /// Throws `std::runtime_error`, with one line for the player, if there is no display or no GL.
  explicit Window(const WindowOptions& options);
  ~Window();

  /// A baked picture. An engine must be running.
  void SetIcon(std::string_view pictureName);
  void Resize(int width, int height);
  /// Windowed, in pixels, centred on the desktop: what a scene asked for through the screen.
  void TakeSize(Vec2 pixels);
  Vec2 PixelSize() const;
  /// False from a hide or minimise until the window shows again, by the desktop's flags or by its
  /// events: nothing drawn then would be seen.
  bool IsShown() const;

  /// Hands pointer and keys to the engine's input and fits its screen to the window. False once
  /// the window is closed, or a visible window's process is asked to end by a signal.
  bool PollEvents(Engine& engine);

  /// Draws what the camera sees, with bars where the window's shape is not the screen's.
  DrawStats Draw(Engine& engine);
  /// Fills the whole window with `view`, a part of the world.
  DrawStats Draw(Engine& engine, Rect view, Color backdrop);
  /// What was last drawn. Call it before `Present`.
  Bitmap Capture();
  /// Shows what was drawn. Offscreen, it waits for the drawing to finish.
  void Present();
  /// Draws what the camera sees and shows it, unless the window shows just that already. True if
  /// it drew.
  bool Refresh(Engine& engine);
  /// Every frame drawn since the window opened, by any of the calls above.
  int FramesDrawn() const;
  /// Has `Refresh` build the frame even when its revision stood still, and log at error level a
  /// frame that came out different, which it then draws. On in builds with assertions.
  void CheckStillFrames(bool checks);

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace mv
