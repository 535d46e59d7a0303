/*
 * Fills the second and third stars of a success screen and leaves it by a held touch. A gain goes
 * to star two until that holds 100, and after that to star three; the fills are animated, so a
 * test runs time on before reading the images.
 */
#include "level_flow/legacy/level_success_screen.h"

#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "foundation/screens/scene_names.h"
#include "support/ui_fixture.h"

namespace mv {
namespace {

class LevelSuccessScreenTest : public UiTest {
 protected:
  LevelSuccessScreen& screen = LevelSuccessScreen::Build(canvas.GetNode());
};

TEST_F(LevelSuccessScreenTest, StarTwoFillsFirstAndThenStarThree) {
  screen.FillOtherTwoStars(60);
  RunFor(1.1f);
  EXPECT_FLOAT_EQ(screen.starFills[1]->fillAmount, 0.6f);
  EXPECT_FALSE(screen.starBumps[1]->IsActiveSelf());

  // 60 + 60 = 120 passes the 100 of a full star. The image stops at 1 and the extra 20 stay in
  // star2fill instead of moving on to star three.
  screen.FillOtherTwoStars(60);
  RunFor(1.1f);
  EXPECT_EQ(screen.star2fill, 120);
  EXPECT_FLOAT_EQ(screen.starFills[1]->fillAmount, 1);
  EXPECT_TRUE(screen.starBumps[1]->IsActiveSelf());
  EXPECT_EQ(screen.star3fill, 0);

  screen.FillOtherTwoStars(60);
  RunFor(1.4f);
  EXPECT_EQ(screen.star3fill, 60);
  EXPECT_FLOAT_EQ(screen.starFills[2]->fillAmount, 0.6f);
}

TEST_F(LevelSuccessScreenTest, TheThirdStarPutsTheLevelsBarsAway) {
  Node& bar = AddRect(canvas, "TopBar").GetNode();
  // With star two already full, the whole total goes to star three.
  screen.star2fill = 100;
  screen.TotalStarFill(100);
  EXPECT_EQ(screen.totalFill, 100);
  RunFor(1.4f);
  EXPECT_TRUE(screen.isStar3Bumped);
  EXPECT_FALSE(bar.IsActiveSelf());
}

TEST_F(LevelSuccessScreenTest, OnlyTheSecondAndThirdStarsHaveAPlaceToFill) {
  EXPECT_EQ(screen.GetNextEmptyStarPosition(0), std::nullopt);
  EXPECT_EQ(screen.GetNextEmptyStarPosition(3), std::nullopt);
  EXPECT_EQ(screen.GetNextEmptyStarPosition(1), screen.starFills[1]->GetNode().Position());
  EXPECT_EQ(screen.GetNextEmptyStarPosition(2), screen.starFills[2]->GetNode().Position());
}

TEST_F(LevelSuccessScreenTest, AHeldTouchLeavesForTheMenuOnce) {
  int loads = 0;
  engine.world.RegisterScene(scenes::kMainMenu, [&](Node&) { ++loads; });
  Press({540, 960});
  // The touch stays down for many ticks, yet the scene may load only once.
  for (int i = 0; i < 30; ++i) Tick();
  Release();
  Tick(5);
  EXPECT_TRUE(screen.isScreenLoaded);
  EXPECT_EQ(loads, 1);
}

}  // namespace
}  // namespace mv
