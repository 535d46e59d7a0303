#include "board/detection/shuffle_helper.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "board/detection/pattern_finder.h"
#include "board/detection/window_drops.h"
#include "engine/core/random.h"

namespace mv::BasicMatch3 {
namespace {

/// With few colours a random board without a match is too rare to wait for.
constexpr int kMaxRecolorings = 20;
constexpr int kMaxMends = 5000;

CellSet ShuffledCells(const GameViewModel& gvm) {
  return CellsWhere(gvm, kAllCells, [&](int tile) {
    return ShuffleHelper::CanBeShuffled(gvm.tiles[tile].dropData, tile, gvm);
  });
}

/// The level's colours in random order: at least two, and all different.
std::vector<DropType> ShuffleColors(const GameViewModel& gvm) {
  std::vector<DropType> colors;
  const auto add = [&](DropType type) {
    if (IsColor(type) && std::ranges::count(colors, type) == 0) colors.push_back(type);
  };
  for (const DropChanceData& chance : gvm.levelData.randomDropChances) {
    if (!chance.dropData.hasResin) add(chance.dropData.dropType);
  }
  if (colors.size() == 1) add(gvm.drops.randomSameDropType);
  // A board laid out by hand need not name any colours for its fill.
  if (colors.size() < 2) {
    for (const DropChanceData& chance : gvm.levelData.spawnerChances) add(chance.dropData.dropType);
  }
  for (const DropType color : kColors) {
    if (colors.size() < 2) add(color);
  }
  RulesRandom().Shuffle(colors);
  return colors;
}

class Shuffle {
 public:
  Shuffle(GameViewModel& gvm, const PatternFinder& finder)
      : gvm_(gvm), finder_(finder), colors_(ShuffleColors(gvm)), cells_(ShuffledCells(gvm)) {}

  bool Run() {
    // Covered drops keep their colours, so a move that fails in one colour may work in another.
    for (const DropType color : colors_) {
      if (const CellSet move = PlantMove(color); move && FillAround(move)) return true;
    }
    PaintAtRandom(cells_);
    return false;
  }

 private:
  /// On a board of one colour every shape that there is room for is a hint. Gives the drops of the
  /// best, or none. Its partner needs no care: in the same colour it would be a match.
  CellSet PlantMove(DropType color) {
    for (const int cell : EachCell(cells_)) Paint(cell, color);
    const HintData hint = finder_.FindHint(/*forShuffle=*/true);
    if (hint.hintType != HintType::Merge && hint.hintType != HintType::Match) return 0;
    CellSet move = CellBit(hint.parentTileIndex);
    for (const int child : hint.childrenIndexes.Tiles()) move |= CellBit(child);
    return move;
  }

  bool FillAround(CellSet move) {
    const CellSet free = cells_ & ~move;
    for (int pass = 0; pass < kMaxRecolorings && Matched(); ++pass) PaintAtRandom(free);
    for (int mend = 0; mend < kMaxMends && (Matched() & free); ++mend) {
      Mend(PickCell(Matched() & free));
    }
    return !Matched();
  }

  /// Gives the cell a colour in which it matches nothing. If there is none, any colour: that moves
  /// the trouble to a neighbour which may have more choice.
  void Mend(int cell) {
    const WindowDrops drops(gvm_);
    std::vector<DropType> safe = colors_;
    std::erase_if(safe, [&](DropType color) {
      return HasCell(MatchedAmong(drops.Of(color) | CellBit(cell)), cell);
    });
    Paint(cell, RulesRandom().Pick(safe.empty() ? colors_ : safe));
  }

  /// A match of covered drops alone is not the shuffle's to undo.
  CellSet Matched() const { return finder_.MatchedCells() & cells_; }

  static int PickCell(CellSet cells) {
    for (int skip = RulesRandom().Range(0, std::popcount(cells)); skip > 0; --skip) {
      cells &= cells - 1;
    }
    return FirstCell(cells);
  }

  void PaintAtRandom(CellSet cells) {
    for (const int cell : EachCell(cells)) Paint(cell, RulesRandom().Pick(colors_));
  }

  void Paint(int cell, DropType color) {
    DropData& drop = gvm_.tiles[gvm_.currentValidIndexList[cell]].dropData;
    drop.dropType = color;
    drop.level = kNoDropLevel;
  }

  GameViewModel& gvm_;
  const PatternFinder& finder_;
  std::vector<DropType> colors_;
  const CellSet cells_;
};

}  // namespace

bool ShuffleHelper::CanBeShuffled(const DropData& dropData, int tileIndex,
                                  const GameViewModel& gvm) {
  return IsColor(dropData.dropType) && !dropData.hasResin && !gvm.HasIvy(tileIndex);
}

bool ShuffleHelper::ShuffleBoard(GameViewModel& gvm, const PatternFinder& patternFinder) {
  return Shuffle(gvm, patternFinder).Run();
}

}  // namespace mv::BasicMatch3
