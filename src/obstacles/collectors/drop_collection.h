// The orangutans, cannons and snow of a level: what they take from a blast, and what they do once
// they are full. Drops are offered to them in that order. A level that lacks one answers that
// nothing waits.
#pragma once

#include <span>

#include "play/level_part.h"

namespace mv::BasicMatch3 {

class DropView;

// TODO(obstacles): nothing collects drops.
class DropCollection : public LevelPart {
 public:
  using LevelPart::LevelPart;

  /// Once the board's views stand.
  void Initialize() {}

  /// Takes the drops it wants off the board, and leaves `kNoTile` in their slots.
  void CheckBlastedTiles(std::span<int> /*blastedTiles*/, float /*animDelay*/, bool /*forMatch*/) {}
  /// Counts the drops it wants, which stay in the merge. Hand it a copy: it empties their slots.
  void CheckMergedTiles(std::span<int> /*mergedTiles*/, int /*pivotTile*/) {}
  /// True if the drop was taken; its view is then back in the pool. With `clearData` its tile is
  /// emptied too.
  bool CheckOrangutanForDiscoDrop(DropView* /*drop*/, bool /*clearData*/) { return false; }

  bool CanBeCollectableByOrangutan(const DropView* /*drop*/, bool /*checkResin*/) const {
    return false;
  }
  bool CanBeCollectableByCannon(const DropView* /*drop*/, bool /*checkResin*/) const {
    return false;
  }
  bool CanBeCollectableBySnow(const DropView* /*drop*/, bool /*checkResin*/) const { return false; }

  bool IsOrangutanWaitingForAttack() const { return false; }
  void ThrowOrangutanPowerUps() {}
  void HideOrangutanTexts() {}
  /// Shows the counters of those in the present zone.
  void TryToShowOrangutanTexts() {}

  bool IsCannonWaitingForAttack() const { return false; }
  void FireCannons() {}
  void UpdateCannonTargetZones() {}

  /// A patch is full and not yet removed.
  bool IsSnowWaitingForRemove() const { return false; }
  /// The same, or one is still melting.
  bool IsSnowWaitingForRemoveEndGame() const { return false; }
  void TryToRemoveSnow() {}
};

}  // namespace mv::BasicMatch3
