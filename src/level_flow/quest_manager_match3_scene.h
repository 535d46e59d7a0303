// Counts what a level does for the three daily quests. Nothing is stored until the level is won.
#pragma once

#include "board/detection/swap_data.h"
#include "engine/scene/component.h"
#include "foundation/level_type.h"
#include "foundation/records/quest.h"
#include "rewards/model/chest_rewards.h"

namespace mv::BasicMatch3 {

/// One category's quest in this level.
struct QuestTally {
  bool isActive = false;
  /// Empty unless it is active.
  SingleQuest quest;
  /// What the level has counted; after the commit, what was added to the stored progress.
  int progressCount = 0;
  /// The win completed the quest, and `chest` holds its reward.
  bool isDone = false;
  /// Shared, so that a tally can be copied while its chest screen still reads the draw.
  std::shared_ptr<ChestRewardM3Scene> chest = std::make_shared<ChestRewardM3Scene>();
  // For the transaction log: the quest, and the count before it was cut to the target.
  int idDataBalance = 0;
  int progressCountForDataBalance = 0;
};

class QuestManagerMatch3Scene : public Component {
 public:
  /// Fixes which quests count in this level. Set `catType` first.
  void Init();
  /// Commits the counts, and draws the chest of each quest that they complete. Once, on a win.
  void HandleDatas();

  void WinLevel(LevelType levelType);

  // For the hero and the clan quest, if the level is played with their cat.
  void CollectDropsHero(DropType dropType, int amount);
  void BlastPowerUpsHero(PowerUpType powerUpType, int amount);

  // For the solo quest.
  void DefeatRats(int amount, RatType ratType);
  void DestroyBirdCageSolo(int amount, bool isContainingBird, DropType dropType);
  void DestroyCheeseSolo(int amount) { CountSolo(QuestType::DestroyCheese, amount); }
  void SaveFirefliesSolo(int amount) { CountSolo(QuestType::SaveFireflies, amount); }
  void BlastChineseFirework(int amount) { CountSolo(QuestType::BlastChineseFirework, amount); }
  void WakeAMole(int amount) { CountSolo(QuestType::WhacAMole, amount); }
  void SaveButterfliesSolo(int amount) { CountSolo(QuestType::SaveButterflies, amount); }
  void SaveOwlsSolo(int amount) { CountSolo(QuestType::SaveOwls, amount); }
  void OpenSealedPackSolo(int amount) { CountSolo(QuestType::OpenSealedPacks, amount); }
  void CoconutSolo(int amount) { CountSolo(QuestType::Coconuts, amount); }
  void FillCannonSolo(int amount) { CountSolo(QuestType::FillCannon, amount); }
  void CollectOrangeSolo(int amount) { CountSolo(QuestType::CollectOrange, amount); }
  void ClearLeaves(int amount) { CountSolo(QuestType::ClearLeaves, amount); }
  void ClearResin(int amount) { CountSolo(QuestType::DestroyResin, amount); }
  void ClearIvy(int amount) { CountSolo(QuestType::DestroyIvy, amount); }
  void ClearDiscoFLower(int amount) { CountSolo(QuestType::DestroyDiscoFlower, amount); }
  void CollectDiscoFromFLower(int amount) { CountSolo(QuestType::CollectDiscoFromFlower, amount); }
  void SnowCollectSolo(int amount) { CountSolo(QuestType::DropsToSnow, amount); }
  void OrangutanRewardsSolo(int amount) { CountSolo(QuestType::OrangutanRewards, amount); }
  void OrangutanCollectSolo(int amount) { CountSolo(QuestType::DropstoOrangutan, amount); }

  static PowerUpType DropTypeToPowerUpType(DropType type) {
    return IsPowerUp(type) ? ToPowerUpType(type) : PowerUpType::DiscoBall;
  }

  CatType catType{};
  QuestTally solo, hero, clan;

 private:
  void CountSolo(QuestType type, int amount);
  /// With `None` the quest's element does not matter.
  void CountHero(QuestType type, QuestElements element, int amount);
};

}  // namespace mv::BasicMatch3
