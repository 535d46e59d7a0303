/*
 * Draws small scenes into an offscreen window of 200 by 200 and checks single pixels of the
 * captured picture. AddBlock puts a plain coloured square into the scene, and At draws a fresh
 * frame and reads one point given in world units, so a change to the scene shows in the next At.
 * Most expected colours are worked out by hand from the block's colour and the backdrop's blue of
 * 0.4.
 */
#include "engine/render/window.h"

#include "engine/render/sprite.h"
#include "support/engine_fixture.h"

namespace mv {
namespace {

using enum MaskInteraction;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBackdrop{0, 0, 0.4f, 1};

// Compares red, green and blue with a tolerance of 2 steps for rounding in the blend; alpha is not
// looked at.
MATCHER_P(Shows, color, "") {
  const Pixel wanted = Pixel::From(color);
  *result_listener << fmt::format("which is {} {} {}", arg.r, arg.g, arg.b);
  return std::max({std::abs(arg.r - wanted.r), std::abs(arg.g - wanted.g),
                   std::abs(arg.b - wanted.b)}) <= 2;
}

class FixedClip : public ClipRect {
 public:
  Rect ClipArea() const override { return Rect::Around({}, {2, 2}); }
};

/// Reads real pixels, from a view of ten units each way around the origin.
class WindowTest : public EngineTest {
 protected:
  Sprite& AddBlock(Node& parent, Color color, float side = 10) {
    Sprite& block = parent.AddChild("Block").Add<Sprite>();
    block.picture = &WhitePicture();
    block.slicedSize = Vec2(side);
    block.color = color;
    return block;
  }

  Bitmap Shot() {
    window.Draw(engine, Rect::Around({}, Vec2(10)), kBackdrop);
    return window.Capture();
  }
  // The view is 10 units across 200 pixels, so a unit is 20 pixels, and rows count downward: (3,
  // 2) is pixel (160, 60). Coordinates must stay below 5 in x and above -5 in y to hit the
  // picture.
  Pixel At(float x, float y) { return Shot().At(100 + x * 20, 100 - y * 20); }

