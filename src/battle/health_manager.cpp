/*
 * Keeps the booked health and armour of the rats and decides which of them a hit goes to.
 * `Initialize` copies the rats from the HUD's data; the hits then change these copies at once. A
 * hit without a zone goes through `ChooseZone`, which starts at `zoneIndex_`, and a hit with one
 * goes straight to `Hit`. Once the last rat is dead, both kinds get a point off the screen in
 * place of a zone.
 */
#include "battle/health_manager.h"

#include <algorithm>

#include "battle/zone_position_manager.h"
#include "board/rules/game_manager.h"
#include "engine/core/random.h"

namespace mv::BasicMatch3 {
namespace {

using ZoneHealthData = HealthManager::ZoneHealthData;

constexpr Vec2 kOffScreen{12, 7};

// Zones count from 1, so the last one, `kRatCount`, leads back to 1 and not to 0.
int NextZone(int zone) { return zone % kRatCount + 1; }

bool CanBeHurt(const ZoneHealthData& rat, RatDamageType type) {
  return rat.armor < 1 || CanHitGuardedMouse(type);
}

// Sends the flight out past the left or right edge, by a draw from the rules' own random numbers.
ZonePositionData MissingRat() {
  const bool isLeft = RulesRandom().Range(0, 2) == 1;
  return {kNoZone, {isLeft ? -kOffScreen.x : kOffScreen.x, kOffScreen.y}};
}

}  // namespace

void HealthManager::Initialize() {
  tempHealths_.clear();
  for (const RatData& rat : Rules().hudData.rats) {
    tempHealths_.push_back({.zone = rat.zone, .health = rat.health, .armor = rat.armor});
  }
  std::ranges::stable_sort(tempHealths_, {}, &ZoneHealthData::zone);
  allRatsDead = false;
}

ZonePositionData HealthManager::GetZoneByDamage(int damage, RatDamageType type) {
  if (allRatsDead) return MissingRat();
  ZoneHealthData& rat = ChooseZone(damage, type);
  // The turn passes to the zone after the rat that was hit, which need not be the one whose turn
  // it was.
  zoneIndex_ = NextZone(rat.zone);
  Hit(rat, damage, type);
  return {rat.zone, ZonePositionManager::Instance().GetRatHitPosition(rat.zone)};
}

ZonePositionData HealthManager::GetZoneByDamage(int damage, int zone, RatDamageType type) {
  if (allRatsDead || !IsZoneAlive(zone)) return MissingRat();
  DamageZone(damage, zone, type);
  auto& points = ZonePositionManager::Instance();
  // A cannon ball takes just the height from the zone; its x is 0.
  if (type == RatDamageType::Cannon) return {zone, {0, points.GetRatHitVerticalPosition(zone)}};
  return {zone, points.GetRatHitPosition(zone)};
}

void HealthManager::DamageZone(int damage, int zone, RatDamageType type) {
  if (ZoneHealthData* rat = GetZHDByZone(zone)) Hit(*rat, damage, type);
}

void HealthManager::ResetArmor(int zone) {
  const auto& rats = Rules().hudData.rats;
  const auto shown = std::ranges::find(rats, zone, &RatData::zone);
  for (ZoneHealthData& rat : tempHealths_) {
    if (rat.zone == zone) rat.armor = shown->armor;
  }
}

void HealthManager::GiveBack(int damage, int zone) {
  const auto rat = std::ranges::find(tempHealths_, zone, &ZoneHealthData::zone);
  // `isDead` is left as it is, so a dead rat stays dead even with health above 0.
  if (rat != tempHealths_.end()) rat->health += damage;
}

const ZoneHealthData* HealthManager::GetZoneHealthData(int zone) const {
  const auto rat = std::ranges::find(tempHealths_, zone, &ZoneHealthData::zone);
  return rat != tempHealths_.end() ? &*rat : nullptr;
}

bool HealthManager::IsZoneAlive(int zone) const {
  const ZoneHealthData* rat = GetZoneHealthData(zone);
  return rat && !rat->isDead;
}

int HealthManager::IncreaseZoneIndex() { return zoneIndex_ = NextZone(zoneIndex_); }

ZoneHealthData* HealthManager::GetZHDByZone(int zone) {
  for (ZoneHealthData& rat : tempHealths_) {
    if (rat.zone == zone && !rat.isDead) return &rat;
  }
  return nullptr;
}

// Looks for a rat that can take the whole damage, so that none is wasted. With damage 3 and the
// turn on a rat with health 2, a bare rat with health 5 in the next zone is hit instead. If nobody
// has enough, the healthiest are tried.
ZoneHealthData& HealthManager::ChooseZone(int damage, RatDamageType type) {
  // Bounded, so that it ends even if no rat lives.
  for (int i = 0; i < kRatCount && !IsZoneAlive(zoneIndex_); ++i) IncreaseZoneIndex();

  for (int i = 0, zone = zoneIndex_; i < kRatCount; ++i, zone = NextZone(zone)) {
    ZoneHealthData* rat = GetZHDByZone(zone);
    // The rat whose turn it is takes the hit even if its armour swallows it: that is what armour
    // is for.
    if (rat && rat->health >= damage && (i == 0 || CanBeHurt(*rat, type))) return *rat;
  }
  return ChooseHealthiest(type);
}

ZoneHealthData& HealthManager::ChooseHealthiest(RatDamageType type) {
  // Most health first, and the thinner armour first among equals. This reorders the list itself,
  // which is why rats are looked up by zone and not by position.
  std::ranges::stable_sort(tempHealths_, {}, [](const ZoneHealthData& rat) {
    return std::pair(-rat.health, rat.armor);
  });
  ZoneHealthData* chosen = &tempHealths_.at(0);
  for (ZoneHealthData& rat : tempHealths_) {
    if (rat.isDead) continue;
    chosen = &rat;
    if (CanBeHurt(rat, type)) break;
  }
  return *chosen;
}

// Armour takes a hit whole: with armour 2, a hit of 10 that can reach a guarded rat leaves armour
// 1 and the health untouched.
void HealthManager::Hit(ZoneHealthData& rat, int damage, RatDamageType type) {
  if (rat.armor == 0) {
    rat.health = std::max(rat.health - damage, 0);
  } else if (CanHitGuardedMouse(type)) {
    --rat.armor;
  }
  rat.isDead = rat.health < 1;
  allRatsDead = allRatsDead || std::ranges::all_of(tempHealths_, &ZoneHealthData::isDead);
}

}  // namespace mv::BasicMatch3
