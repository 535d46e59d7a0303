/*
 * Times a crowded scene in two ways: building the draw list alone, and drawing whole frames into
 * an offscreen window. Both benchmarks construct the same `BusyScene` before their loop, so
 * setting up the scene is not timed.
 */
#include <benchmark/benchmark.h>

#include "engine/content/content.h"
#include "engine/engine.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/render/window.h"

namespace mv {
namespace {

/// A heavy moment of a level: a backdrop, a board of tiles and masked drops, and a cloud of sparks.
struct BusyScene {
  BusyScene() {
    Node& scene = engine.world.CreateScene("Busy");
    const std::vector<std::string> drops = PictureNames("drops/");
    scene.AddChild("Backdrop").Add<Sprite>("drops/blue").slicedSize = Vec2(10.8f, 19.2f);
    scene.AddChild("Mask").Add<SpriteMask>(Vec2(10));
    for (int i = 0; i < 64; ++i) {
      // Columns and rows run from 0 to 7; taking off 3.5 centres the board, which reaches 4.34
      // units each way.
      Node& tile = scene.AddChild("Tile", (Vec2(i % 8, i / 8) - 3.5f) * 1.24f);
      tile.Add<Sprite>("drops/green");
      // These 1280 inactive nodes draw nothing but are still part of the tree.
      for (int look = 0; look < 20; ++look) tile.AddChild("Hidden").SetActive(false);
      Sprite& drop = tile.AddChild("Drop").Add<Sprite>(drops[i % drops.size()]);
      drop.sorting.Edit().order = 1;
      drop.maskInteraction = MaskInteraction::VisibleInsideMask;
    }
    for (int i = 0; i < 1000; ++i) {
      Sprite& spark = scene.AddChild("Spark", Direction(i * 7) * (i / 200.f)).Add<Sprite>(drops[0]);
      spark.GetNode().SetLocalScale(0.3f);
      spark.GetNode().SetLocalRotation(i);
      spark.sorting.Edit().order = 2;
      spark.material.Edit().kind = Material::Kind::Additive;
    }
  }

  // Must be declared before `engine`, whose construction uses it.
  Content content{Content::DefaultFolder()};
  Engine engine{content, /*seed=*/1};
};

void BuildBusyDrawList(benchmark::State& state) {
  BusyScene busy;
  Atlas atlas;
  DrawList list;
  for (auto _ : state) {
    // The previous list is handed back so that its storage can be used again.
    list = BuildDrawList(busy.engine.world, MainCamera().View(), 960, atlas, std::move(list));
  }
}
BENCHMARK(BuildBusyDrawList)->Unit(benchmark::kMillisecond);

void DrawBusyFrame(benchmark::State& state) {
  BusyScene busy;
  Window window({.width = 540, .height = 960, .offscreen = true});
  const auto drawFrame = [&] {
    state.counters["draw_calls"] = window.Draw(busy.engine).drawCalls;
    window.Present();
  };
  drawFrame();  // compiles the shaders and loads the pictures
  for (auto _ : state) drawFrame();
}
// CPU time is counted for the whole process, threads included, while elapsed time decides how many
// frames are run.
BENCHMARK(DrawBusyFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
}  // namespace mv