  Window window{{.width = 200, .height = 200, .offscreen = true}};
};

TEST_F(WindowTest, MaterialsShadeAndBlend) {
  using enum Material::Kind;
  // Half clear red over the backdrop is 0.5 red and 0.4 * 0.5 = 0.2 blue, while additive keeps the
  // full 0.4 blue. The half clear glyph comes out as white over the backdrop, 0.5 + 0.2 = 0.7 in
  // blue, so the block's red has no part in it.
  const struct {
    const char* name;
    Material material;
    Color color, expected;
  } cases[] = {
      {"half clear", {Normal}, kRed.WithAlpha(0.5f), {0.5f, 0, 0.2f}},
      {"additive", {Additive}, kRed.WithAlpha(0.5f), {0.5f, 0, 0.4f}},
      {"grey", {Grey, 1}, kRed, {0.3f, 0.3f, 0.3f}},
      {"glow", {Glow, 0.5f, {0, 1, 0}}, kRed, {0.5f, 0.5f, 0}},
      {"not yet dissolved", {Dissolve, 0}, kRed, kRed},
      {"dissolved", {Dissolve, 1}, kRed, kBackdrop},
      {"a glyph takes only the alpha", {Glyph, 0}, kRed.WithAlpha(0.5f), {0.5f, 0.5f, 0.7f}},
      {"a glyph shrunk away", {Glyph, -0.6f}, kRed, kBackdrop},
  };
  Sprite& block = AddBlock(scene, kWhite);
  for (const auto& c : cases) {
    block.material = c.material;
    block.color = c.color;
    EXPECT_THAT(At(0, 0), Shows(c.expected)) << c.name;
  }
}

TEST_F(WindowTest, StackedAdditiveBlocksAddUpPastWhatAByteHolds) {
  // Red sums to 1.3 and must stop at 1 instead of wrapping round; green is 0.3 + 0.2, and blue is
  // the backdrop's own 0.4.
  for (const Color color : {Color{0.7f, 0.3f, 0, 1}, Color{0.6f, 0.2f, 0, 1}}) {
    AddBlock(scene, color).material.Edit().kind = Material::Kind::Additive;
  }
  EXPECT_THAT(At(0, 0), Shows(Color{1, 0.5f, 0.4f}));
}

TEST_F(WindowTest, WhatIsDrawnOverAnOpaqueBackdropBlendsWithIt) {
  scene.AddChild("Sky").Add<Sprite>("valley/sky");
  // Read before the block covers it, since the expected mix is half of this pixel plus half of
  // full red. The second frame must match the first, so nothing may carry over between draws.
  const Pixel sky = At(0, 0);
  AddBlock(scene, kRed.WithAlpha(0.5f));
  for (int frame = 0; frame < 2; ++frame) {
    EXPECT_THAT(At(0, 0), Shows(Color::Bytes(128 + sky.r / 2, sky.g / 2, sky.b / 2))) << frame;
  }
}

TEST_F(WindowTest, APictureStandsUprightAndFlips) {
  scene.SetLocalScale(8);
  Sprite& heart = scene.Add<Sprite>("drops/red");
  EXPECT_GT(At(3, 2).r, 150) << "a lobe";
  EXPECT_LT(At(3, -3).r, 50) << "beside the tip";
  heart.flipY = true;
  EXPECT_GT(At(3, -2).r, 150);
  EXPECT_LT(At(3, 3).r, 50);
}

TEST_F(WindowTest, SlicingKeepsTheCornersAndStretchesTheMiddle) {
  // A copy, so that the borders do not alter the shared picture. The sprite keeps a pointer to it,
  // so it has to outlive the draws below.
  Picture frame = *FindPicture("drops/green");
  frame.borderLeftBottom = frame.borderRightTop = Vec2(40);
  Sprite& sprite = scene.Add<Sprite>();
  sprite.picture = &frame;
  sprite.slicedSize = Vec2(10);
  EXPECT_GT(At(-4.6f, 0).g, 100) << "stretched with the rest, the clear margin would reach here";
  EXPECT_THAT(At(-4.99f, 4.99f), Shows(kBackdrop));
}

TEST_F(WindowTest, MasksAddUpAndShowOrHide) {
  Sprite& block = AddBlock(scene, kRed);
  // Gives one mark for each of three points at height 2, '#' where the red block shows. The
  // interaction stays set afterwards, and the last check of the test relies on VisibleInsideMask
  // from the call before it.
  const auto seen = [&](MaskInteraction interaction) {
    block.maskInteraction = interaction;
    std::string row;
    for (const float x : {-3, 0, 3}) row += At(x, 2).r > 128 ? '#' : '.';
    return row;
  };
  EXPECT_EQ(seen(VisibleInsideMask), "...");
  EXPECT_EQ(seen(VisibleOutsideMask), "###");

  scene.AddChild("Rectangle", {-3, 2}).Add<SpriteMask>(Vec2(2));
  EXPECT_EQ(seen(VisibleInsideMask), "#..");
  EXPECT_EQ(seen(VisibleOutsideMask), ".##");

  scene.AddChild("Shape", {3, 2}).Add<SpriteMask>("drops/red");
  EXPECT_EQ(seen(VisibleOutsideMask), ".#.");
  EXPECT_EQ(seen(None), "###");
  EXPECT_EQ(seen(VisibleInsideMask), "#.#");
  EXPECT_THAT(At(3.5f, 1.5f), Shows(kBackdrop)) << "in the heart's rectangle, beside its tip";
}

TEST_F(WindowTest, AScopeKeepsItsMasksInAndOthersOut) {
  // Covers the lower half of the view. The red block shows there, but the black block in the scope
  // does not count this mask and so covers everything.
  scene.AddChild("Board", {0, -2.5f}).Add<SpriteMask>(Vec2(10, 5));
  AddBlock(scene, kRed).maskInteraction = VisibleInsideMask;
  Node& tutorial = scene.AddChild("Tutorial");
  tutorial.Add<MaskScope>();
  AddBlock(tutorial, kBlack).maskInteraction = VisibleOutsideMask;
  EXPECT_THAT(At(0, -2), Shows(kBlack));

  // Two wide and eight high, inside the scope: it opens the black block but does not reveal red
  // above the board, so (0, 2) shows the backdrop.
  tutorial.AddChild("Hole").Add<SpriteMask>(Vec2(2, 8));
  EXPECT_THAT(At(0, -2), Shows(kRed));
  EXPECT_THAT(At(0, 2), Shows(kBackdrop));
  EXPECT_THAT(At(3, -2), Shows(kBlack));
}

TEST_F(WindowTest, ClipsNestAndCutATurnedPictureWithoutDistortingIt) {
  Node& outer = scene.AddChild("Outer");
  Node& inner = outer.AddChild("Inner", {1, 0});
  Node& drop = inner.AddChild("Drop");
  drop.Add<Sprite>("drops/yellow");
  drop.SetLocalScale(3);
  drop.SetLocalRotation(30);
  const Pixel unclipped = At(0.5f, 0.5f);

  // The outer clip spans x from -1 to 1 and the inner, moved by 1, from 0 to 2. Only 0 to 1 is
  // left, which is why 1.3 and -0.2 are cut while 0.5 looks as it did before.
  outer.Add<FixedClip>();
  inner.Add<FixedClip>();
  EXPECT_THAT(At(0.5f, 0.5f), Shows(Color::Bytes(unclipped.r, unclipped.g, unclipped.b)));
  EXPECT_THAT(At(1.3f, 0), Shows(kBackdrop));
  EXPECT_THAT(At(-0.2f, 0), Shows(kBackdrop));

  drop.Add<SortingGroup>().breaksOut = true;
  EXPECT_GT(At(1.3f, 0).r, 200);
}

TEST_F(WindowTest, AlphaGroupsFadeWhatIsDrawn) {
  scene.Add<AlphaGroup>().alpha = 0.5f;
  AddBlock(scene, kRed);
  EXPECT_THAT(At(0, 0), Shows(Color{0.5f, 0, 0.2f}));
}

TEST_F(WindowTest, AWideWindowShowsBarsBesideTheScreen) {
  AddBlock(scene, kRed, 100);
  window.Resize(400, 200);
  ASSERT_TRUE(window.PollEvents(engine));
  window.Draw(engine);
  const Bitmap shot = window.Capture();
  // At 3:4 a height of 200 gives a width of 150, so the screen fills columns 125 to 274 and the
  // bars begin one pixel outside.
  for (const int x : {124, 275}) EXPECT_THAT(shot.At(x, 100), Shows(kBlack)) << x;
  for (const int x : {125, 274}) EXPECT_THAT(shot.At(x, 100), Shows(kRed)) << x;
}

TEST_F(WindowTest, ATextureThatCannotLoadIsNamedOnce) {
  const Texture lost{"pictures/lost.texels", {8, 8}};
  const Picture picture{.texture = &lost, .size = {100, 100}};
  scene.Add<Sprite>().picture = &picture;
  // Drawn twice, as the failed load must be reported on the first attempt and not again on the
  // next frame.
  Shot();
  Shot();
  EXPECT_THAT(errors.Take(), testing::ElementsAre(testing::HasSubstr("lost.texels")));
}

}  // namespace
}  // namespace mv
