/*
 * Builds draw lists from small scenes and checks how quads are culled, batched, cut to the ink of
 * their picture and merged. Sprites are added to the scene, `Build` turns the world into batches,
 * and the atlas records where and at what size the pictures were packed. Tests with a table of
 * cases remove their sprites before the next case, so that one build shows one case. The last test
 * drives an `Atlas` directly, without a scene.
 */
#include "engine/render/draw_list.h"

#include "engine/render/sprite.h"
#include "support/engine_fixture.h"

namespace mv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class DrawListTest : public EngineTest {
 protected:
  Sprite& AddDrop(std::string_view picture, Vec2 position) {
    return scene.AddChild("Drop", position).Add<Sprite>(picture);
  }
  // The atlas outlives the call, so repeated builds in one test share its slots. The default
  // height is the one at which pictures are packed without halving.
  DrawList Build(float pixelHeight = 1920) {
    return BuildDrawList(engine.world, MainCamera().View(), pixelHeight, atlas);
  }

  Atlas atlas;
};

TEST_F(DrawListTest, AMissingPictureIsNamedAndDrawsNothing) {
  AddDrop("drops/plaid", {});
  EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("drops/plaid")));
  EXPECT_EQ(Build().QuadCount(), 0);
}

TEST_F(DrawListTest, PicturesBlendsAndARectangularMaskShareOneCallAndTheUnseenAreLeftOut) {
  scene.Add<SpriteMask>(Vec2(1));
  AddDrop("drops/red", {});
  AddDrop("drops/blue", {}).material.Edit().kind = Material::Kind::Additive;
  AddDrop("drops/green", {}).maskInteraction = MaskInteraction::VisibleInsideMask;
  AddDrop("drops/red", {50, 0});
  AddDrop("drops/red", {}).color.Edit().a = 0;
  AddDrop("drops/red", {}).GetNode().SetLocalScale(0);
  const DrawList list = Build();
  EXPECT_EQ(list.DrawCalls(), 1);
  // The three left out are the sprite far off the screen, the one with zero alpha and the one
  // scaled to nothing.
  EXPECT_EQ(list.QuadCount(), 3);
}

TEST_F(DrawListTest, AQuadJoinsAnEarlierBatchOnlyPastWhatItDoesNotTouch) {
  for (const float x : {-3, 0, 3}) {
    AddDrop("drops/red", {x, 0});
    AddDrop("drops/red", {x, 0}).material.Edit().kind = Material::Kind::Grey;
  }
  // A later red passes the grey quads of other places and joins the first batch, so all reds share
  // one call and all greys another.
  EXPECT_EQ(Build().DrawCalls(), 2);
  AddDrop("drops/red", {0, 0});
  // This red lies on the grey one at 0 and must be drawn after it, so it cannot go back to the
  // first batch and opens a third.
  EXPECT_EQ(Build().DrawCalls(), 3);
}

TEST_F(DrawListTest, APictureIsPackedAtTheSizeItIsDrawn) {
  AddDrop("drops/red", {});
  // At 960 a picture covers half its pixels, so it is halved once. A height of 2560 does not
  // enlarge it, and a height of 10 stops at three halvings although the picture would be far
  // smaller.
  for (const auto& [pixelHeight, halvings] : {std::pair{2560, 0}, {960, 1}, {480, 2}, {10, 3}}) {
    Build(pixelHeight);
    EXPECT_EQ(atlas.Slots().back().halvings, halvings) << pixelHeight;
  }
}

/// Twice the area of a triangle, signed by its turn.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
  // For (0, 0), (1, 0), (0, 1) this gives 1 * 1 - 0 * 0 = 1, twice the area of 0.5; swapping two
  // corners gives -1.
  const Vec2 ab = b - a, ac = c - a;
  return ab.x * ac.y - ab.y * ac.x;
}

bool InTriangle(Vec2 at, Vec2 a, Vec2 b, Vec2 c) {
  // The point is inside when it lies on the same side of all three edges, whichever way the
  // triangle turns. Zero counts as inside, so a point on the diagonal shared by a quad's two
  // triangles is not missed.
  const float ab = Turn(a, b, at), bc = Turn(b, c, at), ca = Turn(c, a, at);
  return (ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0);
}

