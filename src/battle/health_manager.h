// The rats' health as the rules see it. A hit is booked here the moment it is dealt, and the rat
// shows it only when its flight lands, so this is always ahead of the picture.
#pragma once

#include <vector>

#include "battle/rat_damage.h"
#include "play/level_part.h"

namespace mv::BasicMatch3 {

class HealthManager : public LevelPart {
 public:
  struct ZoneHealthData {
    int zone = 0;
    int health = 0;
    int armor = 0;
    bool isDead = false;
  };

  using LevelPart::LevelPart;

  /// After the HUD has made its rats, which is when the guarded ones put their armour on.
  void Initialize();

  /// Books the hit on the rat whose turn it is, or on one that makes better use of it. The flight
  /// gives the point back to the `ZonePositionManager` as it lands.
  ZonePositionData GetZoneByDamage(int damage, RatDamageType type);
  /// The same for a given zone. A cannon ball gets one of the zone's vertical points.
  ZonePositionData GetZoneByDamage(int damage, int zone, RatDamageType type);
  /// For a hit that has no flight.
  void DamageZone(int damage, int zone, RatDamageType type);
  /// Takes over the armour that the zone's rat has just put on.
  void ResetArmor(int zone);
  /// Revives nobody.
  void GiveBack(int damage, int zone);

  /// Alive or dead; null if there is no such zone.
  const ZoneHealthData* GetZoneHealthData(int zone) const;
  bool IsZoneAlive(int zone) const;

  /// The zone whose turn it is.
  int GetCurrentZoneIndex() const { return zoneIndex_; }
  int IncreaseZoneIndex();

  bool allRatsDead = false;

 private:
  /// Null unless its rat lives.
  ZoneHealthData* GetZHDByZone(int zone);
  ZoneHealthData& ChooseZone(int damage, RatDamageType type);
  ZoneHealthData& ChooseHealthiest(RatDamageType type);
  void Hit(ZoneHealthData& rat, int damage, RatDamageType type);

  std::vector<ZoneHealthData> tempHealths_;
  int zoneIndex_ = 1;
};

}  // namespace mv::BasicMatch3
