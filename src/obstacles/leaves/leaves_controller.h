// Grows one leaf after each turn in which none was cleared: onto an empty tile if any leaf can,
// else over a colour drop, else over a power-up.
#pragma once

#include <optional>

#include "obstacles/obstacle_rules.h"

namespace mv::BasicMatch3 {

class LeafPrefab;

struct LeafSpreadData {
  Ref<LeafPrefab> leaf;
  int targetTileIndex = kNoTile;
  GravityDirection direction = GravityDirection::Down;
};

class LeavesController : public ObstacleRules {
 public:
  using ObstacleRules::ObstacleRules;

  void Initialize() { hasChanges = false; }
  void OnPlayerMoved();
  /// At the end of the turn.
  void ApplyChanges();

  bool HasLeafAround(int tileIndex) const;

  /// A spread is pending.
  bool hasChanges = false;
  bool canSpreadNextTurn = true;

 private:
  /// The neighbour on that side if leaves may stand there, whatever does now; else `kNoTile`.
  int GetSide(int tileIndex, GravityDirection direction) const;
  std::optional<LeafSpreadData> ChooseGrowth() const;
  void Grow(const LeafSpreadData& growth);
};

}  // namespace mv::BasicMatch3
