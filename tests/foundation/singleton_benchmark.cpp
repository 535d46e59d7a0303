/*
 * Times fetching the player data manager and saving it, with the engine set up outside the
 * measured loop.
 */
#include <benchmark/benchmark.h>

#include "engine/content/content.h"
#include "engine/engine.h"
#include "foundation/player/player_data_manager.h"
#include "platform/platform.h"

namespace mv {
namespace {

template <class Work>
void WithPlayerData(benchmark::State& state, Work work) {
  Content content(Content::DefaultFolder());
  Platform platform;
  const PlatformBinding binding(platform);
  // Declared last, the engine is destroyed first, while its content and the platform binding still
  // exist.
  const Engine engine(content, /*seed=*/1);
  for (auto _ : state) work();
}

BENCHMARK_CAPTURE(WithPlayerData, Instance,
                  [] { benchmark::DoNotOptimize(&PlayerDataManager::Instance()); });
BENCHMARK_CAPTURE(WithPlayerData, Save, [] { PlayerDataManager::Instance().Save(); });

}  // namespace
}  // namespace mv
