/*
 * Checks the tuning data in the content against what the animations need, without playing a board.
 */
#include "board_view/animations/animation_parameters.h"

#include "engine/effects/effect.h"
#include "support/engine_fixture.h"

namespace mv::BasicMatch3 {
namespace {

using AnimationTuning = EngineTest;

TEST_F(AnimationTuning, EveryVolleyHasALaunchForEachMissile) {
  // The list sizes are fixed by the number of missiles in a volley, so an entry dropped from the
  // content shows up here and not in the middle of an explosion.
  const auto all = AnimationParameters::Load(TestContent(), "AnimationParameters");
  EXPECT_EQ(all.tripleFireworkExplosion.missiles.size(), 3u);
  EXPECT_EQ(all.singleSingleExplosion.missiles.size(), 3u);
  EXPECT_EQ(all.singleDoubleExplosion.missiles.size(), 1u);
  EXPECT_EQ(all.singleTripleExplosion.missiles.size(), 5u);
  EXPECT_EQ(all.doubleTripleExplosion.missiles.size(), 3u);
  EXPECT_EQ(all.tripleTripleExplosion.missiles.size(), 7u);
}

TEST_F(AnimationTuning, BlastsAndSwipesEndBeforeTheyAreCutOff) {
  const std::pair<const char*, float> cases[] = {{"drops/blast:red", 0.5f},
                                                 {"drops/disco_blast:red", 0.5f},
                                                 {"drops/swipe_white", 0.2f},
                                                 {"drops/swipe_yellow", 0.2f}};
  // The seconds are the time an effect is given on the board. One that lasts longer would vanish
  // while still visible.
  for (const auto& [name, seconds] : cases) {
    EXPECT_LE(Effect::Load(TestContent(), name).duration, seconds) << name;
  }
}

}  // namespace
}  // namespace mv::BasicMatch3
