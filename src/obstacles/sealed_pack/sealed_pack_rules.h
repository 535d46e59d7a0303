// Opens a sealed pack when the last grass on its tiles is gone. It blasts those tiles, and pays
// out.
#pragma once

#include "obstacles/obstacle_rules.h"
#include "obstacles/sealed_pack/sealed_fireworks.h"

namespace mv::BasicMatch3 {

class SealedPackPrefab;
enum class SealedPackType;

class SealedPackRules : public ObstacleRules {
 public:
  using ObstacleRules::ObstacleRules;

  void CheckSealedPacks(int tileIndex);

 private:
  void Open(SealedPackPrefab& pack);
  void PayOut(SealedPackType type, Vec2 from, int itemCount);
  void Blast(int tile);
  void BlastColorDrop(DropView& drop);

  SealedFireworks fireworks_{gsc};
};

}  // namespace mv::BasicMatch3
