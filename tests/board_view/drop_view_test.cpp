/*
 * Takes drop views from the pool and checks their looks, falling, hits and reuse. Looks are read
 * from the names of the active child nodes, so a test sees exactly what is switched on. Since the
 * pool hands the same object out again, several tests leave a view in the middle of an animation,
 * send it back and run the clock on, to show that nothing of its former use comes through.
 */
#include "board_view/drop_view.h"

#include "engine/render/sprite.h"
#include "foundation/sorting_layers.h"
#include "pool/pool_manager.h"
#include "support/game_fixture.h"

namespace mv::BasicMatch3 {
namespace {

using testing::ElementsAre;

class DropViewTest : public GameTest {
 protected:
  // Level -1 stands for a drop without layers. The level is set before the idle state is shown, so
  // that the look can follow it.
  static DropView& Take(DropType type, int level = -1) {
    DropView& view = *Pool().GetDropViewForDropType(type);
    view.SetDropLevel(level);
    view.ShowIdleState();
    return view;
  }

  static std::vector<std::string> Shown(const DropView& view) {
    std::vector<std::string> names;
    for (const auto& child : view.GetNode().Children()) {
      if (child->IsActiveInHierarchy()) names.push_back(child->name);
    }
    return names;
  }
};

TEST_F(DropViewTest, ShowsOneLookAtATime) {
  for (int type = 0; type < kDropTypeCount; ++type) {
    // Other types have looks of their own and are left to the tests below.
    if (!IsColor(DropType{type}) && !IsPowerUp(DropType{type})) continue;
    DropView& view = Take(DropType{type});
    EXPECT_THAT(Shown(view), ElementsAre("Idle")) << type;
    view.ShowHintState();
    EXPECT_THAT(Shown(view), ElementsAre("Swap")) << type;
    view.ShowSpawnerState(false);
    EXPECT_THAT(Shown(view), ElementsAre("Spawner")) << type;
  }
}

TEST_F(DropViewTest, LevelsThatHaveNoLookLeaveTheDropVisible) {
  // A red drop has no layers and falls back to its idle look. For cheese, a level of 9 falls back
  // to its first layer.
  EXPECT_THAT(Shown(Take(DropType::Red, 1)), ElementsAre("Idle"));
  EXPECT_THAT(Shown(Take(DropType::Cheese, 9)), ElementsAre("Level1"));
}

TEST_F(DropViewTest, HintedCheeseStaysVisible) {
  DropView& cheese = Take(DropType::Cheese, 2);
  cheese.ShowHintState();
  EXPECT_THAT(Shown(cheese), ElementsAre("Level2"));
}

TEST_F(DropViewTest, ComesBackFromThePoolAsNew) {
  DropView& view = Take(DropType::Red);
  view.SetAsResined();
  view.StartMoving();
  view.SetForCollecting(MaskInteraction::None);
  view.GetNode().SetLocalScale(0.2f);
  view.isLocked = view.willExplode = true;
  view.DoFade(1, 0);
  // Stops while the fade and the fall are still unfinished, so that the view goes back with work
  // pending.
  RunFor(0.5f);

  view.Deactivate();
  view.Activate();
  view.ShowIdleState();
  // Gives anything that survived the pool the time to show itself before the checks.
  RunFor(1);

  const Sprite& idle = view.idleObject->Require<Sprite>();
  EXPECT_THAT(Shown(view), ElementsAre("Idle"));
  EXPECT_EQ(idle.color->a, 1);
  EXPECT_EQ(idle.maskInteraction, MaskInteraction::VisibleInsideMask);
  EXPECT_EQ(view.GetNode().LocalScale(), Vec2(1));
  EXPECT_EQ(view.sortGroup->sorting->layer, Layer::Drops);
  EXPECT_EQ(view.speed, DropView::kRestSpeed);
  EXPECT_FALSE(view.hasResin || view.isLocked || view.willExplode);
}

TEST_F(DropViewTest, ReusedDiscoBallLooksLikeAFreshOne) {
  const auto runningSprites = [](DropView& view) {
    std::vector<Sprite*> sprites = view.GetNode().GetAllInChildren<Sprite>();
    std::erase_if(sprites, [](Sprite* sprite) { return !sprite->IsRunning(); });
    return sprites;
  };
  const std::function<void(DropView&)> uses[] = {
      [](DropView& ball) { ball.StartDiscoBallTransform(DropType::Blue); },
      [](DropView& ball) { ball.StartDiscoBallBlastingIdle(DropType::TripleFirework); },
      [](DropView& ball) { ball.StartDiscoDiscoCombo('U'); },
  };
  // One ball goes through all the uses in turn, so whatever one of them leaves behind also spoils
  // the next comparison.
  DropView& ball = Take(DropType::DiscoBall);
  const std::vector<Sprite*> fresh = runningSprites(ball);
  for (const auto& use : uses) {
    use(ball);
    // Makes sure that the use did change the ball, as otherwise the comparison after its return
    // would hold trivially.
    EXPECT_NE(runningSprites(ball), fresh);
    EXPECT_EQ(ball.sortGroup->sorting->layer, Layer::DiscoLights);
    ball.Deactivate();
    ball.Activate();
    ball.ShowIdleState();
    EXPECT_EQ(runningSprites(ball), fresh);
  }
}

TEST_F(DropViewTest, FallsFasterUntilItLandsThenDipsAndSettles) {
  DropView& view = Take(DropType::Blue);
  view.tileIndex = 7;
  view.targetPosition = {1, 2};
  // Starts that follow one another without a stop build up speed, here from 14 to 21.8 in three.
  // Stopping puts it back to 14.
  for (int fall = 0; fall < 3; ++fall) view.StartMoving();
  EXPECT_FLOAT_EQ(view.speed, 21.8f);
  EXPECT_EQ(view.sortGroup->sorting, (Sorting{Layer::Animation, 11}));

  view.StopMoving();
  EXPECT_FALSE(view.isMoving);
  EXPECT_EQ(view.speed, 14);
  // At rest the order within the layer is the tile index.
  EXPECT_EQ(view.sortGroup->sorting, (Sorting{Layer::Drops, 7}));
  // The landing is sampled at 0.14 seconds for the dip below the target, at 0.24 for the squash
  // and at 0.54, when position and scale have to be exact again.
  RunFor(0.14f);
  EXPECT_NEAR(view.GetNode().Position().y, 2 - 0.155f, 0.005f);
  RunFor(0.1f);
  EXPECT_NEAR(view.GetNode().LocalScale().y, 0.94f, 0.005f);
  RunFor(0.3f);
  EXPECT_EQ(view.GetNode().Position(), Vec2(1, 2));
  EXPECT_EQ(view.GetNode().LocalScale(), Vec2(1));
}

TEST_F(DropViewTest, LayeredDropsLoseALayerAndThenRecover) {
  const struct {
    DropType type;
    float recovery;
  } cases[] = {{DropType::Firefly, 0.35f},
               {DropType::Firefly4, 0.35f},
               {DropType::Cheese, 0.35f},
               {DropType::DiscoFlower, 0.84f}};
  for (const auto& [type, recovery] : cases) {
    SCOPED_TRACE(static_cast<int>(type));
    DropView& view = Take(type, 2);
    view.HandleHit();
    RunFor(recovery - 0.05f);
    // Comes 0.05 seconds before the recovery ends and must not count: the level stays at 1 instead
    // of dropping to 0.
    view.HandleHit();
    EXPECT_EQ(view.dropLevel, 1);
    RunFor(0.1f);
    // Called for every type here, so that the list of looks holds nothing but the layer for
    // fireflies too.
    view.HideFireflyIdle();
    EXPECT_THAT(Shown(view), ElementsAre("Level1"));

    view.HandleHit();
    RunFor(1);
    EXPECT_EQ(view.dropLevel, 0);
    // Once the last layer is gone, the drop takes no more hits, even after the recovery time.
    EXPECT_FALSE(view.canBeHit);
  }
}

TEST_F(DropViewTest, HitDoesNotFollowACheeseThroughThePool) {
  DropView& cheese = Take(DropType::Cheese, 2);
  cheese.HandleHit();
  cheese.Deactivate();
  // The pool has to return this very view, or the rest would not test reuse. The first hit's
  // delayed change would otherwise come due within the second that follows and replace the new
  // look.
  ASSERT_EQ(&Take(DropType::Cheese, 2), &cheese);
  RunFor(1);
  EXPECT_THAT(Shown(cheese), ElementsAre("Level2"));
}

}  // namespace
}  // namespace mv::BasicMatch3
