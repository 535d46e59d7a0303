// Spreads the flights that head for one rat over several points, so that they do not all land on
// the same spot. `BuildHud` places it in the level's scene.
#pragma once

#include <vector>

#include "board/match3_manager.h"

namespace mv::BasicMatch3 {

class HudController;

class ZonePositionManager : public Match3Manager<ZonePositionManager> {
 public:
  /// Takes the rat's middle if that is free, and else its least busy point. In the world.
  Vec2 GetRatHitPosition(int zone);
  /// Takes the least busy height for a flight that rises straight up.
  float GetRatHitVerticalPosition(int zone);

  /// These two give a point back. One that the zone does not have is ignored.
  void DecreaseHitCountForPosition(int zone, Vec2 position);
  void DecreaseHitCountForPosition(int zone, float yPosition);

  /// Lays the points out where the rats stand now. The first request does so by itself.
  void Initialize();
  void Clear() { zonePositions_.clear(); }

  Ref<HudController> hud;

 private:
  struct PositionHit {
    Vec2 position{0, 0};
    /// The flights on their way to it.
    int hitCount = 0;
  };
  struct ZonePosition {
    PositionHit main;
    std::vector<PositionHit> corners;
    std::vector<PositionHit> verticals;
  };

  ZonePosition& PointsOf(int zone);
  bool HasPoints(int zone) const { return zone >= 1 && zone <= std::ssize(zonePositions_); }

  std::vector<ZonePosition> zonePositions_;
};

}  // namespace mv::BasicMatch3
