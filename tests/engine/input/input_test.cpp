/*
 * Pushes a whole flick before the first tick and checks how the queued events are spread over the
 * ticks that follow.
 */
#include "engine/input/input.h"

#include <gmock/gmock.h>

namespace mv {
namespace {

TEST(Input, AFlickWithinOneFrameIsSeenAsPressDragAndRelease) {
  using enum InputEvent::Kind;
  Input input;
  input.Push({PointerDown, {1, 0}});
  input.Push({PointerMove, {2, 0}});
  input.Push({PointerMove, {3, 0}});
  input.Push({PointerUp, {3, 0}});

  std::vector<std::string> seen;
  for (int tick = 0; tick < 4; ++tick) {
    input.BeginTick();
    seen.push_back(fmt::format("{}{}{} {}", input.PointerPressed() ? "P" : "",
                               input.PointerHeld() ? "H" : "", input.PointerReleased() ? "R" : "",
                               input.PointerPosition().x));
  }
  // The press has a tick to itself, the two moves merge into one that ends at 3, and the release
  // waits for the third tick.
  EXPECT_THAT(seen, testing::ElementsAre("PH 1", "H 3", "R 3", " 3"));
}

}  // namespace
}  // namespace mv
