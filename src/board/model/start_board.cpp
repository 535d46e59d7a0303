// Deals the board that a level starts with: no match, and at least one move. Whatever the level
// asks for, the dealing ends; a match among drops that the level placed itself stays.

#include <algorithm>

#include "board/detection/pattern_finder.h"
#include "board/model/game_view_model.h"

namespace mv::BasicMatch3 {
namespace {

/// Throwing a deal away for a single match keeps the level's odds exact. With five colours one in
/// thirty is clean, but with three only one in some 13,000, so after this many they are mended.
constexpr int kPlainDeals = 200;
constexpr int kMendedDeals = 20;
constexpr int kDrawsPerMend = 12;
/// Mending one zone can spoil another that overlaps it.
constexpr int kOverlapPasses = 8;

/// Deals the random tiles of the window that the model is showing.
class ZoneDealer {
 public:
  ZoneDealer(GameViewModel& gvm, const std::vector<bool>& isRandom) : gvm_(gvm) {
    for (int cell = 0; cell < kWindowTileCount; ++cell) {
      if (isRandom[gvm.currentValidIndexList[cell]]) random_ |= CellBit(cell);
    }
  }

  void Deal() {
    if (!random_) return;
    for (int deal = 0; deal < kPlainDeals + kMendedDeals; ++deal) {
      for (const int cell : EachCell(random_)) gvm_.drops.SetRandomDropData(DropAt(cell));
      if (deal >= kPlainDeals) MendFromTable();
      if (!Matched() && HasMove()) return;
    }
    // If there is still no move, the shuffle makes one when play begins.
    Mend();
  }

  /// Leaves no random tile in a match. False if there was nothing to do.
  bool Mend() {
    if (!Matched()) return false;
    MendFromTable();
    MendWithAnyColor();
    return true;
  }

 private:
  DropData& DropAt(int cell) { return gvm_.tiles[gvm_.currentValidIndexList[cell]].dropData; }
  CellSet Matched() const { return gvm_.GetPatternFinder().MatchedCells() & random_; }
  bool HasMove() const { return gvm_.GetPatternFinder().FindHint().hintType != HintType::None; }

  void MendFromTable() {
    for (const int cell : EachCell(Matched())) {
      const DropData dealt = DropAt(cell);
      for (int draw = 0; HasCell(Matched(), cell); ++draw) {
        if (draw == kDrawsPerMend) {
          // Any other colour that fails here would drag new neighbours into a match.
          DropAt(cell) = dealt;
          break;
        }
        gvm_.drops.SetRandomDropData(DropAt(cell));
      }
    }
  }

  /// For a table with too few colours. A cell has four neighbours, so one of the six always fits.
  void MendWithAnyColor() {
    for (const int cell : EachCell(Matched())) {
      for (const DropType color : kColors) {
        if (!HasCell(Matched(), cell)) break;
        DropAt(cell).dropType = color;
      }
    }
  }

  GameViewModel& gvm_;
  CellSet random_ = 0;
};

}  // namespace

void GameViewModel::GenerateAllBoards() {
  std::vector<bool> isRandom;
  for (TileData& tile : tiles) {
    tile.canBeFilled = false;
    DropData& drop = tile.dropData;
    if (drop.dropType == DropType::RandomSame) {
      drop.dropType = drops.randomSameDropType;
      drop.level = drops.randomSameDropLevel;
    }
    isRandom.push_back(tile.tileType == TileType::Normal && drop.dropType == DropType::Random);
  }

  // Last to first, so that where zones overlap the one played first keeps its move.
  const int zoneCount = std::max(1, static_cast<int>(levelData.multiboard.size()));
  for (int zone = zoneCount - 1; zone >= 0; --zone) {
    EnterZone(zone);
    ZoneDealer(*this, isRandom).Deal();
  }

  bool mended = true;
  for (int pass = 0; mended && pass < kOverlapPasses; ++pass) {
    mended = false;
    for (int zone = 0; zone < zoneCount; ++zone) {
      EnterZone(zone);
      mended |= ZoneDealer(*this, isRandom).Mend();
    }
  }
}

}  // namespace mv::BasicMatch3
