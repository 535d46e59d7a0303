// The game's loop draws a frame only when what the window shows would change, and nothing at all
// while the desktop does not show the window.

#include "app/frame_loop.h"

#include <SDL.h>

#include "engine/anim/animator.h"
#include "engine/effects/particle_system.h"
#include "engine/render/screen_overlay.h"
#include "engine/render/sprite.h"
#include "engine/render/window.h"
#include "engine/text/text.h"
#include "engine/text/text_effect.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/screens/scene_names.h"
#include "shell/main_menu/main_menu_scene.h"
#include "support/game_fixture.h"

namespace mv {
namespace {

/// A square whose shade drawing reads from a plain field, which moves no revision: what a
/// renderer that forgot to say it changed would be.
class Probe : public Renderer {
 public:
  void Draw(Painter& painter) const override {
    ++draws;
    // The white picture is a hundred units across; this is one, in a corner.
    painter.Draw(WhitePicture(), Affine::From({4, 4}, 0, Vec2(0.01f)), shade, material);
  }
  Color shade = kWhite;
  // Mutable because `Draw` is const; a test reads it to tell whether the renderer was asked to
  // draw at all.
  mutable int draws = 0;
};

// Gives each test an offscreen window, a loop that draws into it, and one white block in the scene
// to change.
class FrameLoopTest : public GameTest {
 protected:
  FrameLoopTest() {
    Sprite& block = Scene().AddChild("Block").Add<Sprite>();
    block.picture = &WhitePicture();
    // Two units square and left at its starting place, which covers the pixel (45, 80) in the
    // middle of the 90 by 160 window that the tests read back.
    block.slicedSize = Vec2(2);
    this->block = &block;
  }

  /// The frames that `steps` passes of the loop drew.
  int Drawn(int steps) {
    // Both counters run on through the whole test, so differences are compared and not totals.
    const int before = window.FramesDrawn();
    for (int i = 0; i < steps; ++i) EXPECT_TRUE(loop.Step());
    EXPECT_EQ(loop.FramesDrawn() - before, window.FramesDrawn() - before)
        << "only the loop draws here";
    return window.FramesDrawn() - before;
  }

