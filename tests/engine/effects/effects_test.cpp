/*
 * Plays effects and trails in a scratch scene and checks the quads they would draw after a known
 * number of ticks. Effects are written as JSON into scratch content and then loaded by name
 * through a `ParticleSystem`; trails are added straight to a moving node. The expected figures
 * follow from 60 ticks to a second and 100 pixels to a world unit.
 */
#include "engine/effects/effect.h"
#include "engine/effects/particle_system.h"
#include "engine/effects/ribbon.h"
#include "support/scratch_content.h"

namespace mv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class EffectsTest : public ScratchContentTest {
 protected:
  /// An effect of one layer of dots.
  ParticleSystem& Dots(std::string_view fields) {
    // The child added below raises the count, so the next call gets a new name and its own file.
    // The first call in a scene without children gives "dots0".
    const std::string name = fmt::format("dots{}", scene.ChildCount());
    Write("effects/" + name + ".json",
          fmt::format(R"({{"layers": [{{"picture": "fx/dot", {}}}]}})", fields));
    return scene.AddChild(name).Add<ParticleSystem>(name);
  }
};

// A particle lives half a second, 30 ticks, unless told otherwise. In the looping burst, bursts
// come every 12 ticks; at tick 601 those of ticks 576, 588 and 600 are still alive, 2 particles
// each, which makes 6.
TEST_F(EffectsTest, ParticlesAreBornAndDieOnTime) {
  const struct {
    const char* fields;
    int ticks;
    int alive;
    bool playing;
  } cases[] = {
      {R"("burst": 5)", 29, 5, true},
      {R"("burst": 5)", 30, 0, false},
      {R"("burst": 5, "delay": 1)", 59, 0, true},
      {R"("burst": [[0, 2], [0.25, 3]])", 35, 3, true},
      {R"("burst": 2, "loop": true, "duration": 0.2)", 601, 6, true},
      {R"("rate": 10, "life": 2)", 90, 10, true},
      {R"("rate": 10, "loop": true)", 603, 5, true},
      {R"("rate": 10, "loop": true, "prewarm": true)", 3, 5, true},
  };
  for (const auto& c : cases) {
    const ParticleSystem& dots = Dots(c.fields);
    Tick(c.ticks);
    EXPECT_THAT(QuadsOf(dots), SizeIs(c.alive)) << c.fields;
    EXPECT_EQ(dots.IsPlaying(), c.playing) << c.fields;
  }
}

TEST_F(EffectsTest, StopLetsThemLiveOutAndDeactivatingClearsThem) {
  ParticleSystem& dots = Dots(R"("rate": 10, "loop": true)");
  Tick(63);
  dots.Play();
  dots.Stop();
  Tick(12);
  // Births come 6 ticks apart. At tick 75 the particles born at 48, 54 and 60 are under 30 ticks
  // old; the last of them is gone by tick 93, and playing ends with it.
  EXPECT_THAT(QuadsOf(dots), SizeIs(3));
  Tick(18);
  EXPECT_FALSE(dots.IsPlaying());

  ParticleSystem& burst = Dots(R"("burst": 4)");
  burst.Play();
  Tick(10);
  burst.Play();
  // Playing again before the first tick adds no second burst, but ten ticks later it adds 4 to the
  // 4 still alive.
  EXPECT_THAT(QuadsOf(burst), SizeIs(8));
  burst.GetNode().SetActive(false);
  burst.GetNode().SetActive(true);
  EXPECT_THAT(QuadsOf(burst), SizeIs(4));
}

TEST_F(EffectsTest, ParticlesFlyInTheirSpaceAndFallDownTheScreen) {
  const char* flight = R"("life": 2, "angle": 0, "speed": 100, "gravity": 200)";
  ParticleSystem& local = Dots(flight);
  ParticleSystem& world = Dots(flight + std::string(R"(, "world": true)"));
  Tick(30);
  for (ParticleSystem* dots : {&local, &world}) {
    dots->GetNode().SetPosition({10, 0});
    dots->GetNode().SetRotation(180);
  }
  Tick(30);
  // After one second a particle has flown 100 pixels and fallen 200 / 2 = 100, an offset of (1,
  // -1). The local one turns with its node, 10 - 1 = 9, yet its fall is not turned.
  EXPECT_THAT(QuadsOf(local).at(0).center, IsAt(9, -1));
  EXPECT_THAT(QuadsOf(world).at(0).center, IsAt(1, -1));
}

