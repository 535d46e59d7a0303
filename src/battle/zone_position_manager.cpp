#include "battle/zone_position_manager.h"

#include <algorithm>
#include <span>

#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "hud/hud_controller.h"
#include "hud/hud_platform_bar.h"

namespace mv::BasicMatch3 {
namespace {

using enum RatType;

/// Offsets from a rat's middle, in world units.
struct ZonePositionSettings {
  std::span<const RatType> ratTypesToUse;
  std::array<Vec2, 4> cornerPositions;
  std::array<float, 2> verticalPositions;
};

constexpr RatType kBareRats[] = {Type1, Type2, Type3, Type4, Type5};
constexpr RatType kLadenRats[] = {CheeseYellow, CheeseRed, Water,        Leaf,          Resin,
                                  Ivy1,         Ivy2,      GuardedMouse, GuardedMouse2, Stone};
constexpr ZonePositionSettings kGroups[] = {
    {kBareRats,
     {{{-0.35f, 0.5f}, {0.35f, -0.45f}, {0.35f, 0.5f}, {-0.35f, -0.45f}}},
     {-0.2f, 0.3f}},
    {kLadenRats, {{{-0.45f, 0.5f}, {0.45f, -0.4f}, {0.45f, 0.5f}, {-0.45f, -0.4f}}}, {-0.2f, 0.3f}},
};

constexpr float kSamePlaceSquared = 1e-10f;

const ZonePositionSettings* GroupOf(const RatData* rat) {
  for (const ZonePositionSettings& group : kGroups) {
    if (rat && std::ranges::count(group.ratTypesToUse, rat->ratType) > 0) return &group;
  }
  return nullptr;
}

/// The list keeps the order that this leaves it in. `fallback` stands in for an empty one.
template <class Point>
Point& LeastBusy(std::vector<Point>& points, Point& fallback) {
  std::ranges::stable_sort(points, {}, &Point::hitCount);
  return points.empty() ? fallback : points.front();
}

template <class Point>
void GiveBack(Point& point) {
  point.hitCount = std::max(point.hitCount - 1, 0);
}

}  // namespace

void ZonePositionManager::Initialize() {
  Clear();
  // The camera may have moved in this very tick.
  RefitCanvases();
  for (int zone = 1; zone <= kRatCount; ++zone) {
    ZonePosition& points = zonePositions_.emplace_back();
    const Vec2 middle = points.main.position = hud->GetPositionByZone(zone);
    const ZonePositionSettings* group = GroupOf(hud->platformBar->GetRatByZone(zone));
    if (!group) {
      LogError("Missing rat settings check rat types");
      continue;
    }
    for (Vec2 offset : group->cornerPositions) points.corners.push_back({middle + offset});
    for (float rise : group->verticalPositions) points.verticals.push_back({{0, middle.y + rise}});
  }
}

ZonePositionManager::ZonePosition& ZonePositionManager::PointsOf(int zone) {
  if (zonePositions_.empty()) Initialize();
  return zonePositions_.at(zone - 1);
}

Vec2 ZonePositionManager::GetRatHitPosition(int zone) {
  ZonePosition& points = PointsOf(zone);
  PositionHit* taken = &points.main;
  if (points.main.hitCount > 0) {
    PositionHit& corner = LeastBusy(points.corners, points.main);
    if (corner.hitCount < points.main.hitCount) taken = &corner;
  }
  ++taken->hitCount;
  return taken->position;
}

float ZonePositionManager::GetRatHitVerticalPosition(int zone) {
  ZonePosition& points = PointsOf(zone);
  PositionHit& taken = LeastBusy(points.verticals, points.main);
  ++taken.hitCount;
  return taken.position.y;
}

void ZonePositionManager::DecreaseHitCountForPosition(int zone, Vec2 position) {
  if (!HasPoints(zone)) return;
  ZonePosition& points = PointsOf(zone);
  const auto isThere = [&](const PositionHit& point) {
    const Vec2 gap = point.position - position;
    return glm::dot(gap, gap) < kSamePlaceSquared;
  };
  if (isThere(points.main)) return GiveBack(points.main);
  const auto corner = std::ranges::find_if(points.corners, isThere);
  if (corner != points.corners.end()) GiveBack(*corner);
}

void ZonePositionManager::DecreaseHitCountForPosition(int zone, float yPosition) {
  if (!HasPoints(zone)) return;
  for (PositionHit& point : PointsOf(zone).verticals) {
    if (point.position.y == yPosition) return GiveBack(point);
  }
}

}  // namespace mv::BasicMatch3