TEST_F(DrawListTest, ALargeMostlyClearPictureIsDrawnOnlyWhereFilteringFindsInk) {
  struct Case {
    std::string_view picture;
    float scale;
    float degrees;
    float pixelHeight;
    int halvings;
  };
  for (const auto& [picture, scale, degrees, pixelHeight, halvings] : {
           Case{"fx/glow", 3, 0, 1920, 0},
           Case{"fx/rays", 2, 30, 1920, 0},
           Case{"fx/rays", 1, 0, 1200, 1},
           Case{"disco/spotlight", 2, 75, 1920, 0},
       }) {
    SCOPED_TRACE(picture);
    Node& node = AddDrop(picture, {}).GetNode();
    node.SetLocalScale(scale);
    node.SetLocalRotation(degrees);
    const DrawList list = Build(pixelHeight);
    node.Destroy();
    ASSERT_EQ(list.batches.size(), 1);
    const std::vector<BatchQuad>& quads = list.batches[0].quads;
    EXPECT_GT(quads.size(), 1);

    const Picture& drawn = *FindPicture(picture);
    float area = 0;
    for (const BatchQuad& quad : quads) {
      // A quad is taken as the triangles 0-1-2 and 0-2-3. Absolute values keep a mirrored quad
      // from lowering the sum.
      area += std::abs(Turn(quad[0].position, quad[1].position, quad[2].position)) / 2;
      area += std::abs(Turn(quad[0].position, quad[2].position, quad[3].position)) / 2;
    }
    EXPECT_LT(area, 0.9f * drawn.size.x * drawn.size.y * scale * scale);

    // Filtering reads the texels less than one away, on the page as packed.
    const AtlasSlot& slot = atlas.Slots().back();
    ASSERT_EQ(slot.texture, drawn.texture);
    EXPECT_EQ(slot.halvings, halvings);
    // The texture is loaded afresh and halved as often as the packed copy, so that texel positions
    // here match those on the page.
    Bitmap texels = LoadTexture(TestContent(), *drawn.texture);
    for (int i = 0; i < halvings; ++i) texels = texels.Halved();
    const Vec2 size(texels.Width(), texels.Height());
    const auto isDrawn = [&](Vec2 texel) {
      // Maps a texel position to the slot's place on the page. Clamping comes first because the
      // reach around a border texel leaves the picture, where there is nothing to cover.
      const Vec2 uv = slot.uvOffset + glm::clamp(texel, Vec2(0), size) / size * slot.uvScale;
      return std::ranges::any_of(quads, [&](const BatchQuad& quad) {
        return InTriangle(uv, quad[0].uv, quad[1].uv, quad[2].uv) ||
               InTriangle(uv, quad[0].uv, quad[2].uv, quad[3].uv);
      });
    };
    // Outside the picture counts as clear, so ink that touches the border is treated as an edge
    // too.
    const auto isClear = [&](int x, int y) {
      return x < 0 || y < 0 || x >= texels.Width() || y >= texels.Height() ||
             texels.At(x, y).a == 0;
    };
    int missed = 0;
    for (int y = 0; y < texels.Height(); ++y) {
      for (int x = 0; x < texels.Width(); ++x) {
        // What is drawn is convex: it is enough to look along the edges of the ink.
        if (isClear(x, y) ||
            !(isClear(x - 1, y) || isClear(x + 1, y) || isClear(x, y - 1) || isClear(x, y + 1))) {
          continue;
        }
        for (const Vec2& reach : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
          // For the texel (4, 4) the centre is (4.5, 4.5), and the corners tried run from 3.51 to
          // 5.49. At a full texel away the weight in the filter is zero, so 0.99 stays just
          // inside.
          missed += !isDrawn(Vec2(x + 0.5f, y + 0.5f) + 0.99f * reach);
        }
      }
    }
    EXPECT_EQ(missed, 0);
  }
}

