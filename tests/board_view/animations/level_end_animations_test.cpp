/*
 * Plays the animations after a win: leftover moves becoming power-ups, their explosions, the
 * little stars and the feast token. Transform swaps the drops for fireworks the way the win does
 * and returns how long the animation runs. The tests then advance by ticks and read scales, locks
 * and the effects in use at chosen moments. Old and new views are both kept by the fixture, as the
 * old ones shrink after they have left their cells.
 */
#include "board_view/animations/level_end_animations.h"

#include <algorithm>

#include "board_view/animations/animation_parameters.h"
#include "board_view/animations/board_animation_controller.h"
#include "board_view/board_view.h"
#include "board_view/drop_view.h"
#include "board_view/tile_view.h"
#include "engine/text/text.h"
#include "events/victory_feast/victory_feast_fish_prefab.h"
#include "play/animation_locks.h"
#include "pool/pool_manager.h"
#include "support/level_fixture.h"

namespace mv::BasicMatch3 {
namespace {

using testing::Contains;
using testing::Not;

constexpr int kTicksPerSecond = 60;
// Adds a half to round to the nearest tick, because plain truncation could lose one to float
// error. 0.91 seconds is 54.6 ticks and gives 55.
int TicksFor(float seconds) { return static_cast<int>(seconds * kTicksPerSecond + 0.5f); }

class LevelEnd : public LevelTest {
 protected:
  void SetUp() override { Play(BoardPicture({"RYBGRY", "YBGRYB", "BGRYBG"})); }

  LevelEndAnimations& Animations() const { return Level().animController->levelEnd; }
  BoardView& Board() const { return *Level().boardView; }
  float Scale(const Ref<DropView>& view) const { return view->GetNode().LocalScale().x; }
  bool Holds() const {
    for (const AnimationLocks::Entry& entry : Level().locks.Entries()) {
      if (entry.reason == "remaining moves to powerup") return true;
    }
    return false;
  }

  /// Turns the drops of `tiles` into single fireworks, as the win does with the moves left.
  float Transform(const std::vector<int>& tiles) {
    // The three lists run in parallel: the same index means the same tile in all of them.
    DropViews made, old;
    TileViews cells;
    for (const int tile : tiles) {
      old.emplace_back(*Board().GetDropViewByTileIndex(tile));
      // Frees the cell without sending the old view to the pool, as it still has to shrink on
      // screen.
      Board().UnregisterDropViewReferenceForTileIndex(tile);
      DropView& powerUp =
          *Board().CreateDropViewByDropType(DropType::SingleFirework, tile, true, -1);
      // Starts at nothing, since the animation is what makes it grow.
      powerUp.GetNode().SetLocalScale(0);
      Board().RegisterDropViewForTileIndex(tile, &powerUp);
      made.emplace_back(powerUp);
      cells.emplace_back(*Board().GetTileViewByTileIndex(tile));
    }
    shrinking = old;
    growing = made;
    return Animations().PlayTransformingIntoPowerUps(made, old, cells);
  }
  int GlowsShowing() const {
    int count = 0;
    // Adds one for each matching name, the comparison counting as 0 or 1.
    for (const std::string& name : Pool().EffectsInUse())
      count += name == "success/move_to_power_up";
    return count;
  }

