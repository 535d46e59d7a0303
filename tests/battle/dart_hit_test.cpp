/*
 * Hits one fixed tile with a dart and checks what becomes of whatever stood there. Small builders
 * put the thing to be hit on that tile and leave a move elsewhere, so that the board can come to
 * rest afterwards. The model is read straight after the hit, and locks and later effects after
 * time has run. Damage is measured as health missing from the health manager, which is charged
 * when a hit is booked.
 */
#include "battle/hero/dart/dart_hit.h"

#include "battle/battle_fixture.h"
#include "board_view/board_view.h"
#include "obstacles/orange_basket/orange_basket.h"
#include "play/gravity/tile_locks.h"

namespace mv::BasicMatch3 {
namespace {

// On a board eight tiles wide this is the second tile of the second row from the bottom.
constexpr int kTile = 9;
constexpr int kFullHealth = 60;

/// `drop` stands on the tile that the dart hits.
BoardPicture Around(char drop, int level = 0) {
  // A level of 0 keeps the one that the picture gives the drop.
  BoardPicture board = BoardPicture().Draw(kTile, {{drop}}).Draw(60, {"RRbR"});
  if (level > 0) board.level.tiles[kTile].dropData.level = level;
  return board;
}

BoardPicture Butterfly() {
  BoardPicture board = Around('_').Ice(kTile, 6);
  board.level.ices[0]->containsButterfly = true;
  return board;
}

BoardPicture CagedBird() {
  BoardPicture board = Around('_').Obstacle(kTile, ObstacleType::BirdCage).Grass(kTile, 3);
  board.level.birdCages.push_back(BirdCageData{kTile, 4, true});
  return board;
}

/// A 2 x 2 body over holes, with its top left on the tile that the dart hits.
BoardPicture Body(ObstacleType type) {
  // Tiles 1 and 2 lie under 9 and 10, which makes tile 9 the top left of the four.
  BoardPicture board = Around('_').Draw(1, {"##", "##"});
  for (const int tile : {1, 2, 9, 10}) board.Obstacle(tile, type);
  return board;
}

BoardPicture Basket(int level) {
  BoardPicture board = Body(ObstacleType::OrangeBasket);
  board.level.orangeBaskets.push_back(OrangeBasketData{kTile, level, 6});
  return board;
}

class Dart : public BattleTest {
 protected:
  void Hit() { Level().dart.ExplodeTileByDart(kTile); }
  BoardView& Board() const { return *Level().boardView; }

  // Zones are numbered from 1. The sum is taken from the full health of all the rats together, so
  // it does not tell which rat was hit.
  int BookedDamage() const {
    int health = 0;
    for (int zone = 1; zone <= kRatCount; ++zone) {
      health += Health().GetZoneHealthData(zone)->health;
    }
    return kFullHealth - health;
  }
};

TEST_F(Dart, ClearsEveryLayerAtOnceAndFreesTheCreatures) {
  const struct {
    const char* name;
    LevelData level;
    // Seconds for which the emptied tile stays locked. With 0.85 it must be locked at 0.81 and
    // free at 0.87.
    float hold;
    int damage = 0;
  } cases[] = {{"resined drop", Around('R').Resin(kTile), 0.5f},
               {"double ivy", Around('R').Ivy(kTile, 2), 0.5f},
               {"thick grass", Around('R').Grass(kTile, 3), 0.85f},
               {"frozen disco ball", Around('@').Ice(kTile, 3), 0.6f},
               {"butterfly", Butterfly(), 0.6f, 5},
               {"bird on grass", CagedBird(), 1, 5},
               {"stone", Around('_').Stone(kTile, 2), 0.5f},
               {"leaf", Around('_').Leaf(kTile), 0.1f},
               {"cheese", Around('c', 2), 0.5f},
               {"fireflies", Around('F', 3), 0.6f, 6},
               {"empty flower", Around('w', 4), 0.85f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Play(c.level);
    // Updating stays off while the hold is measured, and comes back on before the level is asked
    // to settle.
    Level().locks.DisableUpdating();
    Hit();
    // No time has run since the hit, so all layers must leave the model at once, even the six of
    // the butterfly's ice.
    EXPECT_TRUE(Model().IsTileContainsNothing(kTile));
    EXPECT_EQ(Model().GetObstacleTypeByTileIndex(kTile), ObstacleType::None);
    RunFor(c.hold - 0.04f);
    EXPECT_TRUE(Level().tileLocks.IsLocked(kTile));
    RunFor(0.06f);
    EXPECT_FALSE(Level().tileLocks.IsLocked(kTile));
    EXPECT_EQ(Model().StoredDropType(kTile), DropType::None);
    EXPECT_EQ(BookedDamage(), c.damage);
    Level().locks.EnableUpdating();
    EXPECT_EQ(Settle(), Rest::PlayersTurn);
  }
}

TEST_F(Dart, SetsOffAPowerUpWhateverHoldsIt) {
  for (const BoardPicture& board : {Around('1').Resin(kTile), Around('1').Ivy(kTile, 2)}) {
    Play(board);
    Hit();
    // One dart must go through the cover and also set off the firework beneath, with its damage
    // booked before any time passes.
    EXPECT_EQ(BookedDamage(), 1);
    Settle();
  }
}

TEST_F(Dart, AFlowerThrowsItsBall) {
  // The capital letter is a flower that still has its ball. The small one, used further up, is the
  // empty flower.
  Play(Around('W', 4));
  Hit();
  Settle();
  EXPECT_EQ(std::ranges::count_if(
                Model().tiles,
                [](const TileData& tile) { return tile.dropData.dropType == DropType::DiscoBall; }),
            1);
}

TEST_F(Dart, OpensAClosedBasketAndTakesFourOrangesFromAnOpenOne) {
  Play(Basket(3));
  const OrangeBasket& basket = *Board().createdOrangeBaskets.At(kTile);
  Hit();
  EXPECT_EQ(basket.level, OrangeBasket::kOpen);
  // A second hit in the same moment books nothing. After 1.1 seconds the third takes four of the
  // six oranges, at 2 damage each: 2 oranges left and 8 damage booked.
  Hit();
  EXPECT_EQ(BookedDamage(), 0) << "it has only just opened";
  RunFor(1.1f);
  Hit();
  EXPECT_EQ(basket.orangeCount, 2);
  EXPECT_EQ(BookedDamage(), 8);
  Settle();
}

TEST_F(Dart, ShakesATreeAndLeavesEggsAndSnowAlone) {
  BoardPicture tree = Body(ObstacleType::CoconutTree);
  tree.level.coconutTrees.push_back(kTile);
  const struct {
    LevelData level;
    int damage;
  } cases[] = {{tree, 2}, {Around('e'), 0}, {Around('R').Snow(kTile, kTile + 9), 0}};
  for (const auto& c : cases) {
    Play(c.level);
    // A copy, because a reference would show the tile as it is after the hit.
    const TileData before = Model().tiles[kTile];
    Hit();
    RunFor(0.15f);
    EXPECT_EQ(Model().tiles[kTile].tileType, before.tileType);
    EXPECT_EQ(Model().StoredDropType(kTile), before.dropData.dropType);
    EXPECT_FALSE(Level().tileLocks.IsLocked(kTile));
    EXPECT_EQ(BookedDamage(), c.damage);
    Settle();
  }
}

}  // namespace
}  // namespace mv::BasicMatch3
