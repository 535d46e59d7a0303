/*
 * Moves shapes along a row of tiles and checks which tiles report an entry, and in what order.
 * Listeners on the tiles append their x to hits, which tests empty between stages with
 * std::exchange.
 */
#include "engine/scene/trigger.h"

#include "support/engine_fixture.h"

namespace mv {
namespace {

using testing::ElementsAre;

/// A row of unit tiles at x = 0 to 7, made from right to left.
class TriggerTest : public EngineTest {
 protected:
  TriggerTest() {
    // Built against the direction of travel, so hits listed in order of creation would come out
    // reversed and fail. A tile at x reaches from x - 0.5 to x + 0.5.
    for (int x = 7; x >= 0; --x) {
      scene.AddChild("Tile", {x, 0})
          .Add<TriggerArea>(Vec2{1, 1})
          .entered.Add(scene, [this, x](TriggerShape* shape) {
            hits.push_back(x);
            if (x == stopAt) shape->GetNode().SetActive(false);
          });
    }
  }

  Node& Rocket(Vec2 position) {
    Node& rocket = scene.AddChild("Rocket", position);
    rocket.Add<TriggerShape>(TriggerShape::Box{{0.4f, 0.4f}});
    return rocket;
  }

  std::vector<int> hits;
  int stopAt = -1;
};

TEST_F(TriggerTest, ARocketEntersEveryTileOnceInTravelOrderAtAnyTimeScale) {
  // At 1000 the whole 0.3 second flight takes 0.0003 real seconds, so tiles must be found along
  // the path and not just where the rocket stands after a tick.
  for (const float scale : {0.5f, 1.0f, 10.0f, 1000.0f}) {
    Time().scale = scale;
    scene.After(0.005f, [this] {
      Node& rocket = Rocket({2, 0});
      scene.Tween(rocket).MoveX(20, 0.3f).OnComplete([&rocket] { rocket.SetActive(false); });
    });
    RunFor(1);
    EXPECT_THAT(std::exchange(hits, {}), ElementsAre(2, 3, 4, 5, 6, 7)) << scale;
  }
}

TEST_F(TriggerTest, ABlastReachesItsLastPoseBeforeItIsSwitchedOff) {
  Node& blast = scene.AddChild("Blast", {3.1f, 0});
  blast.Add<TriggerShape>(TriggerShape::Circle{0.1f});
  // Tile 1 begins 1.6 away and tile 6 at 2.4, which the circle only touches.
  scene.Tween(blast).Scale(24, 0.04f).Ease(Ease::InExpo).OnComplete([&] {
    blast.SetActive(false);
  });
  RunFor(1);
  EXPECT_THAT(hits, ElementsAre(3, 4, 2, 5, 1));
}

TEST_F(TriggerTest, AStoppedShapeGetsNoFurtherAndAReusedOneCrossesNothingOnItsWayBack) {
  // Tile 3 switches the rocket off from inside its own callback, which must end the sweep before
  // tiles 4 to 7.
  stopAt = 3;
  Node& rocket = Rocket({1, 0});
  Tick();
  rocket.SetPosition({9, 0});
  Tick();
  EXPECT_THAT(std::exchange(hits, {}), ElementsAre(1, 2, 3));

  rocket.SetActive(true);
  rocket.SetPosition({1, 0});
  Tick(3);
  EXPECT_THAT(hits, ElementsAre(1));
}

TEST_F(TriggerTest, ASlantingWayEntersOnlyWhatItTouches) {
  Node& rocket = Rocket({0, -7});
  Tick();
  // The line passes x = 1 at y = 0. A box around the whole path would also take in tiles 0 and 2.
  rocket.SetPosition({2, 7});
  Tick();
  EXPECT_THAT(hits, ElementsAre(1));
}

}  // namespace
}  // namespace mv
