/*
 * Times the board view at its largest size, once for building it from nothing and tearing it down,
 * and once for an engine tick while nothing on it moves.
 */
#include <benchmark/benchmark.h>

#include "board/model/game_view_model.h"
#include "board_view/board_view.h"
#include "engine/content/content.h"
#include "engine/engine.h"
#include "support/board_picture.h"

namespace mv::BasicMatch3 {
namespace {

/// From an empty pool, so every view is built too.
struct LargestBoard {
  explicit LargestBoard(Content& content) : engine(content, /*seed=*/1) {
    engine.world.CreateScene("Level").Add<BoardView>().Initialize(model);
  }

  Engine engine;
  GameViewModel model{BoardPicture({"1-|3@"}, kMaxBoardSize).Zone(0)};
};

void BuildAndDestroyLargestBoard(benchmark::State& state) {
  Content content(Content::DefaultFolder());
  // The board dies at the end of each pass, so its destruction is timed too.
  for (auto _ : state) LargestBoard board(content);
}
BENCHMARK(BuildAndDestroyLargestBoard)->Unit(benchmark::kMillisecond);

void TickLargestBoardAtRest(benchmark::State& state) {
  // Set up outside the loop, so that only the ticks count.
  Content content(Content::DefaultFolder());
  LargestBoard board(content);
  for (auto _ : state) board.engine.Tick();
}
BENCHMARK(TickLargestBoardAtRest)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mv::BasicMatch3