  // Declared before the loop, which is built from it: members are made in this order and destroyed
  // in reverse, so the window outlives the loop.
  Window window{{.width = 90, .height = 160, .offscreen = true}};
  FrameLoop loop{TheEngine(), window};
  Sprite* block = nullptr;
};

TEST_F(FrameLoopTest, DrawsAFrameOnlyWhenWhatTheWindowShowsChanges) {
  EXPECT_EQ(Drawn(10), 1) << "the first frame, then nothing";
  // Read after nine passes that drew nothing, so it also shows that skipping leaves the last
  // picture in place.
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
  // The changes pile up on one scene, so their order matters: "hidden" comes after the changes to
  // the block, which could not be seen once it is off. Five passes must give one frame, for the
  // change, and four passes without one.
  for (const auto& c : changes) {
    c.change();
    EXPECT_EQ(Drawn(5), 1) << c.name;
  }

  Node& node = block->GetNode();
  // Undoes the "hidden" case. The "moved" case left x at 1, so the tween below has the way from 1
  // to 3 to go.
  node.SetActive(true);
  Scene().Tween(node).MoveLocalX(3, 0.5f);
  // Not counted, because this pass also draws the block's coming back and would hide whether the
  // tween alone causes a frame.
  Drawn(1);
  for (int step = 0; node.LocalPosition().x < 3; ++step) {
    // ASSERT also ends the loop: a tween that stood still would draw no frame and never bring x to
    // 3.
    ASSERT_EQ(Drawn(1), 1) << "a frame for every step of a tween, " << step;
  }
  EXPECT_EQ(Drawn(5), 0) << "and none once it has ended";
}

TEST_F(FrameLoopTest, AGameAtRestBuildsNoFrameUntilSomethingIsSet) {
  Probe& probe = Scene().AddChild("Probe").Add<Probe>();
  // With the check on, a still frame is built anyway to be compared with the shown one, which
  // would call the probe's `Draw` and spoil the count below.
  window.CheckStillFrames(false);
  Drawn(1);
  // Taken after the first frame, which has to draw the probe.
  const int draws = probe.draws;
  EXPECT_EQ(Drawn(30), 0);
  EXPECT_EQ(probe.draws, draws) << "nothing at rest is even asked to draw";

  block->color = Color{0, 1, 0, 1};
  EXPECT_EQ(Drawn(5), 1) << "a change through a setter draws one frame";
  EXPECT_EQ(window.Capture().At(45, 80), Pixel::From(Color{0, 1, 0, 1}));
}

TEST_F(FrameLoopTest, TheMenuAtRestDrawsNothingAndNoFrameOfItChangesUnseen) {
  TheWorld().RegisterScene(scenes::kMainMenu, BuildMainMenuScene);
  TheWorld().RegisterScene(scenes::kLevel, [](Node&) {});
  PlayerDataManager::Instance().SetPlayerLevel(40, false);
  TheWorld().LoadScene(scenes::kMainMenu);
  RunFor(3);
  // Tweens, animators and effects would each keep the menu moving, so all three are stopped before
  // frames are counted. The run that follows gives the rest time to settle.
  KillAllTweens();
  for (Animator* animator : Scene().GetAllInChildren<Animator>()) animator->SetEnabled(false);
  StopEffects(Scene());
  RunFor(2);

  // Built every step and held to the shown frame: a change that moved no revision is an error.
  window.CheckStillFrames(true);
  Drawn(1);
  EXPECT_LE(Drawn(90), 2) << "at most the daily quests' countdown turning, once a second";
  window.CheckStillFrames(false);
  // Takes up a frame that switching the check may cause, so that the count after it holds only
  // what the menu itself changes.
  Drawn(1);
  EXPECT_LE(Drawn(90), 2);

  Sprite& spot = Scene().AddChild("Spot").Add<Sprite>();
  spot.picture = &WhitePicture();
  spot.sorting = Sorting{.layer = kOverlayLayer};
  EXPECT_EQ(Drawn(3), 1) << "a change draws one frame";
  // The node and its component were already drawn, so this frame can come from the colour alone.
  spot.color = kBlack;
  EXPECT_EQ(Drawn(3), 1);
}

TEST_F(FrameLoopTest, EveryChangeThatDrawingReadsMovesTheRevision) {
  Node& node = block->GetNode();
  Node& ui = Scene().AddChild("Ui");
  Image& image = ui.Add<Image>();
  Text& text = ui.AddChild("Text").Add<Text>("Hello");
  TextEffect& effect = text.GetNode().Add<TextEffect>();
  CanvasGroup& group = ui.Add<CanvasGroup>();
  Canvas& canvas = ui.Add<Canvas>();
  ParticleSystem& sparks = ui.AddChild("Sparks").Add<ParticleSystem>();
  // Run in order on the same objects, and some cases lean on earlier ones: "and on" undoes
  // "switched off", and "a node doomed" destroys the last child of `ui`, the one "a child added"
  // has just put there. A new case between such a pair can make the second act on something else.
  const struct {
    const char* name;
    std::function<void()> change;
  } changes[] = {
      {"a node moved",
       [&] {
         node.SetLocalPosition({0.5f, 0});
       }},
      {"turned", [&] { node.SetLocalRotation(5); }},
      {"scaled", [&] { node.SetLocalScale(2); }},
      {"switched off", [&] { node.SetActive(false); }},
      {"and on", [&] { node.SetActive(true); }},
      {"moved under another", [&] { node.SetParent(ui); }},
      {"reordered", [&] { node.SetAsFirstSibling(); }},
      {"a child added", [&] { ui.AddChild("Child"); }},
      {"a node doomed", [&] { ui.Child(ui.ChildCount() - 1).Destroy(); }},
      {"a component added", [&] { ui.AddChild("More").Add<Sprite>(); }},
      {"disabled", [&] { block->SetEnabled(false); }},
      {"enabled", [&] { block->SetEnabled(true); }},
      {"a colour", [&] { block->color = kBlack; }},
      {"a member of a colour", [&] { block->color.Edit().a = 0.5f; }},
      {"a sorting", [&] { block->sorting = Sorting{.order = 3}; }},
      {"a material", [&] { block->material.Edit().kind = Material::Kind::Additive; }},
      {"a mask", [&] { block->maskInteraction = MaskInteraction::VisibleInsideMask; }},
      {"a sprite's flip", [&] { block->flipX = true; }},
      {"a sprite's size", [&] { block->slicedSize = Vec2(3); }},
      {"an image's fill", [&] { image.fillAmount = 0.5f; }},
      {"an image's tint", [&] { image.tint = kBlack; }},
      {"an image's picture", [&] { image.SetPicture("drops/red"); }},
      {"a text", [&] { text.SetText("Goodbye"); }},
      {"a text's size", [&] { text.format.Edit().fontSize = 30; }},
      {"a text's style", [&] { text.style.Edit().faceColor = kBlack; }},
      {"a text's letters played", [&] { effect.Play(); }},
      {"a group's alpha", [&] { group.alpha = 0.5f; }},
      {"a canvas's sorting", [&] { canvas.OverrideSorting({.order = 2}); }},
      {"a rectangle's size",
       [&] {
         RectOf(image).SetSize({40, 40});
       }},
      {"a rectangle's pivot",
       [&] {
         RectOf(image).SetPivot({0, 0});
       }},
      {"an effect started",
       [&] {
         sparks.SetEffect("title/fireflies");
         sparks.Play();
       }},
  };
  for (const auto& c : changes) {
    // Read right before the change with no tick between, so the change itself has to move the
    // revision and not some later update.
    const std::uint64_t before = DrawRevision::Now();
    c.change();
    EXPECT_NE(DrawRevision::Now(), before) << c.name;
  }
  const std::uint64_t settled = DrawRevision::Now();
  // A copy of the present colour, which by now is black with an alpha of 0.5. The three values
  // below likewise repeat what the table set, so a setter has to compare before it moves the
  // revision.
  block->color = Color(block->color);
  block->flipX = true;
  image.fillAmount = 0.5f;
  group.alpha = 0.5f;
  EXPECT_EQ(DrawRevision::Now(), settled) << "the same values set again change no picture";

  const struct {
    const char* name;
    std::function<void()> start;
  } movers[] = {
      {"a tween", [&] { Scene().Tween(*block).Fade(0, 0.5f); }},
      {"a text's letters", [&] { effect.Play(); }},
  };
  for (const auto& m : movers) {
    m.start();
    // Lets the start's own change pass, so that the tick measured below shows the running motion.
    // The fade has somewhere to go, from the alpha of 0.5 left by the table down to 0.
    Drawn(1);
    const std::uint64_t before = DrawRevision::Now();
    TheEngine().Tick();
    EXPECT_NE(DrawRevision::Now(), before) << m.name << " moves it every tick while it runs";
  }
}

TEST_F(FrameLoopTest, AFrameThatChangedUnseenIsLoggedAndDrawnWhereTheCheckIsOn) {
  Probe& probe = Scene().AddChild("Probe").Add<Probe>();
  window.CheckStillFrames(false);
  Drawn(2);
  // A plain field, so the revision stands still although the picture would differ.
  probe.shade = Color{1, 0, 0, 1};
  EXPECT_EQ(Drawn(3), 0) << "without the check a change that says nothing goes unseen";

  window.CheckStillFrames(true);
  EXPECT_EQ(Drawn(1), 1);
  // Taking the errors also empties the list, which is why the second `Take` below can show that
  // the next unseen change added none.
  const std::vector<std::string> logged = errors.Take();
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_NE(logged[0].find("changed while its revision stood still"), std::string::npos);
  probe.shade = Color{0, 0, 1, 1};
  EXPECT_EQ(Drawn(1), 1) << "drawn again, but said once";
  EXPECT_TRUE(errors.Take().empty());
  // The shade stays as it is now, so the frames built for the check match the shown one and are
  // not drawn.
  EXPECT_EQ(Drawn(3), 0);
}

TEST_F(FrameLoopTest, DrawsNothingFromAHideOrMinimiseUntilTheWindowShowsAgain) {
  // The fixture's window has just made its GL context current, which gives the test the SDL handle
  // it needs to hide and show it.
  SDL_Window* shown = SDL_GL_GetCurrentWindow();
  ASSERT_NE(shown, nullptr);
  // Queues an event as the desktop would send it, without minimising the window itself. SDL copies
  // the event into its queue, so a local one will do.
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
    // The event is still queued when the passes begin. A count of 0 means that the first pass
    // handles it before it would draw.
    EXPECT_EQ(Drawn(3), 0) << c.name;
    EXPECT_FALSE(window.IsShown()) << c.name;
    c.show();
    EXPECT_EQ(Drawn(1), 1) << c.name;
  }
  // One pause and one resume for each of the two cases, with no repeats.
  EXPECT_EQ(pauses, (std::vector<bool>{true, false, true, false})) << "the game stands still";

  // What a window showed before it was hidden is gone, however little has changed since.
  KillTweensOf(block->GetNode());
  // Shows that the picture is at rest, so the one frame after the window comes back can only be
  // due to its being shown again.
  EXPECT_EQ(Drawn(3), 0);
  SDL_HideWindow(shown);
  // Lets the loop take in the hide by itself, before the show is queued behind it.
  Drawn(1);
  SDL_ShowWindow(shown);
  EXPECT_EQ(Drawn(3), 1);
}

}  // namespace
}  // namespace mv
