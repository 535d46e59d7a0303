// What can hurt a rat, and the small records that carry a hit from the board to it.
#pragma once

#include "engine/core/math.h"

namespace mv::BasicMatch3 {

enum class RatDamageType {
  None = 0,
  SingleFirework = 1,
  DoubleFireworkHorizontal = 2,
  DoubleFireworkVertical = 3,
  TripleFirework = 4,
  DiscoBall = 5,
  Firefly = 6,
  OwlEgg = 7,
  BirdCage = 8,
  CoconutTree = 9,
  Butterfly = 10,
  Cannon = 11,
  OrangeBasket = 12,
  SealedPack = 13,
  ChineseFirework = 14,
  Mole = 15,
  EuropeanShortHair = 16,
  ExoticShorthair = 17,
};

/// Whether it breaks a guarded rat's armour. The armour swallows all other hits.
constexpr bool CanHitGuardedMouse(RatDamageType type) {
  using enum RatDamageType;
  return type == SingleFirework || type == DoubleFireworkVertical || type == TripleFirework ||
         type == DiscoBall || type == EuropeanShortHair || type == ExoticShorthair;
}

/// The zone of a flight that found no living rat, and so leaves the screen.
inline constexpr int kNoZone = 0;

/// Where a booked hit is to land.
struct ZonePositionData {
  int zone = kNoZone;
  /// In the world.
  Vec2 position{0, 0};
};

/// What a flight reports as it lands.
struct ZoneDamageData {
  int zone = kNoZone;
  int damageAmount = 0;
};

}  // namespace mv::BasicMatch3
