// Runs a game in a window, in step with the wall clock.
#pragma once

namespace mv {

class Engine;
class Window;

/// Returns when the player quits. A minimised game stands still, as a phone's would.
void RunFrames(Engine& engine, Window& window);

}  // namespace mv
