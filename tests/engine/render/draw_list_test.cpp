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
  AddDrop("drops/blue", {}).material.kind = Material::Kind::Additive;
  AddDrop("drops/green", {}).maskInteraction = MaskInteraction::VisibleInsideMask;
  AddDrop("drops/red", {50, 0});
  AddDrop("drops/red", {}).color.a = 0;
  AddDrop("drops/red", {}).GetNode().SetLocalScale(0);
  const DrawList list = Build();
  EXPECT_EQ(list.DrawCalls(), 1);
  EXPECT_EQ(list.QuadCount(), 3);
}

TEST_F(DrawListTest, AQuadJoinsAnEarlierBatchOnlyPastWhatItDoesNotTouch) {
  for (const float x : {-3, 0, 3}) {
    AddDrop("drops/red", {x, 0});
    AddDrop("drops/red", {x, 0}).material.kind = Material::Kind::Grey;
  }
  EXPECT_EQ(Build().DrawCalls(), 2);
  AddDrop("drops/red", {0, 0});
  EXPECT_EQ(Build().DrawCalls(), 3);
}

TEST_F(DrawListTest, APictureIsPackedAtTheSizeItIsDrawn) {
  AddDrop("drops/red", {});
  for (const auto& [pixelHeight, halvings] : {std::pair{2560, 0}, {960, 1}, {480, 2}, {10, 3}}) {
    Build(pixelHeight);
    EXPECT_EQ(atlas.Slots().back().halvings, halvings) << pixelHeight;
  }
}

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
