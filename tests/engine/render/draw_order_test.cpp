/*
 * Checks the order and the alpha in which renderers are placed for drawing. Sprites get one-letter
 * names, and `Order` joins the names in drawing order, so an expected string in alphabetical order
 * reads as the right result. The helpers build plain sprites, widgets that follow the tree, and
 * groups that sort their content as one.
 */
#include "engine/render/draw_order.h"

#include "engine/render/sprite.h"
#include "support/engine_fixture.h"

namespace mv {
namespace {

class DrawOrderTest : public EngineTest {
 protected:
  Sprite& AddSprite(Node& parent, std::string name, int order = 0, int layer = 0) {
    Sprite& sprite = parent.AddChild(std::move(name)).Add<Sprite>();
    sprite.sorting = {SortingLayer{layer}, order};
    return sprite;
  }

  void AddWidget(Node& parent, std::string name, int order = 0) {
    AddSprite(parent, std::move(name), order).followsTreeOrder = true;
  }

  SortingGroup& AddGroup(Node& parent, int order, bool inTreeOrder = false) {
    SortingGroup& group = parent.AddChild("Group").Add<SortingGroup>();
    group.sorting.Edit().order = order;
    group.inTreeOrder = inTreeOrder;
    return group;
  }

  std::string Order() {
    std::string names;
    for (const PlacedRenderer& placed : DrawOrder(engine.world)) {
      names += placed.renderer->GetNode().name;
    }
    return names;
  }
};

TEST_F(DrawOrderTest, GoesByLayerThenOrderThenTree) {
  AddSprite(scene, "e", -5, 1);
  Node& parent = AddSprite(scene, "b", 2).GetNode();
  AddSprite(parent, "c", 2);
  AddSprite(scene, "d", 2);
  AddSprite(parent, "a", 1);
  AddSprite(scene, "x").SetEnabled(false);
  AddSprite(scene, "y").GetNode().SetActive(false);
  // "e" comes last despite its order of -5, because the layer decides first. At equal order a
  // parent precedes its child, and the child precedes the parent's next sibling.
  EXPECT_EQ(Order(), "abcde");
}

TEST_F(DrawOrderTest, AGroupTakesOnePlaceUnlessItIsDisabled) {
  AddSprite(scene, "a", 1);
  SortingGroup& group = AddGroup(scene, 2);
  AddSprite(group.GetNode(), "d", 9);
  AddSprite(AddGroup(group.GetNode(), 5).GetNode(), "c", -9);
  AddSprite(group.GetNode(), "b", 0);
  AddSprite(scene, "e", 3);
  EXPECT_EQ(Order(), "abcde");

  group.SetEnabled(false);
  // Without the outer group its sprites sort by their own orders, 0 for "b" and 9 for "d". The
  // inner group still holds, so "c" is placed by the group's 5 and not by its own -9.
  EXPECT_EQ(Order(), "baecd");
}

TEST_F(DrawOrderTest, ACanvasDrawsWidgetsInTreeOrderAndLetsTheRestSortThemselves) {
  Node& canvas = AddGroup(scene, 5, /*inTreeOrder=*/true).GetNode();
  AddWidget(canvas, "b", 99);
  AddSprite(canvas, "f", 7);
  SortingGroup& nested = AddGroup(canvas, -99, /*inTreeOrder=*/true);
  nested.followsTreeOrder = true;
  AddWidget(nested.GetNode(), "c");
  AddWidget(canvas, "d", -99);
  AddSprite(AddGroup(canvas, 4).GetNode(), "a", 99);
  AddSprite(scene, "e", 6);
  // The widgets b, c and d share the canvas's place at 5, and their own orders of 99 and -99 do
  // not count. The rest sort beside the canvas: the group of "a" at 4, "e" at 6, "f" at 7.
  EXPECT_EQ(Order(), "abcdef");
}

TEST_F(DrawOrderTest, AGroupThatBreaksOutLeavesEveryGroupAboveIt) {
  Node& canvas = AddGroup(AddGroup(scene, 1).GetNode(), 0, /*inTreeOrder=*/true).GetNode();
  SortingGroup& popup = AddGroup(canvas, 3, /*inTreeOrder=*/true);
  popup.followsTreeOrder = popup.breaksOut = true;
  AddWidget(popup.GetNode(), "c");
  AddWidget(canvas, "a");
  AddSprite(scene, "b", 2);
  // The popup is placed by its own 3, after "b" at 2; inside its parents it would have been drawn
  // at 1.
  EXPECT_EQ(Order(), "abc");
}

TEST_F(DrawOrderTest, AlphaGroupsMultiplyUnlessOneIgnoresItsParents) {
  scene.Add<AlphaGroup>().alpha = 0.5f;
  AlphaGroup& inner = AddSprite(scene, "a").GetNode().Add<AlphaGroup>();
  inner.alpha = 0.4f;
  const auto alpha = [&] { return DrawOrder(engine.world).at(0).alpha; };
  EXPECT_FLOAT_EQ(alpha(), 0.2f);
  inner.ignoreParentGroups = true;
  EXPECT_FLOAT_EQ(alpha(), 0.4f);
  inner.SetEnabled(false);
  // A disabled group drops out entirely, including its wish to ignore its parents, which leaves
  // the scene's 0.5.
  EXPECT_FLOAT_EQ(alpha(), 0.5f);
}

}  // namespace
}  // namespace mv
