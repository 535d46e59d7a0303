// `PatternFinder`'s search for a move.

#include <optional>

#include "board/detection/pattern_finder.h"
#include "board/detection/pattern_tables.h"
#include "board/detection/window_drops.h"

namespace mv::BasicMatch3 {
namespace {

/// The shapes up to this id make a disco ball.
constexpr int kLastIdKeptFromShuffle = 8;

/// The window as the player can use it.
struct Playable {
  explicit Playable(const GameViewModel& gvm)
      : drops(gvm),
        snowed(SnowedCells(gvm, kAllCells)),
        swappable(
            CellsWhere(gvm, kAllCells, [&](int tile) { return gvm.IsTileSuitableToSwap(tile); })) {}

  /// Resin and ivy hold a drop in place, but it still matches.
  CellSet Matchable(DropType type) const { return drops.Of(type) & ~snowed; }
  CellSet Swappable(DropType type) const { return drops.Of(type) & swappable; }

  WindowDrops drops;
  CellSet snowed;
  CellSet swappable;
};

Vec2 DirectionOf(int step) { return {step % kWindowSize, step / kWindowSize}; }

/// The lowest origin at which swapping the pivot completes the pattern, or -1.
int GetIndexOfHintPattern(const PatternData& pattern, const Playable& board) {
  return FirstCell(pattern.PlacesAmong(board.Matchable(pattern.needle)) &
                   board.swappable >> pattern.tile0 & board.swappable >> pattern.tile1);
}

HintData ShapeHint(const PatternData& pattern, int origin) {
  HintData hint;
  hint.hintType = pattern.type;
  hint.parentTileIndex = origin + pattern.tile0;
  hint.otherTileIndex = origin + pattern.tile1;
  hint.swapHintDirection = DirectionOf(pattern.tile1 - pattern.tile0);
  for (const int cell : EachCell(pattern.cells & ~CellBit(pattern.tile0))) {
    hint.childrenIndexes.Add(origin + cell);
  }
  return hint;
}

struct PairKind {
  HintType type;
  CellSet first;
  CellSet second;
};

/// Pairs side by side come before pairs one above the other.
std::optional<HintData> FindPair(const PairKind& kind) {
  for (const int step : {1, kWindowSize}) {
    const CellSet room = step == 1 ? CornerCells(kWindowSize - 1, kWindowSize) : kAllCells;
    const CellSet pairs = (kind.first & kind.second >> step) | (kind.second & kind.first >> step);
    if (const int cell = FirstCell(pairs & room); cell >= 0) {
      return HintData{.childrenIndexes = {cell + step},
                      .hintType = kind.type,
                      .parentTileIndex = cell,
                      .swapHintDirection = DirectionOf(step)};
    }
  }
  return std::nullopt;
}

std::optional<HintData> FindPowerUpPair(const Playable& board) {
  const CellSet discos = board.Swappable(DropType::DiscoBall);
  const CellSet triples = board.Swappable(DropType::TripleFirework);
  const CellSet doubles = board.Swappable(DropType::DoubleFireworkHorizontal) |
                          board.Swappable(DropType::DoubleFireworkVertical);
  const CellSet singles = board.Swappable(DropType::SingleFirework);
  CellSet colors = 0;
  for (const DropType color : kColors) colors |= board.Swappable(color);

  const PairKind bestFirst[] = {
      {HintType::DiscoFirework, discos, triples},
      {HintType::DiscoFirework, discos, doubles},
      {HintType::DiscoFirework, discos, singles},
      {HintType::DiscoDrop, discos, colors},
      {HintType::FireworkFirework, triples, triples},
      {HintType::FireworkFirework, triples, doubles},
      {HintType::FireworkFirework, triples, singles},
      {HintType::FireworkFirework, doubles, doubles},
      {HintType::FireworkFirework, doubles, singles},
      {HintType::FireworkFirework, singles, singles},
  };
  for (const PairKind& kind : bestFirst) {
    if (const std::optional<HintData> hint = FindPair(kind)) return hint;
  }
  return std::nullopt;
}

HintData FindTap(const Playable& board) {
  HintData hint;
  for (const DropType firework : {DropType::TripleFirework, DropType::DoubleFireworkVertical,
                                  DropType::DoubleFireworkHorizontal, DropType::SingleFirework}) {
    if (const CellSet cells = board.Swappable(firework)) {
      hint.hintType = HintType::Tap;
      hint.parentTileIndex = FirstCell(cells);
      break;
    }
  }
  return hint;
}

}  // namespace

HintData PatternFinder::FindHint(bool forShuffle) const {
  const Playable board(gvm_);
  for (const PatternData& pattern : tables_.hintPatterns) {
    if (forShuffle && pattern.id <= kLastIdKeptFromShuffle) continue;
    if (const int origin = GetIndexOfHintPattern(pattern, board); origin >= 0) {
      return ShapeHint(pattern, origin);
    }
  }
  if (const std::optional<HintData> pair = FindPowerUpPair(board)) return *pair;
  return FindTap(board);
}

}  // namespace mv::BasicMatch3
