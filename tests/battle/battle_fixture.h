// The fixture for tests of the fight: a resting level against rats of the test's choice.
#pragma once

#include <algorithm>

#include "battle/health_manager.h"
#include "battle/rats/rat_prefab.h"
#include "hud/hud_controller.h"
#include "hud/hud_platform_bar.h"
#include "play/animation_locks.h"
#include "support/level_fixture.h"

namespace mv::BasicMatch3 {

class BattleTest : public LevelTest {
 protected:
  struct Foe {
    int health = 10;
    RatType type = RatType::Type1;
    int coolDown = 0;
    int startCoolDown = 0;
  };

  /// The board has a move, and a firework on tile 0.
  void Fight(const std::array<Foe, kRatCount>& foes) {
    LevelData level = BoardPicture({"RRbR", "....", "....", "1..."});
    for (int i = 0; i < kRatCount; ++i) {
      level.rats[i].health = foes[i].health;
      level.rats[i].ratType = foes[i].type;
      level.rats[i].coolDown = foes[i].coolDown;
      level.rats[i].startCoolDown = foes[i].startCoolDown;
    }
    Play(level);
  }

  void Fight() { Fight({{{10}, {10}, {10}, {10}}}); }

  /// Books a hit and lands it at once.
  void Strike(int zone, int damage, RatDamageType type = RatDamageType::SingleFirework) {
    Health().DamageZone(damage, zone, type);
    Hud().DamageRat(zone, damage, type);
  }

  HealthManager& Health() const { return Level().hm; }
  HudController& Hud() const { return *Level().hudController; }
  RatPrefab& Rat(int zone) const { return *Hud().platformBar->GetRatViewByZone(zone); }
  int Locks(std::string_view reason) const {
    return std::ranges::count(Level().locks.Entries(), reason, &AnimationLocks::Entry::reason);
  }
};

}  // namespace mv::BasicMatch3
