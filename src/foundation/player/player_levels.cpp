// PlayerDataManager: the place in the campaign, the replay levels after it, and the stars.

#include "engine/core/random.h"
#include "foundation/general_helper.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/records/campaign_tables.h"
#include "foundation/stored_record.h"

namespace mv {
namespace {

/// This many levels at either end of the campaign are not replayed.
constexpr int kReplayMargin = 50;
// A replayed level can be drawn again once ten later picks have pushed it out of the list.
constexpr std::size_t kRememberedReplays = 10;

int MaxLevel() { return GeneralHelper::Instance().maxLevel; }

}  // namespace

int PlayerDataManager::GetPlayerLevel(bool checkRandom) {
  // Without `checkRandom` the caller gets the raw level, which may lie past the last one of the
  // campaign.
  return checkRandom && data_.playerLevel > MaxLevel() ? GetPlayerRandomLevel() : data_.playerLevel;
}

int PlayerDataManager::GetPlayerRandomLevel() {
  isRandomLevelActive = true;
  // Picks from the candidates start at 51, so a stored value below 50 means that none has been
  // made yet.
  if (data_.playerRandomLevel < kReplayMargin) SetPlayerRandomLevel();
  return data_.playerRandomLevel;
}

int PlayerDataManager::GetPlayerLevelForBrontelEvents() {
  // The minus sign marks a replay: with 1000 levels, a player at 1001 who is replaying level 312
  // is reported as -312.
  return data_.playerLevel > MaxLevel() ? -GetPlayerRandomLevel() : data_.playerLevel;
}

void PlayerDataManager::SetPlayerLevel(int level, bool checkRandom) {
  // The stored level stops one past the campaign. With 1000 levels, winning the last one stores
  // 1001; a later call with 1002 leaves 1001 in place and draws a new replay level instead.
  if (checkRandom && level > MaxLevel() + 1) return SetPlayerRandomLevel();
  data_.playerLevel = level;
  Save();
}

void PlayerDataManager::SetPlayerRandomLevel() {
  std::vector<int> candidates;
  // With 1000 levels this tries 51 to 949. With 101 or fewer the range is empty.
  for (int level = kReplayMargin + 1; level < MaxLevel() - kReplayMargin; ++level) {
    if (CheckValidRandomLevel(level)) candidates.push_back(level);
  }
  // When no level qualifies, the last level of the campaign is replayed.
  data_.playerRandomLevel = candidates.empty() ? MaxLevel() : RulesRandom().Pick(candidates);

  std::vector<int>& recent = data_.playerLastRandomLevels;
  recent.push_back(data_.playerRandomLevel);
  // New picks go to the back, so the front one is the oldest.
  if (recent.size() > kRememberedReplays) recent.erase(recent.begin());
  Save();
}

bool PlayerDataManager::CheckValidRandomLevel(int randomLevel) const {
  const std::vector<int>& tutorials = Table<TutorialLevelList>("TutorialLevelList").levelList;
  // Neither a recently replayed level nor a tutorial level may be drawn.
  return std::ranges::count(data_.playerLastRandomLevels, randomLevel) == 0 &&
         std::ranges::count(tutorials, randomLevel) == 0;
}

bool PlayerDataManager::IsRandomLevelsActive() const {
  // Being past the campaign is not enough: the list stays empty until the first replay level has
  // been drawn.
  return data_.playerLevel > MaxLevel() && !data_.playerLastRandomLevels.empty();
}

void PlayerDataManager::SetLevelType(LevelType levelType) {
  levelType_ = levelType;
  Save();
}

void PlayerDataManager::SetStarCount(int count) {
  data_.starCount = count;
  Save();
}

void PlayerDataManager::SetShowStarProgress(int value) {
  data_.showStarProgress = value;
  Save();
}

void PlayerDataManager::SetChestFirstTimeOpened(int index) {
  data_.isChestOpened.at(index) = 1;
  Save();
}

void PlayerDataManager::SetDidPlayerRate() {
  data_.didPlayerRate = 1;
  Save();
}

}  // namespace mv
