/*
 * Times the loading of a font and the layout of a wrapped, auto-sized paragraph. Content and
 * engine are set up before the loops and so are not measured. DoNotOptimize keeps results that are
 * otherwise unused from being optimised away.
 */
#include <benchmark/benchmark.h>

#include "engine/content/content.h"
#include "engine/engine.h"
#include "engine/text/font.h"
#include "engine/text/text_layout.h"

namespace mv {
namespace {

void LoadLatinFont(benchmark::State& state) {
  Content content(Content::DefaultFolder());
  for (auto _ : state) benchmark::DoNotOptimize(Font::Load(content, "latin"));
}
BENCHMARK(LoadLatinFont)->Unit(benchmark::kMillisecond);

void LayOutAutoSizedParagraph(benchmark::State& state) {
  Content content(Content::DefaultFolder());
  const Engine engine(content, /*seed=*/1);
  const TextFormat format{.autoSize = FontSizeRange{20, 80}, .wordWrap = true};
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        LayOutText("Match <#ffd040>three</color> drops of one colour to fill the hero's gauge!",
                   format, {{0, 0}, {600, 200}}));
  }
}
BENCHMARK(LayOutAutoSizedParagraph)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mv
