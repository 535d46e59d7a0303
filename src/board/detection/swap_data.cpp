/*
 * Holds the logic of the values that describe a find: conversion between the power-up
 * enumerations, the choice of a merge's parent, the snow checks and the sorting of combos into
 * kinds. The conversions are plain arithmetic on enumerator values, so they depend on the order in
 * which those are declared. The snow checks also change the find, emptying it when it does not
 * stand.
 */
#include "board/detection/swap_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>
#include <utility>

#include "board/model/game_view_model.h"
#include "engine/core/log.h"

namespace mv::BasicMatch3 {
namespace {

/// The power-ups stand in the same order in all three enumerations.
constexpr int kPowerUpOffset = static_cast<int>(DropType::SingleFirework) - 1;

// Without a board nothing counts as snowed, so the find is judged by its contents alone.
bool IsAnySnowed(const GameViewModel* gvm, std::span<const int> tiles) {
  return gvm && std::ranges::any_of(tiles, [gvm](int tile) { return gvm->HasSnow(tile); });
}

}  // namespace

DropType ToDropType(PowerUpType type) {
  if (type == PowerUpType::None) return DropType::None;
  return static_cast<DropType>(static_cast<int>(type) + kPowerUpOffset);
}

// The cast holds because both enumerations list the same names in the same order, from `None` at
// 0.
DropType ToDropType(MergeType type) { return ToDropType(static_cast<PowerUpType>(type)); }

PowerUpType ToPowerUpType(DropType type) {
  if (!IsPowerUp(type)) return PowerUpType::None;
  return static_cast<PowerUpType>(static_cast<int>(type) - kPowerUpOffset);
}

bool MergedData::Contains(int tile) const {
  return tile >= 0 && (tile == parentTile || mergedTiles.Contains(tile));
}

void MergedData::ChangePivot(int index0, int index1) {
  if (parentTile == index0 || parentTile == index1) return;
  const int newParent = Contains(index0) ? index0 : Contains(index1) ? index1 : -1;
  const auto slot = std::ranges::find(mergedTiles, newParent);
  // With parent 20, others 21 and 22, and `index0` 22, the parent becomes 22 and 20 takes its
  // slot. If neither index belongs to the merge, `newParent` is -1 and the search finds the first
  // gap instead.
  if (slot != mergedTiles.end()) std::swap(*slot, parentTile);
}

void MergedData::DebugLog() const {
  LogDebug("{} - {} -  {}", static_cast<int>(typeOfMerge), parentTile, fmt::join(mergedTiles, " "));
}

bool MatchMergeData::ContainsBlastedTiles(const GameViewModel* gvm) {
  if (blastedTiles.HasAny() && IsAnySnowed(gvm, blastedTiles)) blastedTiles.Clear();
  return blastedTiles.HasAny();
}

bool MatchMergeData::ContainsMerges(const GameViewModel* gvm) {
  const bool stands = merge.typeOfMerge != MergeType::None &&
                      !IsAnySnowed(gvm, {&merge.parentTile, 1}) &&
                      !IsAnySnowed(gvm, merge.mergedTiles);
  if (!stands) merge.Reset();
  return stands;
}

void BlastedPowerUpData::Log() const {
  LogDebug("{}({}) >  {}", parentTile, static_cast<int>(typeOfPowerUp),
           fmt::join(blastedTiles.Tiles(), " "));
}

bool ComboData::IsComboFireworkDisco() const {
  using enum ComboType;
  return typeOfCombo == SingleFirework_DiscoBall ||
         typeOfCombo == DoubleFireworkHorizontal_DiscoBall ||
         typeOfCombo == DoubleFireworkVertical_DiscoBall || typeOfCombo == TripleFirework_DiscoBall;
}

bool ComboData::IsComboFireworkFirework() const {
  // Decided by exclusion, so a new combo type counts as two fireworks until one of the other tests
  // names it.
  return typeOfCombo != ComboType::None && !IsComboDiscoDisco() && !IsComboFireworkDisco();
}

// Gaps are printed as -1 here, unlike in `BlastedPowerUpData::Log`.
void SwapData::DebugBlastedTiles() const { LogDebug(" {}", fmt::join(blastedTiles, " ")); }

}  // namespace mv::BasicMatch3
