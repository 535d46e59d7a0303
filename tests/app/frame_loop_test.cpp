// The game's loop draws a frame only when what the window shows would change, and nothing at all
// while the desktop does not show the window.

#include "app/frame_loop.h"

#include <SDL.h>

#include "engine/render/sprite.h"
#include "engine/render/window.h"
#include "engine/tween/tween.h"
#include "support/game_fixture.h"

namespace mv {
namespace {

class FrameLoopTest : public GameTest {
 protected:
  FrameLoopTest() {
    Sprite& block = Scene().AddChild("Block").Add<Sprite>();
    block.picture = &WhitePicture();
    block.slicedSize = Vec2(2);
    this->block = &block;
  }

  /// The frames that `steps` passes of the loop drew.
  int Drawn(int steps) {
    const int before = window.FramesDrawn();
    for (int i = 0; i < steps; ++i) EXPECT_TRUE(loop.Step());
    EXPECT_EQ(loop.FramesDrawn() - before, window.FramesDrawn() - before)
        << "only the loop draws here";
    return window.FramesDrawn() - before;
  }

  Window window{{.width = 90, .height = 160, .offscreen = true}};
  FrameLoop loop{TheEngine(), window};
  Sprite* block = nullptr;
};

TEST_F(FrameLoopTest, DrawsAFrameOnlyWhenWhatTheWindowShowsChanges) {
  EXPECT_EQ(Drawn(10), 1) << "the first frame, then nothing";
  EXPECT_EQ(window.Capture().At(45, 80), Pixel::From(kWhite)) << "and the block stays shown";

  const struct {
    const char* name;
    std::function<void()> change;
  } changes[] = {
      {"moved",
       [&] {
         block->GetNode().SetLocalPosition({1, 0});
       }},
      {"turned", [&] { block->GetNode().SetLocalRotation(10); }},
      {"tinted",
       [&] {
         block->color = Color{1, 0, 0, 1};
       }},
      {"another picture", [&] { block->SetPicture("drops/red"); }},
      {"hidden", [&] { block->GetNode().SetActive(false); }},
      {"a new backdrop",
       [] {
         MainCamera().background = Color{0, 0, 1, 1};
       }},
      {"a resized window", [&] { window.Resize(180, 320); }},
  };
  for (const auto& c : changes) {
    c.change();
    EXPECT_EQ(Drawn(5), 1) << c.name;
  }

  Node& node = block->GetNode();
  node.SetActive(true);
  Scene().Tween(node).MoveLocalX(3, 0.5f);
  Drawn(1);
  for (int step = 0; node.LocalPosition().x < 3; ++step) {
    ASSERT_EQ(Drawn(1), 1) << "a frame for every step of a tween, " << step;
  }
  EXPECT_EQ(Drawn(5), 0) << "and none once it has ended";
}

TEST_F(FrameLoopTest, DrawsNothingFromAHideOrMinimiseUntilTheWindowShowsAgain) {
  SDL_Window* shown = SDL_GL_GetCurrentWindow();
  ASSERT_NE(shown, nullptr);
  const auto push = [shown](SDL_WindowEventID what) {
    SDL_Event event{.type = SDL_WINDOWEVENT};
    event.window.windowID = SDL_GetWindowID(shown);
    event.window.event = what;
    SDL_PushEvent(&event);
  };
  const struct {
    const char* name;
    std::function<void()> hide, show;
  } cases[] = {
      {"hidden", [shown] { SDL_HideWindow(shown); }, [shown] { SDL_ShowWindow(shown); }},
      {"minimised", [&] { push(SDL_WINDOWEVENT_MINIMIZED); },
       [&] { push(SDL_WINDOWEVENT_RESTORED); }},
  };
  std::vector<bool> pauses;
  ThePlatform().pauseChanged.Add(Scene(), [&](bool paused) { pauses.push_back(paused); });
  // Something changes in every tick.
  Scene().Tween(block->GetNode()).MoveLocalX(3, 1).Loops(-1, LoopType::Yoyo);
  Drawn(1);
  for (const auto& c : cases) {
    EXPECT_EQ(Drawn(3), 3) << c.name;
    c.hide();
    EXPECT_EQ(Drawn(3), 0) << c.name;
    EXPECT_FALSE(window.IsShown()) << c.name;
    c.show();
    EXPECT_EQ(Drawn(1), 1) << c.name;
  }
  EXPECT_EQ(pauses, (std::vector<bool>{true, false, true, false})) << "the game stands still";

  // What a window showed before it was hidden is gone, however little has changed since.
  KillTweensOf(block->GetNode());
  EXPECT_EQ(Drawn(3), 0);
  SDL_HideWindow(shown);
  Drawn(1);
  SDL_ShowWindow(shown);
  EXPECT_EQ(Drawn(3), 1);
}

}  // namespace
}  // namespace mv
