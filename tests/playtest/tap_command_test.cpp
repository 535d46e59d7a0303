/*
 * Runs the script's tap command on buttons that a clip partly hides. It must fail when too little
 * of the button shows, and otherwise touch the part that can be seen.
 */
#include "engine/engine.h"
#include "engine/ui/builders.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "foundation/sorting_layers.h"
#include "playtest/script.h"
#include "support/level_fixture.h"

namespace mv::BasicMatch3 {
namespace {

/// Over the level: a clipped window of 400 by 400, and buttons that stand partly outside it.
class TapCommand : public LevelTest {
 protected:
  // The window reaches 200 either way from its centre. Peeking spans -480 to -180, which leaves 20
  // inside; HalfShown spans 100 to 300, which leaves 100.
  TapCommand() {
    Play(BoardPicture({"R."}));
    Node& canvas = AddCanvas(*TheWorld().ActiveScene(), "TapCanvas", {Layer::Loading}).GetNode();
    Node& window = AddBlocker(canvas, "Window", {.size = {400, 400}}).GetNode();
    window.Add<RectClip>();
    // Its upper 20 show; of the lower one, the upper half.
    AddButton(window, "Peeking", {}, {.position = {0, -330}, .size = {300, 300}});
    AddButton(window, "HalfShown", {}, {.position = {0, 200}, .size = {300, 200}})
        .onClick.Add(canvas, [this] { ++clicks; });
    session.Wait(0.1f);
  }

  // Finds the command by the first word of its usage. The space added to the name keeps a command
  // from matching a longer word that begins the same way, so a line needs at least one space after
  // its command.
  void Run(const std::string& line) {
    for (const playtest::Command& command : playtest::GeneralCommands()) {
      const std::string name = command.usage.substr(0, command.usage.find(' '));
      if (line.starts_with(name + ' ')) {
        playtest::Arguments arguments(line.substr(name.size() + 1));
        return command.run(session, arguments);
      }
    }
    FAIL() << "no command for " << line;
  }

  int clicks = 0;
};

TEST_F(TapCommand, FailsOnANodeThatItsClipShowsTooLittleOf) {
  EXPECT_ANY_THROW(Run("tap Peeking"));
}

TEST_F(TapCommand, LandsOnThePartThatItsClipShows) {
  constexpr int kTaps = 20;
  for (int i = 0; i < kTaps; ++i) {
    // Another seed for each tap varies the touches but keeps them repeatable. One that landed on
    // the hidden half would leave clicks short of kTaps.
    session.touches.seed(i);
    Run("tap HalfShown");
    session.Wait(0.1f);
  }
  EXPECT_EQ(clicks, kTaps);
}

}  // namespace
}  // namespace mv::BasicMatch3
