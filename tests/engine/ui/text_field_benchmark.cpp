#include <benchmark/benchmark.h>

#include "engine/content/content.h"
#include "engine/engine.h"
#include "engine/ui/builders.h"
#include "engine/ui/text_field.h"

namespace mv {
namespace {

/// A paste of that many bytes of letters, kana, emoji and accents into a name field of 14
/// characters. Only as much of it is read as could fit, so the time stays that of a short paste
/// rather than growing with the length, let alone its square.
void PasteIntoANameField(benchmark::State& state) {
  Content content(Content::DefaultFolder());
  Engine engine(content, /*seed=*/1);
  RootCanvas& canvas = AddCanvas(engine.world.CreateScene("Menu"), "Canvas");
  TextField& field = AddTextField(canvas, "Name", {}, {.size = {700, 130}}, 60, {});
  field.characterLimit = 14;
  std::string pasted;
  while (pasted.size() < static_cast<std::size_t>(state.range(0)))
    pasted += "Mia ねこ 👍🏽 e\u0301 ";
  for (auto _ : state) field.SetText(pasted);
  state.SetComplexityN(state.range(0));
}
BENCHMARK(PasteIntoANameField)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 20)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
}  // namespace mv
