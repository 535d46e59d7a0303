// A start board must take under 20 ms, also with three colours and with many zones.

#include <benchmark/benchmark.h>

#include "board/model/game_view_model.h"
#include "engine/content/content.h"
#include "engine/engine.h"
#include "support/board_picture.h"

namespace mv::BasicMatch3 {
namespace {

// Times only the making of the model; content, engine and picture are built once, before the loop.
// The arguments are the number of colours and of zones.
void StartBoard(benchmark::State& state) {
  Content content(Content::DefaultFolder());
  const Engine engine(content, 1);
  const int zones = static_cast<int>(state.range(1));
  BoardPicture picture = BoardPicture::AllRandom(zones == 1 ? kWindowSize : kMaxBoardSize);
  picture.Colors(static_cast<int>(state.range(0)));
  // Sets zones out three to a row, ten tiles apart: on a board 30 wide, zone 4 starts at 1 * 300 +
  // 1 * 10 = 310, which is row 10, column 10.
  for (int zone = 0; zones > 1 && zone < zones; ++zone)
    picture.Zone(zone / 3 * 300 + zone % 3 * 10);

  for (auto _ : state) {
    GameViewModel gvm(picture.level);
    benchmark::DoNotOptimize(gvm.tiles.data());
  }
}
BENCHMARK(StartBoard)
    ->ArgNames({"colors", "zones"})
    ->ArgsProduct({{3, 4, 5, 6}, {1, 9}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mv::BasicMatch3
