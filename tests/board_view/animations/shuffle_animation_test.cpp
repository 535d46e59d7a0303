/*
 * Runs the shuffle animation with two plain nodes as the old and the new drop view, and samples it
 * at three moments to show that the old one has ended and come to rest before the new one grows.
 */
#include "board_view/animations/shuffle_animation.h"

#include "board/detection/detection_fixture.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace mv::BasicMatch3 {
namespace {

using ShuffleAnimation = DetectionTest;

TEST_F(ShuffleAnimation, OldDropsAreGoneAndAtRestBeforeNewOnesGrow) {
  // Only tile 0 is shuffled: no callback is expected for the power-up on 1, the ivy on 2 or the
  // resin on 3.
  Load(BoardPicture(PictureRows(8, "########")).Draw(0, {"R1BR"}).Ivy(2).Resin(3));
  Node& oldDrop = scene.AddChild("Old");
  Node& newDrop = scene.AddChild("New");
  std::vector<std::string> ended;
  const auto viewOf = [&](Node& node) {
    return [&](int tile) {
      return ShuffleViews::View{&node,
                                [&, tile] { ended.push_back(node.name + std::to_string(tile)); }};
    };
  };
  AnimateShuffledBoard(scene, *gvm, {viewOf(oldDrop), viewOf(newDrop)});

  RunFor(0.1f);
  EXPECT_NEAR(oldDrop.Rotation(), 30, 1);
  RunFor(1.75f);
  EXPECT_THAT(ended, testing::ElementsAre("Old0"));
  EXPECT_FALSE(IsTweening(oldDrop));
  EXPECT_NEAR(oldDrop.Rotation(), 0, 0.01f);
  EXPECT_LT(newDrop.LocalScale().x, 0.01f);
  RunFor(0.5f);
  EXPECT_THAT(ended, testing::ElementsAre("Old0", "New0"));
  EXPECT_EQ(newDrop.LocalScale(), Vec2(1));
}

}  // namespace
}  // namespace mv::BasicMatch3
