// How the collectors of one kind take drops from the board, and fly them home. A drop is booked the
// moment it is taken; a copy of it then makes the flight.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "obstacles/collectors/collector.h"
#include "play/level_part.h"

namespace mv::BasicMatch3 {

/// What sets one kind's collecting apart.
struct CollectorKind {
  /// It takes nothing while its anchor is under snow.
  bool isStoppedBySnow;
  /// A drop fades into it. Otherwise the drop settles on the icon.
  bool swallowsDrops;
  /// Holds back the popups while a single drop flies; null for none.
  const char* flightLock;
};

class CollectorController : public LevelPart {
 public:
  CollectorController(GameSceneController& controller, CollectorKind kind)
      : LevelPart(controller), kind_(kind) {}

  /// The one that would take such a drop now: the first of the level that still wants it.
  Collector* GetRelatedByDropType(DropType dropType) const;
  bool CanBeCollectable(const DropView* drop, bool checkResin) const;

  // These two stop at a drop that is not at rest. What they took up to there still flies.
  void CheckBlastedTiles(std::span<int> blastedTiles, float animDelay);
  void CheckMergedTiles(std::span<int> mergedTiles, int pivotTile);
  bool CheckDiscoDropCombo(DropView& drop, bool clearData);

  /// Up and over to `targetPos`, which is the point aimed at, a little beside the icon.
  static std::array<Vec2, 2> GenerateMovePath(Vec2 dropPos, Vec2 targetPos);

 protected:
  virtual void CountForQuests() {}

  /// In the level's order.
  std::vector<Ref<Collector>> collectors_;

 private:
  struct Launch {
    bool fromMerge = false;
    /// It crouches and jumps off its tile first.
    bool hops = false;
    float delay = 0;
    const char* lock = nullptr;
  };
  struct Flight {
    std::array<Vec2, 2> waypoints;
    float start;
    float seconds;
    Vec2 targetScale;
  };

  /// Empties the slots of the drops that a collector wants, and hands each to `take`.
  void Scan(std::span<int> tiles, const std::function<void(Collector&, DropView&, int)>& take);
  DropView& Take(Collector& collector, DropType color, int copyTile);

  void FlyQueues(const Launch& launch);
  void FlyQueue(Collector& collector, const Launch& launch);
  void Hop(Node& drop, float delay) const;
  void FollowPath(DropView& drop, const Flight& flight, bool fromMerge) const;
  // These two give the tween that ends with the arrival.
  TweenHandle FlyFromBlast(DropView& drop, const Flight& flight, bool fades) const;
  TweenHandle FlyFromMerge(DropView& drop, const Flight& flight) const;
  /// `from` and `share` are multiples of the time on the path.
  TweenHandle Resize(DropView& drop, const Flight& flight, Vec2 scale, float from,
                     float share) const;
  void FadeNearEnd(DropView& drop, const Flight& flight) const;

  const CollectorKind kind_;
};

}  // namespace mv::BasicMatch3
