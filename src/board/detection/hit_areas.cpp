// The tiles that power-ups, combos and the hero's bomb hit. The order of an area is the order in
// which its tiles are hit.

#include <algorithm>

#include "board/detection/merge_helper.h"
#include "board/model/game_view_model.h"

namespace mv::BasicMatch3 {
namespace {

struct Step {
  int right = 0;
  int up = 0;

  constexpr Step operator*(int count) const { return {right * count, up * count}; }
  constexpr bool operator==(const Step&) const = default;
};

constexpr Step kDown{0, -1}, kRight{1, 0}, kLeft{-1, 0}, kUp{0, 1};

/// The way from a blast's centre to one of its tiles. A hole at a stop on the way shields the tile.
using Route = std::array<Step, 3>;

constexpr Route kSides[] = {{kDown}, {kRight}, {kLeft}, {kUp}};
constexpr Route kDiagonals[] = {{Step{1, 1}}, {Step{1, -1}}, {Step{-1, 1}}, {Step{-1, -1}}};
constexpr Route kFarSides[] = {{kDown * 2}, {kRight * 2}, {kLeft * 2}, {kUp * 2}};
constexpr Route kKnightsMoves[] = {
    {kRight, kUp * 2}, {kLeft, kUp * 2},    {kDown, kLeft * 2},  {kUp, kLeft * 2},
    {kUp, kRight * 2}, {kDown, kRight * 2}, {kRight, kDown * 2}, {kLeft, kDown * 2},
};

// clang-format off
/// Five by five. Some tiles can be reached in two ways.
constexpr Route kBigSquare[] = {
    {kDown}, {kDown * 2},
    {kLeft}, {kLeft, kDown}, {kLeft, kDown * 2},
    {kRight}, {kRight, kDown}, {kRight, kDown * 2},
    {kUp}, {kUp * 2},
    {kLeft, kUp}, {kLeft, kUp * 2},
    {kRight, kUp}, {kRight, kUp * 2},
    {kRight * 2},
    {kUp, kRight}, {kUp, kRight, kRight},
    {kDown, kRight}, {kDown, kRight, kRight},
    {kUp, kLeft}, {kUp, kLeft, kLeft},
    {kDown, kLeft}, {kDown, kLeft, kLeft},
    {kLeft * 2},
    {kRight * 2, kUp * 2}, {kLeft * 2, kUp * 2}, {kRight * 2, kDown * 2}, {kLeft * 2, kDown * 2},
};
// clang-format on

/// Lists the tiles around a centre, slot by slot.
class Area {
 public:
  Area(const MergeHelper& helper, int center) : helper_(helper), center_(center) {}

  const AreaTiles& Tiles() const { return tiles_; }

  Area& Gap() { return Put(-1); }

  /// A slot for each route, left empty where it leads nowhere or to a tile already listed.
  Area& Along(std::span<const Route> routes) {
    for (const Route& route : routes) Put(Follow(route));
    return *this;
  }

  Area& Ring() { return Along(kSides).Along(kDiagonals); }
  Area& RoundedSquare() { return Ring().Along(kFarSides).Along(kKnightsMoves); }

  /// Outwards in all these directions at once, over any holes, and without gaps.
  Area& Rays(std::initializer_list<Step> directions) {
    for (int distance = 1; distance < kWindowSize; ++distance) {
      for (const Step direction : directions) {
        if (const int tile = Follow({direction * distance}); tile >= 0) Put(tile);
      }
    }
    return *this;
  }

 private:
  int Follow(const Route& route) const {
    int tile = center_;
    for (const Step step : route) {
      if (step != Step{}) tile = helper_.GetAffectedTile(tile, step.right, step.up);
    }
    return tile;
  }

  Area& Put(int tile) {
    tiles_.at(next_) = tiles_.Contains(tile) ? -1 : tile;
    ++next_;
    return *this;
  }

