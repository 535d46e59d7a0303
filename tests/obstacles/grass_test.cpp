/*
 * Hits grass through a match and by direct calls, and checks which layers go, what shields them,
 * and how a sealed pack opens once the grass on its tiles is gone. Direct CheckGrasses calls let a
 * test strip tiles one by one without a match; the pack then acts over game time.
 */
#include "hud/hud_controller.h"
#include "obstacles/grass/grass_prefab.h"
#include "obstacles/ice/ice_prefab.h"
#include "support/obstacle_fixture.h"

namespace mv::BasicMatch3 {
namespace {

class GrassTest : public ObstacleTest {
 protected:
  // Gives 0 where no grass is left, so a cleared tile can be compared like any level.
  int GrassAt(int tile) const {
    const GrassPrefab* grass = Board().createdGrasses.At(tile);
    return grass ? grass->level : 0;
  }
};

TEST_F(GrassTest, OnlyAMatchOnItTakesALayer) {
  Play(BoardPicture({"..R.", "RRb."}).Grass(0, 3).Grass(1).Grass(3));
  Swap(10, 2);
  WaitUntil([&] { return GrassAt(0) < 3; });
  Hits().CheckGrasses(0);
  EXPECT_EQ(GrassAt(0), 2);
  EXPECT_EQ(GrassAt(1), 0);
  EXPECT_EQ(Model().GetGrassByTileIndex(1), nullptr);
  EXPECT_EQ(GrassAt(3), 1);
  Settle();
}

TEST_F(GrassTest, WhatStandsOnItShieldsIt) {
  BoardPicture picture({"@RfRRB"});
  picture.Ice(3).Resin(4).Ivy(5).level.tiles[2].dropData.level = 1;
  for (int tile = 0; tile < 6; ++tile) picture.Grass(tile);
  Play(picture);
  for (int tile = 0; tile < 6; ++tile) {
    Hits().CheckGrasses(tile);
    // The disco ball on tile 0 and the plain drop on tile 1 do not shield their grass; the
    // firefly, ice, resin and ivy do.
    EXPECT_EQ(GrassAt(tile), tile < 2 ? 0 : 1) << tile;
  }
  EXPECT_NE(DropAt(1), nullptr);
}

TEST_F(GrassTest, PackOpensOnItsLastGrassAndBlastsItsTiles) {
  const int area[] = {8, 9, 10, 11, 0, 1, 2, 3};
  BoardPicture picture({"@...."});
  for (const int tile : area) picture.Grass(tile);
  // The pack is 4 wide and 2 high with tile 8 as its upper left corner, which gives the eight
  // tiles in area. The ice on tile 4 stands just outside and loses one layer to the blast.
  picture.Ice(4, 3).level.sealedPacks.push_back(
      SealedPackData{8, 4, 2, SealedPackDirection::Horizontal, SealedPackType::Fireworks});
  Play(picture);
  const int health = BookedHealth();

  for (const int tile : area) {
    EXPECT_FALSE(Board().createdSealedPacks.IsEmpty());
    Hits().CheckGrasses(tile);
  }
  Wait(0.25f);
  for (const int tile : area) {
    EXPECT_EQ(DropAt(tile) != nullptr, tile == 0) << tile;
    EXPECT_TRUE(IsLocked(tile));
  }
  EXPECT_EQ(Board().createdIces.At(4)->level, 2);

  Wait(0.7f);
  EXPECT_EQ(BookedHealth(), health);
  Wait(0.45f);
  EXPECT_EQ(BookedHealth(), health - 8 * 2);
  Settle();
  EXPECT_EQ(ShownHealth(), BookedHealth());
}

TEST_F(GrassTest, EnergyPackFillsTheGauge) {
  LevelData level = BoardPicture({"3", "@"}).Grass(0).Grass(8);
  level.sealedPacks.push_back(
      SealedPackData{8, 1, 2, SealedPackDirection::Vertical, SealedPackType::Energy});
  Play(level);
  Hits().CheckGrasses(0);
  Hits().CheckGrasses(8);
  Wait(4);
  EXPECT_NEAR(Level().hudController->GetGaugeValue() * Rules().hudData.gaugeCapacity, 2 * 10,
              0.01f);
}

}  // namespace

}  // namespace mv::BasicMatch3
