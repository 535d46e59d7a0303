#include "rewards/model/chest_rewards.h"

namespace mv {

// TODO(rewards): the table, the draw and the grant.
std::shared_ptr<ChestRewardData> LoadChestRewardTable() { return nullptr; }

ChestCardsData ChestDrawer::GetCardsData(int index) const {
  if (_data && index >= 1 && index <= static_cast<int>(_data->chestCardsDatas.size())) {
    return _data->chestCardsDatas[index - 1];
  }
  ChestCardsData fallback;
  fallback.card = CardType::CatEuropeanShortHair;
  fallback.cardRewardType = CardRewardType::Hero;
  fallback.isHero = 1;
  fallback.level1Cap = 10;
  return fallback;
}

void ChestRewards::Load() { _data = LoadChestRewardTable(); }
void ChestRewards::GetChest1Rewards() {}
void ChestRewards::GetChest2Rewards() {}
bool ChestRewards::GetChest3Rewards() { return false; }
void ChestRewards::ButtonClicked() {}
void ChestRewards::GiveRewards() {}

void ChestRewardM3Scene::Init() {
  _data = LoadChestRewardTable();
  chestList.clear();
  noDupes.clear();
}
void ChestRewardM3Scene::GetChest1Rewards(bool) { _rewardChestType = RewardChestType::QuestChest; }
void ChestRewardM3Scene::GetChest2Rewards(bool) { _rewardChestType = RewardChestType::QuestChest; }
void ChestRewardM3Scene::GetChest3Rewards(bool) { _rewardChestType = RewardChestType::QuestChest; }
void ChestRewardM3Scene::GetChest1RewardsForDG() { _rewardChestType = RewardChestType::DGChest; }
void ChestRewardM3Scene::GetChest2RewardsForDG() { _rewardChestType = RewardChestType::DGChest; }
void ChestRewardM3Scene::GetChest3RewardsForDG() { _rewardChestType = RewardChestType::DGChest; }
void ChestRewardM3Scene::GiveRandomChapter(int) {
  _rewardChestType = RewardChestType::ChapterChest;
}
void ChestRewardM3Scene::MoreRewardsDG(ChestType) {}
void ChestRewardM3Scene::SortCards() {}
void ChestRewardM3Scene::GiveRewards() {}

}  // namespace mv
