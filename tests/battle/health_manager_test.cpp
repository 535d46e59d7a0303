/*
 * Checks how damage is shared among the four rats and where flights land on them. The first group
 * asks the health manager for a zone, which books the damage in the same call, and compares the
 * order of zones and the health that is left. The second group takes landing points from a shared
 * manager and gives them back, so there the order of the calls decides the result.
 */
#include "battle/battle_fixture.h"
#include "battle/zone_position_manager.h"
#include "engine/scene/node.h"

namespace mv::BasicMatch3 {
namespace {

using enum RatDamageType;
using testing::ElementsAre;
using RatHealth = BattleTest;
using LandingPoints = BattleTest;

constexpr RatType kGuard = RatType::GuardedMouse2;

TEST_F(RatHealth, HitsGoRoundTheRatsThatCanTakeThem) {
  struct Case {
    const char* name;
    std::array<Foe, kRatCount> foes;
    int damage;
    RatDamageType type;
    std::vector<int> zones;
    std::vector<int> healthAfter;
  };
  // clang-format off
  const Case cases[] = {
      {"in turn", {{{10}, {10}, {10}, {10}}}, 1, TripleFirework, {1, 2, 3, 4, 1}, {8, 9, 9, 9}},
      {"past the weak and the dead", {{{5}, {3}, {18}, {10}}}, 5, Mole, {1, 3, 4, 3}, {0, 3, 8, 5}},
      {"too big for all", {{{2}, {4}, {4}, {3}}}, 5, Mole, {2, 3, 4, 1, kNoZone}, {0, 0, 0, 0}},
      {"armour swallows its turn", {{{9, kGuard}, {9}, {9}, {9}}}, 2, Firefly, {1, 2}, {9, 7, 9, 9}},
      {"but is not sought out", {{{1}, {9, kGuard}, {9}, {9}}}, 2, Firefly, {3}, {1, 9, 7, 9}},
      {"nor when it is healthiest", {{{1}, {4, kGuard}, {2}, {1}}}, 5, Mole, {3}, {1, 4, 0, 1}},
      {"all armoured", {{{3, kGuard}, {1, kGuard}, {4, kGuard}, {2, kGuard}}}, 5, Mole, {2}, {3, 1, 4, 2}},
      {"fireworks break it", {{{9, kGuard}, {1}, {1}, {1}}}, 2, SingleFirework, {1, 1, 1}, {7, 1, 1, 1}},
  };
  // clang-format on
  for (const Case& c : cases) {
    Fight(c.foes);
    std::vector<int> zones, health;
    // Each call changes the health and the turn, so the calls must be exactly as many as the zones
    // expected.
    while (zones.size() < c.zones.size()) {
      zones.push_back(Health().GetZoneByDamage(c.damage, c.type).zone);
    }
    for (int zone : {1, 2, 3, 4}) health.push_back(Health().GetZoneHealthData(zone)->health);
    EXPECT_EQ(zones, c.zones) << c.name;
    EXPECT_EQ(health, c.healthAfter) << c.name;
    EXPECT_EQ(Health().allRatsDead, c.zones.back() == kNoZone) << c.name;
  }
}

TEST_F(RatHealth, AHitOnAGivenZoneTakesNoTurnAndMissesTheDead) {
  Fight();
  // The ball takes all 10 health of rat 2, and it is still the turn of zone 1.
  const ZonePositionData ball = Health().GetZoneByDamage(10, 2, Cannon);
  EXPECT_EQ(ball.zone, 2);
  EXPECT_EQ(ball.position.x, 0);
  EXPECT_NEAR(ball.position.y, Hud().GetPositionByZone(2).y, 0.5f);
  EXPECT_EQ(Health().GetCurrentZoneIndex(), 1);

  const ZonePositionData miss = Health().GetZoneByDamage(1, 2, DoubleFireworkVertical);
  EXPECT_EQ(miss.zone, kNoZone);
  // A miss flies to a point 12 across and 7 up or down from the centre, with either sign allowed.
  EXPECT_EQ(glm::abs(miss.position), Vec2(12, 7));
}

TEST_F(LandingPoints, FlightsSpreadOverARatAndGiveTheirPointsBack) {
  Fight();
  auto& points = ZonePositionManager::Instance();
  std::vector<Vec2> taken;
  for (int i = 0; i < 5; ++i) {
    const Vec2 point = points.GetRatHitPosition(3);
    EXPECT_EQ(std::ranges::count(taken, point), 0) << i;
    taken.push_back(point);
  }
  EXPECT_EQ(taken[0], Hud().GetPositionByZone(3));
  EXPECT_NEAR(taken[0].x, 1.24f, 0.01f) << "over columns 4 and 5";

  // Two points are returned, the second without naming its zone. They are handed out again in the
  // order of their return.
  points.DecreaseHitCountForPosition(3, taken[3]);
  points.DecreaseHitCountForPosition(kNoZone, taken[0]);
  EXPECT_EQ(points.GetRatHitPosition(3), taken[3]);
  EXPECT_EQ(points.GetRatHitPosition(3), taken[0]);

  const float low = points.GetRatHitVerticalPosition(3);
  EXPECT_NE(points.GetRatHitVerticalPosition(3), low);
  points.DecreaseHitCountForPosition(3, low);
  points.DecreaseHitCountForPosition(kNoZone, low);
  EXPECT_EQ(points.GetRatHitVerticalPosition(3), low);
}

TEST_F(LandingPoints, ARatOfNoGroupIsAlwaysHitInTheMiddle) {
  Fight();
  // Changed once the level is running, so that only the choice of the landing point meets the
  // unknown type.
  Rules().hudData.rats[0].ratType = RatType{99};
  auto& points = ZonePositionManager::Instance();
  const Vec2 middle = points.GetRatHitPosition(1);
  EXPECT_THAT(errors.Take(), ElementsAre("Missing rat settings check rat types"));
  EXPECT_EQ(points.GetRatHitPosition(1), middle);
  EXPECT_EQ(points.GetRatHitVerticalPosition(1), middle.y);
}

}  // namespace
}  // namespace mv::BasicMatch3
