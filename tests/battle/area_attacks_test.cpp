/*
 * Plays two attacks that strike a set of tiles together, by calling their animations directly on a
 * resting level. Time is then advanced in small steps, so that each pair of checks brackets the
 * moment when the model changes or a hold is released. Both tests end by letting the board settle.
 */
#include <gmock/gmock.h>

#include "battle/battle_fixture.h"
#include "battle/hero/area/bomb_attack.h"
#include "battle/hero/area/light_chain.h"
#include "board_view/animations/board_animation_controller.h"
#include "board_view/board_view.h"
#include "board_view/drop_view.h"
#include "engine/render/renderer.h"
#include "foundation/sorting_layers.h"
#include "obstacles/ice/ice_prefab.h"
#include "obstacles/stone/stone_prefab.h"
#include "play/gravity/tile_locks.h"

namespace mv::BasicMatch3 {
namespace {

class AreaAttack : public BattleTest {
 protected:
  // The four drops go on tiles 60 to 63. Swapping the last two lines up three reds, so the board
  // has a move to rest on.
  static BoardPicture WithAMove(const PictureRows& rows) {
    return BoardPicture(rows).Draw(60, {"RRbR"});
  }

  TileViews ViewsOf(std::initializer_list<int> tiles) const {
    TileViews views;
    for (const int tile : tiles) views.emplace_back(Board().GetTileViewByTileIndex(tile));
    return views;
  }

  BoardView& Board() const { return *Level().boardView; }
  BoardAnimationController& Animations() const { return *Level().animController; }
  bool IsEmpty(int tile) const { return Model().StoredDropType(tile) == DropType::None; }
};

TEST_F(AreaAttack, TheBombTakesOneLayerFromEachTileAndSetsOffPowerUps) {
  // The picture's last row is the bottom one, so the firework "1" stands on tile 16, which is
  // among the tiles attacked. Tile 11 is not, yet its ice goes from 3 layers to 2.
  Play(WithAMove({"1..", "...", "..."}).Resin(0).Ivy(1).Stone(2, 2).Grass(9).Ice(11, 3));
  EXPECT_EQ(Animations().bomb.PlayNorwegianForestAttack({0, 7}, ViewsOf({9, 0, 1, 2, 10, 16})),
            0.5f);
  // The blast falls between 0.55 and 0.58 seconds.
  RunFor(0.55f);
  EXPECT_FALSE(IsEmpty(9));
  RunFor(0.03f);
  EXPECT_TRUE(IsEmpty(9) && IsEmpty(10));
  EXPECT_FALSE(IsEmpty(0) || IsEmpty(1));
  EXPECT_FALSE(Model().HasIvy(1) || Model().obstacles.HasAnyGrasses());
  EXPECT_EQ(Board().createdStones.At(2)->level, 1);
  EXPECT_EQ(Board().createdIces.At(11)->level, 2);

  // The clock stands at 1.03 seconds here and at 1.08 after the next step, and the hold ends in
  // between.
  RunFor(0.45f);
  EXPECT_EQ(Locks("hero powerup throw"), 1);
  RunFor(0.05f);
  EXPECT_EQ(Locks("hero powerup throw"), 0);
  EXPECT_FALSE(Model().tiles[0].dropData.hasResin);
  Settle();
  EXPECT_LT(Rules().GetRemainingRatsHealth(), 60);
}

TEST_F(AreaAttack, TheLightBlastsAllItsDropsAtOnceAndPutsCoveredOnesBack) {
  Play(WithAMove({"R.R.R..."}).Resin(0).Ivy(2).Stone(5, 1).Stone(3, 2));
  const auto layerOf = [&](int tile) {
    return Board().GetDropViewByTileIndex(tile)->sortGroup->sorting->layer;
  };
  EXPECT_NEAR(Animations().lightChain.PlayAsianLeopardAttack(ViewsOf({0, 2, 4})), 1.422f, 1e-4f);
  RunFor(1.1f);
  // The resined drop has been lifted above the board, while the one under ivy stays in its own
  // layer.
  EXPECT_EQ(layerOf(0), Layer::HUD);
  EXPECT_EQ(layerOf(2), Layer::Drops);
  EXPECT_FALSE(IsEmpty(4));

  RunFor(0.04f);
  EXPECT_TRUE(IsEmpty(4));
  EXPECT_FALSE(IsEmpty(0) || IsEmpty(2) || Model().HasIvy(2));
  EXPECT_EQ(layerOf(0), Layer::Drops);
  // Tile 4 has a stone on either side. The one-layer stone on 5 goes, and the two-layer stone on 3
  // keeps both layers.
  EXPECT_FALSE(Board().createdStones.Has(5));
  EXPECT_EQ(Board().createdStones.At(3)->level, 2);
  EXPECT_TRUE(Level().tileLocks.IsLocked(4));
  Settle();
}

}  // namespace
}  // namespace mv::BasicMatch3
