#include <benchmark/benchmark.h>

#include "engine/content/content.h"
#include "engine/engine.h"
#include "engine/ui/builders.h"

namespace mv {
namespace {

/// A tick over a list of 20 rows of 10 buttons, with the pointer still (0) or moving (1).
void InterfaceTick(benchmark::State& state) {
  Content content(Content::DefaultFolder());
  Engine engine(content, /*seed=*/1);
  RootCanvas& canvas = AddCanvas(engine.world.CreateScene("Menu"), "Canvas");
  ScrollView& list = AddScrollView(canvas, "List", Place::Stretch());
  list.content->GetNode().Add<ColumnLayout>().fit = Fit::Height;
  for (int y = 0; y < 20; ++y) {
    RowLayout& row = AddRow(*list.content, "Row", {.size = {1000, 100}});
    for (int x = 0; x < 10; ++x) AddButton(row, "Button", {}, {.size = {100, 100}});
  }

  for (auto _ : state) {
    if (state.range(0)) {
      engine.input.Push({InputEvent::Kind::PointerMove, Vec2(engine.time.tick % 1000), {}});
    }
    engine.Tick();
  }
}
BENCHMARK(InterfaceTick)->Arg(0)->Arg(1);

}  // namespace
}  // namespace mv
