/*
 * Lets fireworks go off on small boards and compares the tiles left empty, then checks flight
 * paths, reuse of projectiles, input holds and effect lengths. Most board tests trigger a blast,
 * stop falling through the animation locks and wait, so that the gaps still show what was hit. The
 * flights are also called directly with positions off the board, where they meet no drop.
 */
#include <algorithm>

#include "board_view/animations/board_animation_controller.h"
#include "board_view/animations/fireworks/firework_flights.h"
#include "board_view/board_view.h"
#include "board_view/drop_view.h"
#include "engine/effects/effect.h"
#include "play/animation_locks.h"
#include "play/moves/power_ups.h"
#include "pool/pool_manager.h"
#include "support/level_fixture.h"

namespace mv::BasicMatch3 {
namespace {

class Fireworks : public LevelTest {
 protected:
  BoardView& Board() const { return *Level().boardView; }
  FireworkFlights& Flights() const { return Level().animController->flights; }

  /// Lets the blast play out while nothing falls.
  void WatchFrozen() {
    // Called after the move, so the blast is already under way. Falling drops would fill the gaps
    // and hide what was hit.
    Level().locks.DisableUpdating();
    session.Wait(4);
  }

  std::vector<int> EmptyTiles() const {
    std::vector<int> empty;
    for (const Ref<TileView>& tile : Board().tileViews) {
      if (!Board().GetDropViewByTileIndex(tile->tileIndex)) empty.push_back(tile->tileIndex);
    }
    return empty;
  }

