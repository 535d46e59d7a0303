// The changes of scene into the menu as the player sees them, drawn tick by tick: one picture
// covers each from the moment it closes until the menu is ready, and the screen never goes black.

#include <sstream>

#include "engine/render/bitmap.h"
#include "engine/scene/world.h"
#include "foundation/screens/scene_names.h"
#include "playtest/inspect.h"
#include "playtest/level/level_driver.h"
#include "playtest/script.h"
#include "playtest/session.h"
#include "support/engine_fixture.h"

namespace mv {
namespace {

/// The share of the frame's pixels that are all but black.
float DarkShare(const Bitmap& frame) {
  int dark = 0;
  for (int y = 0; y < frame.Height(); ++y) {
    for (int x = 0; x < frame.Width(); ++x) {
      const Pixel p = frame.At(x, y);
      if (p.r + p.g + p.b < 40) ++dark;
    }
  }
  return static_cast<float>(dark) / static_cast<float>(frame.Width() * frame.Height());
}

void TapNode(playtest::Session& session, std::string_view name) {
  session.Tap(playtest::ScreenRectOf(playtest::VisibleNode(name)).Center());
}

struct Change {
  const char* name;
  /// The player and the device: preferences and record, as a playtest script sets them.
  const char* setUp;
  /// Ends with the tap that closes the scene.
  std::function<void(playtest::Session&)> leave;
};

TEST(SceneChanges, IntoTheMenuNeverShowAFrameOfBlack) {
  // A player who has signed in once plays on offline, and is past the first level.
  const Change changes[] = {
      {"Play at the start-up", "player playerLevel 5\npref playfab_user_id \"0123456789ABCDEF\"",
       [](playtest::Session& session) {
         session.Wait(5);
         TapNode(session, "PlayButton");
       }},
      {"a level given up, from its retry popup",
       "player playerLevel 14\npref playfab_user_id \"0123456789ABCDEF\"",
       [](playtest::Session& session) {
         playtest::LevelDriver(session).Load(14);
         session.Wait(5);
         session.PressKey("Escape");
         session.Wait(1);
         TapNode(session, "Leave");
         session.Wait(1.5f);
         TapNode(session, "Quit");
         session.Wait(3);
         TapNode(session, "CloseButton");
       }},
  };
  // From the tap until well after the menu has shown itself.
  constexpr int kTicksWatched = 5 * kTicksPerSecond;
  constexpr int kTicksPerFrame = 2;
  for (const Change& change : changes) {
    playtest::Session session{TestContent()};
    std::istringstream setUp(change.setUp);
    playtest::RunScript(session, setUp, change.name);
    session.SetWindowSize(72, 128);
    change.leave(session);
    for (int tick = 0; tick < kTicksWatched; tick += kTicksPerFrame) {
      session.Tick(kTicksPerFrame);
      const float dark = DarkShare(session.Screenshot());
      if (dark > 0.5f) {
        ADD_FAILURE() << change.name << ": " << dark * 100 << " % black, "
                      << static_cast<float>(tick) / kTicksPerSecond << " s after the tap";
        break;
      }
    }
    EXPECT_NE(session.Running().world.FindScene(scenes::kMainMenu), nullptr) << change.name;
    EXPECT_THAT(session.TakeErrors(), testing::IsEmpty()) << change.name;
  }
}

}  // namespace
}  // namespace mv
