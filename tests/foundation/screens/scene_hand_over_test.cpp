/*
 * Writes values into the hand-over in one scene, reads them back after another has loaded, and
 * finds them at their defaults once the game restarts.
 */
#include "foundation/screens/scene_hand_over.h"

#include "support/game_fixture.h"

namespace mv {
namespace {

using SceneHandOverTest = GameTest;

TEST_F(SceneHandOverTest, OutlastsTheSceneThatFilledItButNotTheRun) {
  SceneHandOver& leaving = TheSceneHandOver();
  leaving.comesFromGameScene = true;
  ++leaving.comesFromGameSceneFirstTime;
  leaving.testLevelString = R"({"rowCount": 3})";
  TheWorld().RegisterScene("Next", [](Node&) {});
  TheWorld().LoadScene("Next");
  // The load needs some running time, and the name check below proves that the old scene is gone
  // before its values are read.
  RunFor(0.1f);
  ASSERT_EQ(Scene().name, "Next");

  const SceneHandOver& arrived = TheSceneHandOver();
  EXPECT_TRUE(arrived.comesFromGameScene);
  EXPECT_EQ(arrived.comesFromGameSceneFirstTime, 1);
  EXPECT_EQ(arrived.testLevelString, R"({"rowCount": 3})");

  Restart();
  EXPECT_FALSE(TheSceneHandOver().comesFromGameScene);
  EXPECT_EQ(TheSceneHandOver().comesFromGameSceneFirstTime, 0);
  EXPECT_EQ(TheSceneHandOver().testLevelString, "");
}

}  // namespace
}  // namespace mv
