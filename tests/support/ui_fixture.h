// The fixture for tests of the interface: a root canvas, and a finger to touch it with.
#pragma once

#include "engine/ui/builders.h"
#include "platform/platform.h"
#include "support/engine_fixture.h"

namespace mv {

MATCHER_P(IsAbout, expected, "") { return glm::distance(arg, Vec2(expected)) < 0.01f; }

/// The screen pixels that the node's rectangle covers.
Rect ScreenRect(NodeArg target);
/// How opaque `node` is drawn: its own colour through the groups above it; 0 when switched off.
float DrawnAlpha(const Node& node);

/// A base class, so that it outlives the engine.
struct StandInDevice {
  Platform platform;
  PlatformBinding binding{platform};
};

/// Positions are screen pixels. Each step of the finger takes a tick.
class UiTest : protected StandInDevice, public EngineTest {
 protected:
  void Press(Vec2 at);
  void MoveTo(Vec2 to, int ticks = 1);
  void Release();
  void Tap(Vec2 at);
  void Tap(NodeArg target) { Tap(ScreenRect(target).Center()); }
  void Swipe(Vec2 from, Vec2 to, int ticks);
  void PressKey(std::string_view key);

  /// A count of the signal's emissions, which stays up to date for the rest of the test.
  const int& Count(Signal<>& signal);

  RootCanvas& canvas = AddCanvas(scene, "Canvas");

 private:
  std::deque<int> counts_;
};

}  // namespace mv
