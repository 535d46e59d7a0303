// Counts what a level does for the daily quests.
#pragma once

#include "board/detection/swap_data.h"
#include "engine/scene/component.h"

namespace mv {
enum class CatType;
enum class LevelType;
}  // namespace mv

namespace mv::BasicMatch3 {

// TODO(level_flow): nothing is counted.
class QuestManagerMatch3Scene : public Component {
 public:
  /// Set `catType` first.
  void Init() {}
  void OrangutanCollectSolo(int /*amount*/) {}
  void OrangutanRewardsSolo(int /*amount*/) {}
  void FillCannonSolo(int /*amount*/) {}
  void SnowCollectSolo(int /*amount*/) {}
  void WinLevel(LevelType) {}
  void SaveButterfliesSolo(int /*amount*/) {}
  void SaveFirefliesSolo(int /*amount*/) {}
  void OpenSealedPackSolo(int /*amount*/) {}
  void CollectDropsHero(DropType, int /*amount*/) {}
  void BlastPowerUpsHero(PowerUpType, int /*amount*/) {}
  void ClearIvy(int /*amount*/) {}
  void ClearResin(int /*amount*/) {}
  void ClearLeaves(int /*amount*/) {}
  void DestroyCheeseSolo(int /*amount*/) {}
  void ClearDiscoFLower(int /*amount*/) {}
  void CollectDiscoFromFLower(int /*amount*/) {}
  void CoconutSolo(int /*amount*/) {}
  void CollectOrangeSolo(int /*amount*/) {}
  void WakeAMole(int /*amount*/) {}
  void BlastChineseFirework(int /*amount*/) {}
  void DestroyBirdCageSolo(int /*amount*/, bool /*containsBird*/, DropType) {}
  void DefeatRats(int /*amount*/, RatType) {}
  void SaveOwlsSolo(int /*amount*/) {}
  static PowerUpType DropTypeToPowerUpType(DropType type) {
    return IsPowerUp(type) ? ToPowerUpType(type) : PowerUpType::DiscoBall;
  }

  CatType catType{};
};

}  // namespace mv::BasicMatch3