  int Held(LockList list) const {
    // Counts the entries that belong to one named list, so other holds on the level do not disturb
    // the result.
    return std::ranges::count(Level().locks.Entries(), list, &AnimationLocks::Entry::named);
  }
};

TEST(HomingPath, BendsByWhereItStarts) {
  struct Case {
    Vec2 from, to;
    std::vector<Vec2> bends;
  };
  // The first two starts are 0.04 apart and lie on either side of a switch: from 3.76 the first
  // bend is a full unit to the right, at 4.76, but from 3.8 just 0.8, at 4.6. The third path has a
  // single bend.
  const Case cases[] = {
      {{3.8f, 1}, {1, 6}, {{4.6f, 2}, {3.5f, 4.7f}}},
      {{3.76f, 1}, {1, 6}, {{4.76f, 2}, {3.58f, 4.7f}}},
      {{0, 1}, {1, 6}, {{1, 2}}},
      {{4, -2}, {2, 6}, {{5, -1}, {4, 3.5f}}},
      {{0, -3}, {2.5f, 6}, {{2, -1}, {3.5f, 3.5f}}},
      {{2.5f, -3}, {0, 6}, {{3.5f, -1}, {2, 3.5f}}},
      {{4, -3}, {0, 6}, {{5.32f, -2.34f}, {2, 3.5f}}},
  };
  for (const Case& c : cases) {
    const std::vector<Vec2> path = HomingPath(c.from, c.to);
    // The path also contains its start and its end, so the bends begin at index 1.
    ASSERT_EQ(path.size(), c.bends.size() + 2) << c.from.x << ", " << c.from.y;
    for (std::size_t i = 0; i < c.bends.size(); ++i) {
      EXPECT_LT(glm::distance(path[i + 1], c.bends[i]), 0.001f) << c.from.x << ", " << c.from.y;
    }
  }
}

TEST_F(Fireworks, RocketsSetOffWhatTheyCross) {
  for (const float scale : {0.5f, 1.f, 10.f}) {
    // A chain of three: the row from tile 0 reaches the vertical firework at 5, whose column
    // reaches the single at 45. That one adds 44 and 46 to the row and column.
    Play(BoardPicture({"-....|.."}).Draw(45, {"1"}));
    DoubleTap(0);
    Time().scale = scale;
    Level().locks.DisableUpdating();
    // The condition never holds, so the whole time limit runs out at each scale.
    session.WaitUntil([] { return false; }, 4);
    EXPECT_EQ(EmptyTiles(),
              (std::vector{0, 1, 2, 3, 4, 5, 6, 7, 13, 21, 29, 37, 44, 45, 46, 53, 61}))
        << scale;
  }
}

TEST_F(Fireworks, TwoSinglesSetOffAPowerUpBesideThemAndSpareALockedDrop) {
  Play(BoardPicture({"R|.", "11."}));
  Swap(1, 0);
  // As an obstacle does that takes the drop in hand while the two are merging.
  DropView& held = **std::ranges::find_if(Board().createdDropViews,
                                          [](const auto& drop) { return drop->tileIndex == 8; });
  held.isLocked = true;
  WatchFrozen();
  // The blast sets off the vertical firework at 9, which empties column 1 from 1 up to 57. Tile 8
  // is beside the blast and keeps its red because of the lock.
  EXPECT_EQ(EmptyTiles(), (std::vector{0, 1, 9, 17, 25, 33, 41, 49, 57}));
  EXPECT_EQ(Board().GetTileViewByTileIndex(8)->Data().dropData.dropType, DropType::Red);
}

TEST_F(Fireworks, ABlastStaysPutWhenItsViewIsHandedOutAgain) {
  Play(BoardPicture({"3"}));
  const DropView* firework = Board().GetDropViewByTileIndex(0);
  Level().powerUps.TriggerPowerUp(0);
  // The pool gives out the view that has just gone off, now for tile 45. A blast that asked its
  // view for the position later on would hit around 45.
  ASSERT_EQ(Board().CreateDropViewByDropType(DropType::TripleFirework, 45, false, -1), firework);
  WatchFrozen();
  // The 3 by 3 block around corner tile 0, cut off at two edges.
  EXPECT_EQ(EmptyTiles(), (std::vector{0, 1, 8, 9}));
}

TEST_F(Fireworks, ProjectilesAreReusedOnceTheirTrailsAreBack) {
  Play(BoardPicture({"1"}));
  const Vec2 offBoard{30, -30};
  for (int round = 0; round < 3; ++round) {
    Flights().HorizontalFireWork(offBoard, {}, {}, 0);
    Flights().HomingFireWork(offBoard, 0, {});
    // Long enough for the trails to end, since a projectile is not free before that.
    session.Wait(2);
  }
  // Three rounds need no more than one: two rockets for the horizontal firework and one missile.
  // Without reuse there would be six and three.
  EXPECT_EQ(Pool().EffectCount("fireworks/rocket"), 2);
  EXPECT_EQ(Pool().EffectCount("fireworks/missile"), 1);
}

TEST_F(Fireworks, OnlyRocketsWithARatToHitHoldBackThePlayer) {
  Play(BoardPicture({"1"}));
  const Vec2 offBoard{30, 0};
  // The two launches differ in the zone alone. The first adds no hold on the player's input, and
  // the second adds two.
  Flights().VerticalFireWork(offBoard, {}, {}, {.zone = 0}, 0);
  EXPECT_EQ(Held(LockList::InteractionControl), 0);
  Flights().VerticalFireWork(offBoard, {}, {}, {.zone = 1}, 0);
  EXPECT_EQ(Held(LockList::InteractionControl), 2);
}

using FireworkTuning = EngineTest;

TEST_F(FireworkTuning, EffectsFadeBeforeTheyGoBackToThePool) {
  const auto all = AnimationParameters::Load(TestContent(), "AnimationParameters");
  // Both durations count from before the fusion delay, so the delay is taken off to get the time
  // the effect really has.
  const auto fusion = [](const FireworkComboParams& c) { return c.fusionDuration - c.fusionDelay; };
  const auto explosion = [](const FireworkComboParams& c) {
    return c.explosionDuration - c.fusionDelay;
  };
  const std::pair<const char*, float> cases[] = {
      {"fireworks/single_launch", all.singleFireworkExplosion.fireworkLaunchDuration},
      {"fireworks/single_area", all.singleFireworkExplosion.explosionAreaDuration},
      {"fireworks/double_launch", all.horizontalFireworkExplosion.fireworkLaunchDuration},
      {"fireworks/triple_launch", all.tripleFireworkExplosion.fireworkLaunchDuration},
      {"fireworks/triple_area", all.tripleFireworkExplosion.explosionAreaDuration},
      {"fireworks/missile_hit", 1},
      {"combos/fusion:single_single", fusion(all.singleSingleExplosion)},
      {"combos/fusion:single_double", fusion(all.singleDoubleExplosion)},
      {"combos/fusion:single_triple", fusion(all.singleTripleExplosion)},
      {"combos/single_single", explosion(all.singleSingleExplosion)},
      {"combos/single_double", 1},
      {"combos/single_triple", all.singleTripleExplosion.explosionDuration},
      {"combos/double_double", explosion(all.doubleDoubleExplosion)},
      {"combos/double_triple", explosion(all.doubleTripleExplosion)},
      {"combos/triple_triple", explosion(all.tripleTripleExplosion)},
  };
  // The whole effect must fit into its time, as the pool takes it back then, finished or not.
  for (const auto& [name, seconds] : cases) {
    EXPECT_LE(Effect::Load(TestContent(), name).duration, seconds) << name;
  }
}

}  // namespace
}  // namespace mv::BasicMatch3
