/*
 * Checks the pulse shared by the booster icons of one scene. An icon that joins late waits at its
 * normal size for the low point, so that from then on the icons scale alike. Icons can leave or be
 * destroyed, and the pulse goes with its scene.
 */
#include "level_entry/booster_pulse.h"

#include "engine/scene/world.h"
#include "support/game_fixture.h"

namespace mv {
namespace {

class BoosterPulseTest : public GameTest {
 protected:
  Node& scene = TheWorld().CreateScene("Menu");
  BoosterPulse& pulse = BoosterPulse::Of(scene);
  Node& first = scene.AddChild("First");
  Node& second = scene.AddChild("Second");
};

TEST_F(BoosterPulseTest, AnIconArmedLaterJoinsAtTheLowPointAndThenKeepsInStep) {
  pulse.Join(first);
  RunFor(1);
  pulse.Join(second);
  RunFor(1);
  EXPECT_GT(first.LocalScale().x, 1.01f);
  EXPECT_FLOAT_EQ(second.LocalScale().x, 1) << "it waits for the low point";
  // Two more spans of kSeconds bring a low point, so the second icon has joined before the scales
  // are compared.
  RunFor(BoosterPulse::kSeconds * 2);
  for (int step = 0; step < 30; ++step) {
    RunFor(0.1f);
    EXPECT_FLOAT_EQ(first.LocalScale().x, second.LocalScale().x) << step;
  }
  pulse.Leave(first);
  EXPECT_FLOAT_EQ(first.LocalScale().x, 1);
  EXPECT_FALSE(pulse.Holds(first));
}

TEST_F(BoosterPulseTest, AnIconThatIsGoneDropsOutAndThePulseEndsWithItsScene) {
  pulse.Join(first);
  pulse.Join(second);
  RunFor(0.5f);
  // Destroyed without Leave: the pulse has to drop it by itself, log no error and keep the other
  // icon going.
  first.Destroy();
  RunFor(1);
  EXPECT_TRUE(pulse.IsPulsing(second));
  EXPECT_THAT(errors.Take(), testing::IsEmpty());

  const Ref<BoosterPulse> kept = pulse;
  scene.Destroy();
  Tick();
  EXPECT_FALSE(kept);
  Node& next = TheWorld().CreateScene("Next");
  EXPECT_FALSE(BoosterPulse::Of(next).Holds(second));
}

}  // namespace
}  // namespace mv