TEST_F(EffectsTest, AWakeIsEvenlySpacedThoughNothingWasDrawnOnTheWay) {
  ParticleSystem& dots = Dots(R"("spacing": 100, "life": 5, "loop": true)");
  for (int i = 0; i <= 50; ++i) {
    // Steps of 0.07 never land on a whole unit, so births must be placed between two positions.
    // The way ends at 3.5, hence three particles.
    dots.GetNode().SetPosition({0.07f * i, 0});
    Tick();
  }
  const std::vector<DrawnQuad> quads = QuadsOf(dots);
  ASSERT_THAT(quads, SizeIs(3));
  for (int i = 0; i < 3; ++i) EXPECT_THAT(quads[i].center, IsAt(i + 1, 0));
}

TEST_F(EffectsTest, VariantsAndIncludesFillInParameters) {
  Write("effects/pop.json", R"({
    "params": {"count": 1}, "variants": {"star": {"count": 2}, "dot": {}},
    "layers": [{"picture": "fx/$variant", "burst": "$count", "at": [100, 0]}]})");
  Write("effects/big.json", R"({"layers": [
    {"effect": "pop:star"},
    {"effect": "pop:dot", "with": {"count": 3}, "scale": 2, "at": [0, 100], "delay": 0.1}]})");
  const auto& big = scene.Add<ParticleSystem>("big");
  Tick(10);
  const std::vector<DrawnQuad> quads = QuadsOf(big);
  ASSERT_THAT(quads, SizeIs(5));
  EXPECT_EQ(quads.front().texture, FindPicture("fx/star")->texture);
  // The inner offset is scaled before the outer one is added: 2 * (100, 0) + (0, 100) = (200, 100)
  // pixels. The duration is 0.1 of delay plus 0.5 of life.
  EXPECT_THAT(quads.back().center, IsAt(2, 1));
  EXPECT_FLOAT_EQ(big.Duration(), 0.6f);
}

TEST_F(EffectsTest, AMissingOrFaultyEffectIsLoggedAndShowsNothing) {
  EXPECT_FALSE(scene.Add<ParticleSystem>("nothing").IsPlaying());
  EXPECT_THAT(QuadsOf(Dots(R"("sped": 1)")), IsEmpty());
  EXPECT_THAT(errors.Take(),
              ElementsAre(HasSubstr("nothing"),
                          HasSubstr("effects/dots0.json: layers[0]: there is no field \"sped\"")));
}

TEST_F(EffectsTest, ATrailCoversItsTimeAndAZeroTimeClearsIt) {
  Node& rocket = scene.AddChild("Rocket");
  Trail& trail = rocket.Add<Trail>(0.1f);
  const auto fly = [&](int ticks) {
    for (int i = 0; i < ticks; ++i) {
      rocket.SetPosition(rocket.Position() + Vec2{1, 0});
      Tick();
    }
  };
  fly(100);
  ASSERT_THAT(QuadsOf(trail), SizeIs(6));
  // A tenth of a second is 6 ticks, so the trail runs from 94 to 100 in six pieces, and the oldest
  // has its middle at 94.5.
  EXPECT_THAT(QuadsOf(trail).front().center, IsAt(94.5f, 0));
  Tick(6);
  EXPECT_THAT(QuadsOf(trail), IsEmpty());

  fly(10);
  trail.time = 0;
  Tick();
  trail.time = 1;
  fly(2);
  // Two new points make one piece; a second piece would mean that the cleared trail had been
  // joined on.
  EXPECT_THAT(QuadsOf(trail), SizeIs(1));
}

using ShippedEffects = EngineTest;

TEST_F(ShippedEffects, EveryEffectLoadsWithItsPictures) {
  for (const std::string& name : Effect::List(engine.content)) {
    EXPECT_TRUE(engine.content.Get<Effect>(name)) << name;
  }
}

}  // namespace
}  // namespace mv