  DropViews shrinking, growing;
};

TEST_F(LevelEnd, LeftoverMovesTurnAFifthOfASecondApartAndHoldTheInputUntilTheLastHasGrown) {
  const DiscoPowerupExplosionParams& b = Level().animController->parameters.discoPowerupExplosion;
  const float total = Transform({0, 1, 2});
  EXPECT_FLOAT_EQ(total, 1.0f + b.dropScaleUpDelay + b.dropScaleUpDuration);
  EXPECT_TRUE(Holds());

  // 13 ticks in, the first drop has begun to shrink and the second has not. Twelve more bring the
  // second one's turn, while the third is still whole.
  Tick(TicksFor(0.2f) + 1);
  EXPECT_LT(Scale(shrinking[0]), 1);
  EXPECT_FLOAT_EQ(Scale(shrinking[1]), 1);
  Tick(TicksFor(0.2f));
  EXPECT_LT(Scale(shrinking[1]), 1);
  EXPECT_FLOAT_EQ(Scale(shrinking[2]), 1);
  EXPECT_FLOAT_EQ(Scale(growing[2]), 0);

  // 25 ticks have passed, so taking off 24 ends one tick after the whole animation.
  Tick(TicksFor(total) - 2 * TicksFor(0.2f));
  EXPECT_FALSE(Holds());
  for (const Ref<DropView>& powerUp : growing) EXPECT_NEAR(Scale(powerUp), 1, 0.01f);
  EXPECT_EQ(GlowsShowing(), 3) << "each power-up keeps its glow until it goes off";
  EXPECT_EQ(std::ranges::count(sounds, "scottish_powerup_placing"), 3);
}

TEST_F(LevelEnd, AGlowGoesBackWithItsPowerUpAndIsNotTakenFromTheNextOneOnThatView) {
  Tick(TicksFor(Transform({0})) + 1);
  DropView& first = *growing[0];
  Animations().PlayLevelSuccessFireworkExplosion(first);
  Tick(TicksFor(0.1f) + 2);
  EXPECT_EQ(GlowsShowing(), 0);
  EXPECT_THAT(sounds, Contains("Confetti"));

  // The pool hands the first view out again, for a power-up that no leftover move made, while
  // its old glow goes to another.
  Board().UnregisterDropViewReferenceForTileIndex(2);
  // Asked for before the next Transform, which would otherwise be the one to get this view.
  DropView& again = *Board().CreateDropViewByDropType(DropType::SingleFirework, 2, true, -1);
  ASSERT_EQ(&again, &first);
  Board().RegisterDropViewForTileIndex(2, &again);
  Tick(TicksFor(Transform({1})) + 1);
  ASSERT_EQ(GlowsShowing(), 1);
  // A glow remembered by view and not dropped with the first explosion would now take away the one
  // on tile 1.
  Animations().PlayLevelSuccessFireworkExplosion(again);
  Tick(2);
  EXPECT_EQ(GlowsShowing(), 1) << "the other power-up's glow stays";
}

TEST_F(LevelEnd, LittleStarsLeaveATenthApartAndLandAfterTheirFlight) {
  // The flight takes 0.61 seconds and the index adds a tenth for each star before it, so star 3
  // lands after 0.61 + 0.3.
  const struct {
    int indexOfStar;
    float landsAfter;
  } rows[] = {{0, 0.61f}, {1, 0.71f}, {3, 0.91f}};
  for (const auto& row : rows) {
    EXPECT_NEAR(Animations().MoveLevelSuccessStar({0, 0}, {2, 6}, row.indexOfStar), row.landsAfter,
                1e-5f)
        << row.indexOfStar;
  }
  // One tick past the slowest star, by when all three must be back in the pool.
  Tick(TicksFor(0.91f) + 1);
  EXPECT_THAT(Pool().EffectsInUse(), Not(Contains("success/star")));
}

TEST_F(LevelEnd, AFeastTokenShowsItsFishOrItsFireworkAndHidesItself) {
  const struct {
    int kind;
    bool firework;
  } rows[] = {{0, false}, {1, true}, {2, true}};
  for (const auto& row : rows) {
    // The first free token is the one that will be shown.
    Node& token = Pool().GetVictoryFeastFishPrefab();
    Animations().PlayFestAnimation(1, 3, {1, 1}, row.kind);
    ASSERT_TRUE(token.IsActiveInHierarchy()) << row.kind;
    // The first child is the firework. Kind 0 shows the fish instead.
    EXPECT_EQ(token.Child(0).IsActiveSelf(), row.firework) << row.kind;
    EXPECT_EQ(token.GetInChildren<Text>()->GetText(), "+3");
    // The token must be hidden again by now, which also frees it for the next row.
    Tick(TicksFor(2.5f) + 1);
    EXPECT_FALSE(token.IsActiveInHierarchy()) << row.kind;
  }
  EXPECT_EQ(std::ranges::count(sounds, "ft_cardOpened"), 3);
}

}  // namespace
}  // namespace mv::BasicMatch3
