#include <benchmark/benchmark.h>

#include "board/detection/pattern_finder.h"
#include "board/detection/shuffle_helper.h"
#include "board/model/game_view_model.h"
#include "engine/content/content.h"
#include "engine/engine.h"

namespace mv::BasicMatch3 {
namespace {

/// Full of four colours, with no match and no move, so that every search runs to its end.
LevelData DeadLevel(int shuffleColors) {
  LevelData level;
  level.rowCount = level.columnCount = kWindowSize;
  level.tiles.resize(kWindowTileCount);
  for (int tile = 0; tile < kWindowTileCount; ++tile) {
    level.tiles[tile].tileType = TileType::Normal;
    level.tiles[tile].dropData.dropType = kColors[(tile / kWindowSize * 2 + tile) % 4];
  }
  for (int color = 0; color < shuffleColors; ++color) {
    level.randomDropChances.push_back({{kColors[color]}, 1.f / shuffleColors});
  }
  return level;
}

struct Board {
  explicit Board(int shuffleColors = 5) : gvm(DeadLevel(shuffleColors)) {}

  Content content{Content::DefaultFolder()};
  Engine engine{content, /*seed=*/1};
  GameViewModel gvm;
  const PatternFinder& finder = gvm.GetPatternFinder();
};

void MatchSearchAtRest(benchmark::State& state) {
  const Board board;
  for (auto _ : state) benchmark::DoNotOptimize(board.finder.FindMatch());
}
BENCHMARK(MatchSearchAtRest);

/// Every colour has a line, but each holds a lock, so all of the table is tried in vain.
void MatchSearchThroughWholeTable(benchmark::State& state) {
  Board board;
  for (int tile = 0; tile < kWindowTileCount; ++tile) {
    board.gvm.tiles[tile].dropData.dropType = kColors[tile / kWindowSize % 6];
    board.gvm.tiles[tile].lockLevel = 1;
  }
  for (auto _ : state) benchmark::DoNotOptimize(board.finder.FindMatch());
}
BENCHMARK(MatchSearchThroughWholeTable);

void HintSearchWithoutAMove(benchmark::State& state) {
  const Board board;
  for (auto _ : state) benchmark::DoNotOptimize(board.finder.FindHint());
}
BENCHMARK(HintSearchWithoutAMove);

void ShuffleWithColors(benchmark::State& state) {
  Board board(static_cast<int>(state.range()));
  for (auto _ : state) ShuffleHelper::ShuffleBoard(board.gvm, board.finder);
}
BENCHMARK(ShuffleWithColors)->Arg(2)->Arg(3)->Arg(5);

}  // namespace
}  // namespace mv::BasicMatch3