TEST_F(DrawListTest, StackedAdditiveGlowsAreShadedOnceWithTheirColoursSummed) {
  struct Case {
    std::string_view name;
    std::vector<float> reds;  // of glows stacked at the centre, additive unless negative
    Vec2 lastAt;              // where the last glow is
    int stacks;               // how many times the glow's quads are drawn
    float firstRed;           // of the first drawn, in bytes as the shader sees them
  };
  // Reds are summed and scaled to bytes: (0.2 + 0.4) * 255 = 153. A sum of 1.4 gives 357, more
  // than a byte holds, so the rest is carried as brightening. Five full glows would need 1275;
  // four are merged into 1020 and the fifth is drawn as a second stack.
  for (const auto& [name, reds, lastAt, stacks, firstRed] : {
           Case{"two dim", {0.2f, 0.4f}, {}, 1, 153},
           Case{"two bright, brightened back", {0.8f, 0.6f}, {}, 1, 357},
           Case{"five at full, one too many to brighten", {1, 1, 1, 1, 1}, {}, 2, 1020},
           Case{"apart", {0.2f, 0.4f}, {1, 0}, 2, 51},
           Case{"blended in between", {0.2f, -0.5f, 0.4f}, {}, 3, 51},
       }) {
    SCOPED_TRACE(name);
    Node& alone = AddDrop("fx/glow", {}).GetNode();
    alone.SetLocalScale(3);
    // One glow is cut into several quads, so the number of stacks is measured in multiples of this
    // count.
    const int quadsOfOne = Build().QuadCount();
    alone.Destroy();
    Tick();
    ASSERT_EQ(Build().QuadCount(), 0);
    std::vector<Node*> added;
    for (std::size_t i = 0; i < reds.size(); ++i) {
      Sprite& glow = AddDrop("fx/glow", i + 1 == reds.size() ? lastAt : Vec2());
      glow.GetNode().SetLocalScale(3);
      glow.color = Color{std::abs(reds[i]), 0.1f, 0, 1};
      if (reds[i] > 0) glow.material.Edit().kind = Material::Kind::Additive;
      added.push_back(&glow.GetNode());
    }
    const DrawList list = Build();
    for (Node* node : added) node->Destroy();
    Tick();
    ASSERT_EQ(list.batches.size(), 1);
    EXPECT_EQ(list.QuadCount(), stacks * quadsOfOne);
    const BatchVertex& first = list.batches[0].quads[0][0];
    // The vertex colour is rounded to a byte and then multiplied by the brightening, so the
    // allowed error grows by the same factor.
    EXPECT_NEAR(first.color.r * (1 + first.effect.x), firstRed, first.effect.x + 1);
    EXPECT_EQ(first.color.a, reds[0] > 0 ? 0 : 255);
  }
}

TEST_F(DrawListTest, OnlyAWhollyOpaquePictureAtFullStrengthIsDrawnWithoutBlending) {
  using enum Material::Kind;
  struct Case {
    std::string_view name;
    std::string_view picture;
    float alpha;
    Material::Kind kind;
    bool isOpaque;
  };
  // Each case after the first changes one thing about it, the alpha, the kind or the picture, and
  // that alone must turn blending back on.
  for (const auto& [name, picture, alpha, kind, isOpaque] : {
           Case{"opaque", "valley/sky", 1, Normal, true},
           Case{"faded", "valley/sky", 0.99f, Normal, false},
           Case{"added", "valley/sky", 1, Additive, false},
           Case{"greyed", "valley/sky", 1, Grey, false},
           Case{"mostly clear", "fx/glow", 1, Normal, false},
       }) {
    SCOPED_TRACE(name);
    Sprite& sprite = AddDrop(picture, {});
    sprite.GetNode().SetLocalScale(3);
    sprite.color.Edit().a = alpha;
    sprite.material = {kind, 1};
    const DrawList list = Build();
    sprite.GetNode().Destroy();
    Tick();
    ASSERT_EQ(list.batches.size(), 1);
    EXPECT_EQ(list.batches[0].state.isOpaque, isOpaque);
  }
}

// One atlas gets a single new backdrop per frame and must stay within 7 pages. The other needs all
// twenty in every frame, and its generation must remain 0, since forgetting any would mean packing
// them again and again.
TEST(Atlas, ForgetsWhatHasPiledUpButNotWhatEveryFrameNeeds) {
  const std::vector<Texture> backdrops(20, Texture{.size = {2000, 2000}});
  Atlas changing, steady;
  for (const Texture& backdrop : backdrops) {
    changing.BeginFrame();
    changing.Place(backdrop, 1);
    EXPECT_LE(changing.Pages().size(), 7);

    steady.BeginFrame();
    for (const Texture& each : backdrops) steady.Place(each, 1);
  }
  EXPECT_EQ(steady.Generation(), 0);
}

}  // namespace
}  // namespace mv
