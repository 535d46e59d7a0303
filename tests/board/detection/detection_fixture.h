// Boards for the detector's tests, and the rules spelled out the slow way to check it against.
#pragma once

#include <memory>
#include <utility>

#include "board/detection/merge_helper.h"
#include "board/detection/pattern_finder.h"
#include "board/model/game_view_model.h"
#include "engine/core/random.h"
#include "support/board_picture.h"
#include "support/engine_fixture.h"

namespace mv::BasicMatch3 {

class DetectionTest : public EngineTest {
 protected:
  /// Exactly as drawn, matches and all.
  void Load(const LevelData& level) {
    gvm = std::make_unique<GameViewModel>(level);
    for (int tile = 0; tile < gvm->TileCount(); ++tile) {
      Drop(tile) = level.tiles[tile].dropData.dropType;
    }
  }

  /// Up to an eighth of the cells each are holes, ivy and resin; one board in two has snow. With
  /// `inZone` the window is the second zone of a large board, and all else holds no match.
  void LoadCluttered(Random& random, int colors, bool inZone = false) {
    BoardPicture picture = inZone ? BoardPicture({}, 30).Zone(0).Zone(kSecondZone) : BoardPicture();
    picture.Colors(colors);
    const int width = picture.level.columnCount;
    const int start = inZone ? kSecondZone : 0;
    const auto tileOf = [&](int cell) { return start + cell / 8 * width + cell % 8; };
    for (int count = random.Range(0, 9); count > 0; --count) {
      picture.Draw(tileOf(random.Range(0, 64)), {"#"});
    }
    for (int cell = 0; cell < 64; ++cell) {
      const int tile = tileOf(cell);
      if (picture.level.tiles[tile].tileType == TileType::Empty) continue;
      picture.level.tiles[tile].dropData.dropType = kColors[random.Range(0, colors)];
      const int roll = random.Range(0, 16);
      if (roll == 0) picture.Ivy(tile);
      if (roll == 1) picture.Resin(tile);
    }
    if (random.Range(0, 2) == 0) {
      const int corner = random.Range(0, 4) * 8 + random.Range(0, 4);
      picture.Snow(tileOf(corner), tileOf(corner + random.Range(1, 5) * 8 + random.Range(1, 5)));
    }
    Load(picture);
    if (inZone) gvm->ChangeBoard();
  }

  DropType& Drop(int tile) { return gvm->tiles[tile].dropData.dropType; }
  PatternFinder& Finder() { return gvm->GetPatternFinder(); }
  MergeHelper& Helper() { return gvm->GetMergeHelper(); }

  /// The outcome of a swap of anything but two power-ups. The board is left as it was.
  SwapData TrySwap(int touched, int other) {
    SwapData swap;
    swap.touchedTile = touched;
    swap.otherTile = other;
    std::swap(Drop(touched), Drop(other));
    swap.blastedPowerUp = Helper().GetBlastedPowerUpData(swap);
    swap.merges = Helper().GetMerges(swap);
    swap.blastedTiles = Helper().GetBlastedTiles(swap);
    std::swap(Drop(touched), Drop(other));
    return swap;
  }

  /// In the window: a tile of the first line of three or square outside the snow, or -1.
  int SlowFindMatch() {
    const auto tileAt = [&](int row, int column) {
      return gvm->currentValidIndexList[row * 8 + column];
    };
    const auto colorAt = [&](int row, int column) {
      if (row > 7 || column > 7) return DropType::None;
      const int tile = tileAt(row, column);
      return gvm->HasSnow(tile) ? DropType::None : Drop(tile);
    };
    for (int row = 0; row < 8; ++row) {
      for (int column = 0; column < 8; ++column) {
        const DropType color = colorAt(row, column);
        if (!IsColor(color)) continue;
        const auto same = [&](int up, int right) {
          return colorAt(row + up, column + right) == color;
        };
        if ((same(0, 1) && same(0, 2)) || (same(1, 0) && same(2, 0)) ||
            (same(0, 1) && same(1, 0) && same(1, 1))) {
          return tileAt(row, column);
        }
      }
    }
    return -1;
  }

  static constexpr int kSecondZone = 310;

  std::unique_ptr<GameViewModel> gvm;
};

}  // namespace mv::BasicMatch3
