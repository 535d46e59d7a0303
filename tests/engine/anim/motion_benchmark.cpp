/*
 * Times one engine tick without a window over a scene that is built once, before the measured
 * loop, so loading and setup stay out of the result.
 */
#include <benchmark/benchmark.h>

#include "engine/anim/skeleton.h"
#include "engine/content/content.h"
#include "engine/effects/particle_system.h"
#include "engine/effects/ribbon.h"
#include "engine/engine.h"
#include "engine/scene/node.h"

namespace mv {
namespace {

/// What a busy level has going: five characters, forty effects and eight moving trails.
void HeadlessTickOfCharactersAndEffects(benchmark::State& state) {
  Content content(Content::DefaultFolder());
  Engine engine(content, /*seed=*/1);
  Node& scene = engine.world.CreateScene("Level");
  for (int i = 0; i < 5; ++i) {
    scene.AddChild("Cat").Add<Skeleton>("cats/european_shorthair").Play("idle", Loop::Yes);
  }
  for (int i = 0; i < 40; ++i) scene.AddChild("Effect").Add<ParticleSystem>("title/fireflies");
  Node& rockets = scene.AddChild("Rockets");
  for (int i = 0; i < 8; ++i) rockets.AddChild("Rocket").Add<Trail>();

  for (auto _ : state) {
    // Moving the parent carries all eight trails along. The position climbs by one per tick and
    // jumps back to 0 after 99.
    rockets.SetLocalPosition({engine.time.tick % 100, 0});
    engine.Tick();
  }
}
BENCHMARK(HeadlessTickOfCharactersAndEffects);

}  // namespace
}  // namespace mv
