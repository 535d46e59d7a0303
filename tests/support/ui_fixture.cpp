/*
 * Turns finger and key gestures into input events, each followed by a tick, and measures where and
 * how opaquely a node is drawn. Tap and Swipe are built from Press, MoveTo and Release, which
 * share the engine's pointer position.
 */
#include "support/ui_fixture.h"

#include "engine/render/renderer.h"

namespace mv {

using Kind = InputEvent::Kind;

float DrawnAlpha(const Node& node) {
  if (!node.IsActiveInHierarchy()) return 0;
  float alpha = 1;
  if (const Renderer* drawn = node.Get<Renderer>()) alpha = drawn->color->a;
  for (const Node* at = &node; at; at = at->Parent()) {
    const AlphaGroup* group = at->Get<AlphaGroup>();
    if (!group) continue;
    alpha *= group->alpha;
    // Such a group still counts itself, but nothing above it does: a colour alpha of 0.5 under a
    // group of 0.8 gives 0.4, whatever the outer groups hold.
    if (group->ignoreParentGroups) break;
  }
  return alpha;
}

Rect ScreenRect(NodeArg target) {
  const Rect world = RectOf(target.node).WorldRect();
  return {MainCamera().WorldToScreen(world.min), MainCamera().WorldToScreen(world.max)};
}

void UiTest::Press(Vec2 at) {
  engine.input.Push({Kind::PointerDown, at, {}});
  Tick();
}

void UiTest::MoveTo(Vec2 to, int ticks) {
  // Read once, before the moves change it. From x 0 to 100 in 4 ticks, the finger passes 25, 50
  // and 75 and ends on 100.
  const Vec2 from = engine.input.PointerPosition();
  for (int i = 1; i <= ticks; ++i) {
    engine.input.Push({Kind::PointerMove, Lerp(from, to, static_cast<float>(i) / ticks), {}});
    Tick();
  }
}

void UiTest::Release() {
  engine.input.Push({Kind::PointerUp, engine.input.PointerPosition(), {}});
  Tick();
}

void UiTest::Tap(Vec2 at) {
  Press(at);
  Release();
}

void UiTest::Swipe(Vec2 from, Vec2 to, int ticks) {
  Press(from);
  MoveTo(to, ticks);
  Release();
}

void UiTest::PressKey(std::string_view key) {
  for (Kind kind : {Kind::KeyDown, Kind::KeyUp}) {
    engine.input.Push({kind, {}, std::string(key)});
    Tick();
  }
}

const int& UiTest::Count(Signal<>& signal) {
  // A deque leaves its elements in place as it grows at the end, so the references held by the
  // listener and the test stay valid. A vector could move them.
  int& count = counts_.emplace_back(0);
  signal.Add(scene, [&count] { ++count; });
  return count;
}

}  // namespace mv
