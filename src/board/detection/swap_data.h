// What the detector finds: the matches, merges, power-up and combo of a swap or of a board at rest.
// These are plain values of board tile indexes, in which -1 is no tile.
#pragma once

#include <array>

#include "board/detection/tile_slots.h"
#include "board/records/board_types.h"

namespace mv::BasicMatch3 {

class GameViewModel;

enum class MergeType {
  None,
  SingleFirework,
  DoubleFireworkHorizontal,
  DoubleFireworkVertical,
  TripleFirework,
  DiscoBall,
};

enum class PowerUpType {
  None,
  SingleFirework,
  DoubleFireworkHorizontal,
  DoubleFireworkVertical,
  TripleFirework,
  DiscoBall,
};

/// `None` gives `DropType::None`.
DropType ToDropType(MergeType type);
DropType ToDropType(PowerUpType type);
/// `None` for a drop that is no power-up.
PowerUpType ToPowerUpType(DropType type);

enum class ComboType {
  None,
  SingleFirework_SingleFirework,
  SingleFirework_DoubleHorizontalFirework,
  SingleFirework_DoubleVerticalFirework,
  SingleFirework_TripleFirework,
  SingleFirework_DiscoBall,
  DoubleFireworkHorizontal_DoubleFireworkHorizontal,
  DoubleFireworkHorizontal_DoubleFireworkVertical,
  DoubleFireworkHorizontal_TripleFirework,
  DoubleFireworkHorizontal_DiscoBall,
  DoubleFireworkVertical_DoubleFireworkVertical,
  DoubleFireworkVertical_TripleFirework,
  DoubleFireworkVertical_DiscoBall,
  TripleFirework_TripleFirework,
  TripleFirework_DiscoBall,
  DiscoBall_DiscoBall,
};

/// Drops that merge into one power-up.
struct MergedData {
  /// Where the power-up appears.
  int parentTile = -1;
  /// The other drops.
  TileSlots<15> mergedTiles;
  MergeType typeOfMerge = MergeType::None;

  void Reset() { *this = {}; }
  /// As its parent or as one of the others.
  bool Contains(int tile) const;
  /// Makes the parent change places with `index0`, or else with `index1`, unless it is one of them.
  /// A merge that holds neither is left with all its tiles in `mergedTiles` and no parent.
  void ChangePivot(int index0, int index1);
  void DebugLog() const;
};

/// The result of one search of the board: a merge, a plain match, or neither.
struct MatchMergeData {
  MergedData merge;
  MatchTiles blastedTiles;

  void Reset() { *this = {}; }
  /// Given a board, these two first throw away a find that snow covers any part of.
  bool ContainsBlastedTiles(const GameViewModel* gvm = nullptr);
  bool ContainsMerges(const GameViewModel* gvm = nullptr);
};

/// One power-up going off.
struct BlastedPowerUpData {
  int parentTile = -1;
  AreaTiles blastedTiles;
  PowerUpType typeOfPowerUp = PowerUpType::None;

  void Reset() { *this = {}; }
  void Log() const;
};

/// Two power-ups going off together.
struct ComboData {
  AreaTiles blastedTiles;
  ComboType typeOfCombo = ComboType::None;

  void Reset() { *this = {}; }
  bool IsComboDiscoDisco() const { return typeOfCombo == ComboType::DiscoBall_DiscoBall; }
  bool IsComboFireworkDisco() const;
  bool IsComboFireworkFirework() const;
};

/// Everything that one swap sets off.
struct SwapData {
  /// The tile the player dragged from.
  int touchedTile = -1;
  /// -1 for a power-up that goes off by itself.
  int otherTile = -1;
  MatchTiles blastedTiles;
  std::array<MergedData, 2> merges;
  BlastedPowerUpData blastedPowerUp;
  ComboData combo;
  /// The swap only moves one drop into an empty tile.
  bool canMoveSingleDrop = false;

  void Reset() { *this = {}; }
  void ClearBlastedTiles() { blastedTiles.Clear(); }
  bool ContainsBlastedTiles() const { return blastedTiles.HasAny(); }
  bool ContainsMerges() const {
    return merges[0].typeOfMerge != MergeType::None || merges[1].typeOfMerge != MergeType::None;
  }
  bool ContainsBlastedPowerUp() const { return blastedPowerUp.typeOfPowerUp != PowerUpType::None; }
  bool ContainsCombo() const { return combo.typeOfCombo != ComboType::None; }
  /// A swap that sets nothing off slides back, and is no move.
  bool SetsAnythingOff() const {
    return canMoveSingleDrop || ContainsCombo() || ContainsMerges() || ContainsBlastedTiles() ||
           ContainsBlastedPowerUp();
  }
  void DebugBlastedTiles() const;
};

}  // namespace mv::BasicMatch3