  const MergeHelper& helper_;
  const int center_;
  AreaTiles tiles_;
  std::size_t next_ = 0;
};

enum class ComboArea { Ring, Cross, CrossWithDiagonals, RoundedSquare, BigSquare, Color, Zone };

struct Combo {
  PowerUpType lower;
  PowerUpType higher;
  ComboType type;
  ComboArea area;
};

constexpr PowerUpType kSingle = PowerUpType::SingleFirework;
constexpr PowerUpType kHorizontal = PowerUpType::DoubleFireworkHorizontal;
constexpr PowerUpType kVertical = PowerUpType::DoubleFireworkVertical;
constexpr PowerUpType kTriple = PowerUpType::TripleFirework;
constexpr PowerUpType kDisco = PowerUpType::DiscoBall;

constexpr Combo kCombos[] = {
    {kSingle, kSingle, ComboType::SingleFirework_SingleFirework, ComboArea::Ring},
    {kSingle, kHorizontal, ComboType::SingleFirework_DoubleHorizontalFirework, ComboArea::Cross},
    {kSingle, kVertical, ComboType::SingleFirework_DoubleVerticalFirework, ComboArea::Cross},
    {kSingle, kTriple, ComboType::SingleFirework_TripleFirework, ComboArea::RoundedSquare},
    {kSingle, kDisco, ComboType::SingleFirework_DiscoBall, ComboArea::Color},
    {kHorizontal, kHorizontal, ComboType::DoubleFireworkHorizontal_DoubleFireworkHorizontal,
     ComboArea::Cross},
    {kHorizontal, kVertical, ComboType::DoubleFireworkHorizontal_DoubleFireworkVertical,
     ComboArea::Cross},
    {kHorizontal, kTriple, ComboType::DoubleFireworkHorizontal_TripleFirework,
     ComboArea::CrossWithDiagonals},
    {kHorizontal, kDisco, ComboType::DoubleFireworkHorizontal_DiscoBall, ComboArea::Color},
    {kVertical, kVertical, ComboType::DoubleFireworkVertical_DoubleFireworkVertical,
     ComboArea::Cross},
    {kVertical, kTriple, ComboType::DoubleFireworkVertical_TripleFirework,
     ComboArea::CrossWithDiagonals},
    {kVertical, kDisco, ComboType::DoubleFireworkVertical_DiscoBall, ComboArea::Color},
    {kTriple, kTriple, ComboType::TripleFirework_TripleFirework, ComboArea::BigSquare},
    {kTriple, kDisco, ComboType::TripleFirework_DiscoBall, ComboArea::Color},
    {kDisco, kDisco, ComboType::DiscoBall_DiscoBall, ComboArea::Zone},
};

bool IsInZone(const GameViewModel& gvm, int tile) {
  return gvm.IsOnBoard(tile) && gvm.IsIndexValidForMultipleBoard(tile);
}

PowerUpType PowerUpOn(const GameViewModel& gvm, int tile) {
  return ToPowerUpType(gvm.GetTileDropType(tile));
}

bool HoldsUnlocked(const GameViewModel& gvm, int tile, DropType type) {
  return gvm.tiles[tile].lockLevel == 0 && gvm.StoredDropType(tile) == type;
}

AreaTiles DiscoBallArea(const GameViewModel& gvm, DropType color,
                        const HasFreeDropView& hasFreeDropView) {
  AreaTiles area;
  if (color == DropType::None) return area;
  for (const int tile : gvm.currentValidIndexList) {
    if (HoldsUnlocked(gvm, tile, color) && !gvm.HasSnow(tile) &&
        (!hasFreeDropView || hasFreeDropView(tile))) {
      area.Add(tile);
    }
  }
  return area;
}

/// From the top row down.
AreaTiles ColorComboArea(const GameViewModel& gvm, DropType color) {
  AreaTiles area;
  for (int row = kWindowSize - 1; row >= 0; --row) {
    for (int column = 0; column < kWindowSize; ++column) {
      const int tile = gvm.currentValidIndexList[row * kWindowSize + column];
      if (gvm.DoesTileHaveDrop(tile) && HoldsUnlocked(gvm, tile, color)) area.Add(tile);
    }
  }
  return area;
}

AreaTiles ZoneArea(const GameViewModel& gvm, const SwapData& swapData) {
  AreaTiles area;
  for (const int tile : gvm.currentValidIndexList) {
    if (tile != swapData.touchedTile && tile != swapData.otherTile) area.Add(tile);
  }
  return area;
}

AreaTiles AreaOfCombo(const MergeHelper& helper, const GameViewModel& gvm, ComboArea kind,
                      const SwapData& swapData) {
  Area area(helper, swapData.otherTile);
  switch (kind) {
    case ComboArea::Ring:
      return area.Ring().Tiles();
    case ComboArea::Cross:
      return area.Rays({kDown, kUp}).Rays({kRight, kLeft}).Tiles();
    case ComboArea::CrossWithDiagonals:
      return area.Rays({kDown}).Rays({kUp}).Rays({kRight}).Rays({kLeft}).Along(kDiagonals).Tiles();
    case ComboArea::RoundedSquare:
      return area.RoundedSquare().Tiles();
    case ComboArea::BigSquare:
      return area.Along(kBigSquare).Tiles();
    case ComboArea::Color:
      return ColorComboArea(gvm, helper.GetDropTypeCanDiscoBallBlast(-1));
    case ComboArea::Zone:
      return ZoneArea(gvm, swapData);
  }
  return {};
}

}  // namespace

int MergeHelper::GetAffectedTile(int tileIndex, int right, int up) const {
  if (!IsInZone(gvm_, tileIndex)) return -1;
  const int column = tileIndex % gvm_.columnCount + right;
  const int target = tileIndex + right + up * gvm_.columnCount;
  if (column < 0 || column >= gvm_.columnCount || !IsInZone(gvm_, target)) return -1;
  return gvm_.IsNormalTile(target) || gvm_.HasObstacle(target) ? target : -1;
}

DropType MergeHelper::GetDropTypeCanDiscoBallBlast(int otherTileIndex,
                                                   std::span<const DropType> excludedTypes) const {
  if (gvm_.IsOnBoard(otherTileIndex)) return gvm_.StoredDropType(otherTileIndex);
  DropType best = DropType::None;
  std::ptrdiff_t bestCount = 0;
  for (const DropType color : kColors) {
    if (std::ranges::find(excludedTypes, color) != excludedTypes.end()) continue;
    const std::ptrdiff_t count = std::ranges::count_if(gvm_.currentValidIndexList, [&](int tile) {
      return gvm_.StoredDropType(tile) == color && !gvm_.HasSnow(tile);
    });
    if (count > bestCount) {
      best = color;
      bestCount = count;
    }
  }
  return best;
}

BlastedPowerUpData MergeHelper::GetBlastedPowerUpData(
    const SwapData& swapData, std::span<const DropType> excludedTypes,
    const HasFreeDropView& hasFreeDropView) const {
  const bool isOnOther = gvm_.DoesTileHaveAnyPowerUp(swapData.otherTile);
  const int tile = isOnOther ? swapData.otherTile : swapData.touchedTile;
  const int partner = isOnOther ? swapData.touchedTile : swapData.otherTile;
  const PowerUpType type = PowerUpOn(gvm_, tile);

  Area area(*this, tile);
  switch (type) {
    case PowerUpType::SingleFirework:
      return {tile, area.Along(kSides).Tiles(), type};
    case PowerUpType::DoubleFireworkHorizontal:
      return {tile, area.Rays({kRight, kLeft}).Tiles(), type};
    case PowerUpType::DoubleFireworkVertical:
      return {tile, area.Rays({kUp, kDown}).Tiles(), type};
    case PowerUpType::TripleFirework:
      return {tile, area.Ring().Tiles(), type};
    case PowerUpType::DiscoBall: {
      const DropType color = IsInZone(gvm_, tile)
                                 ? GetDropTypeCanDiscoBallBlast(partner, excludedTypes)
                                 : DropType::None;
      return {tile, DiscoBallArea(gvm_, color, hasFreeDropView), type};
    }
    case PowerUpType::None:
      break;
  }
  return {tile, {}, type};
}

std::vector<int> MergeHelper::GetPowerUpHitTiles(int powerUpTile) const {
  SwapData alone;
  alone.touchedTile = powerUpTile;
  return GetBlastedPowerUpData(alone).blastedTiles.Tiles();
}

ComboData MergeHelper::GetComboData(const SwapData& swapData) const {
  if (!IsInZone(gvm_, swapData.touchedTile) || !IsInZone(gvm_, swapData.otherTile)) return {};
  const auto [lower, higher] =
      std::minmax({PowerUpOn(gvm_, swapData.touchedTile), PowerUpOn(gvm_, swapData.otherTile)});
  for (const Combo& combo : kCombos) {
    if (combo.lower != lower || combo.higher != higher) continue;
    ComboData data{AreaOfCombo(*this, gvm_, combo.area, swapData), combo.type};
    data.blastedTiles.Remove(swapData.touchedTile);
    return data;
  }
  return {};
}

AreaTiles MergeHelper::GetBlastedTilesForNorwegianByLevel(int powerUpTile, int level) const {
  Area area(*this, powerUpTile);
  if (level == 1) area.Gap().Ring();
  if (level == 2) area.Gap().Ring().Along(kFarSides);
  if (level == 3) area.RoundedSquare();
  if (level == 4) area.Along(kBigSquare);
  return area.Tiles();
}

}  // namespace mv::BasicMatch3
