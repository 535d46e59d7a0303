/*
 * Checks what two obstacles show: the ends of a portal as a drop passes, and the power-up on a
 * generator. The portal test plays a real match and reads the animator states around it; the
 * generator test starts the animations by hand.
 */
#include <gmock/gmock.h>

#include "engine/anim/animator.h"
#include "obstacles/generator/power_up_generator.h"
#include "obstacles/portal/portal_prefab.h"
#include "support/obstacle_fixture.h"

namespace mv::BasicMatch3 {
namespace {

using PortalAndGeneratorTest = ObstacleTest;

TEST_F(PortalAndGeneratorTest, BothEndsFlashAsADropPasses) {
  LevelData level = BoardPicture({"#####", "RRb##", "..R##"});
  // Tiles 7 and 8 are not neighbours, being the last of one row and the first of the next. The
  // hole above 8 leaves the portal as the way in from above.
  level.portals = {{.inIndex = 7, .outIndex = 8}};
  Play(level);
  const auto stateOf = [](PortalPrefab* end) {
    return end->GetNode().Require<Animator>().CurrentState();
  };
  EXPECT_EQ(stateOf(Board().GetInPortalByTileIndex(7)), "");
  Swap(2, 10);
  Settle();
  EXPECT_EQ(stateOf(Board().GetInPortalByTileIndex(7)), "Portal_In_Activated");
  EXPECT_EQ(stateOf(Board().GetOutPortalByTileIndex(8)), "Portal_Out_Activated");
}

TEST_F(PortalAndGeneratorTest, GeneratorShowsItsPowerUpAgainAfterAThrow) {
  LevelData level = BoardPicture({"@"});
  level.tiles[56].isGenerator = true;
  level.tiles[56].generatorDropType = DropType::TripleFirework;
  Play(level);
  PowerUpGenerator& generator = *Board().GetTileViewByTileIndex(56)->powerUpGenerator;
  generator.AnimateThrow();
  Wait(0.05f);
  // Starts 0.05 seconds into the throw, so the spawn itself must bring back the position and
  // scale.
  generator.AnimateSpawn();
  Wait(0.1f);
  EXPECT_EQ(generator.icon->picture, FindPicture("power_ups/triple"));
  EXPECT_FLOAT_EQ(generator.powerUpContainer->LocalPosition().y, 0.92f);
  EXPECT_EQ(generator.powerUpContainer->LocalScale(), Vec2(1));

  // Red has no picture here, and the old icon must not stay.
  generator.dropType = DropType::Red;
  generator.AnimateSpawn();
  EXPECT_EQ(generator.icon->picture, nullptr);
}

}  // namespace
}  // namespace mv::BasicMatch3
