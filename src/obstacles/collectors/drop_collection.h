// The orangutans, cannons and snow of a level: what they take from a blast, and what they do once
// they are full. Drops are offered to them in that order. A level that lacks one answers that
// nothing waits.
#pragma once

#include <array>
#include <memory>
#include <span>

#include "play/level_part.h"

namespace mv::BasicMatch3 {

class CannonController;
class CollectorController;
class DropView;
class OrangutanController;
class SnowController;

class DropCollection : public LevelPart {
 public:
  explicit DropCollection(GameSceneController& controller);
  ~DropCollection() override;

  /// Once the board's views stand.
  void Initialize();
  /// Once the level is won: from then on none of them takes, throws, fires or melts anything, and
  /// the show's fireworks have the board to themselves.
  void StopCollecting();

  /// Takes the drops it wants off the board, and leaves `kNoTile` in their slots.
  void CheckBlastedTiles(std::span<int> blastedTiles, float animDelay, bool forMatch);
  /// Counts the drops it wants, which stay in the merge. Hand it a copy: it empties their slots.
  void CheckMergedTiles(std::span<int> mergedTiles, int pivotTile);
  /// True if the drop was taken; its view is then back in the pool. With `clearData` its tile is
  /// emptied too, unless another drop stands there by now.
  bool CheckOrangutanForDiscoDrop(DropView* drop, bool clearData);

  bool CanBeCollectableByOrangutan(const DropView* drop, bool checkResin) const;
  bool CanBeCollectableByCannon(const DropView* drop, bool checkResin) const;
  bool CanBeCollectableBySnow(const DropView* drop, bool checkResin) const;

  bool IsOrangutanWaitingForAttack() const;
  void ThrowOrangutanPowerUps();
  void HideOrangutanTexts();
  /// Shows the counters of those in the present zone.
  void TryToShowOrangutanTexts();

  bool IsCannonWaitingForAttack() const;
  void FireCannons();
  void UpdateCannonTargetZones();
  /// Plugs the cannons that aim at this rat.
  void TryToDisableCannonByZone(int zone);

  /// An area is full and has not begun to melt.
  bool IsSnowWaitingForRemove() const;
  /// The same, or one has only just taken a drop.
  bool IsSnowWaitingForRemoveEndGame() const;
  void TryToRemoveSnow();

 private:
  std::array<CollectorController*, 3> InOrderOfClaim() const;

  const std::unique_ptr<OrangutanController> orangutans_;
  const std::unique_ptr<CannonController> cannons_;
  const std::unique_ptr<SnowController> snow_;
  bool collecting_ = true;
};

}  // namespace mv::BasicMatch3
