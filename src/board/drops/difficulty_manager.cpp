/*
 * Prepares three versions of a level's spawner tables at the start and puts one of them in place
 * at each check, by how the damage compares with an even pace. `Initialize` must run while the
 * level still has its own tables, since it copies them as the normal version. `CheckDifficulty`
 * then uses up the planned multipliers one by one and writes the chosen version into the view
 * model's level data.
 */
#include "board/drops/difficulty_manager.h"

#include <algorithm>

#include "board/rules/game_manager.h"

namespace mv::BasicMatch3 {
namespace {

constexpr int kLastSteadyLevel = 40;
/// With this many moves left there is always a check, and none after it.
constexpr int kLastMoveCheck = 5;
constexpr int kChecksPerBudget = 4;
/// For each colour in a table, the part of its share that the rarest one loses in easy mode.
constexpr float kEasyCutPerColor = 0.1f;

std::vector<DropChanceData*> ColorEntries(ChanceTable& table) {
  std::vector<DropChanceData*> colors;
  for (DropChanceData& entry : table) {
    if (IsColor(entry.dropData.dropType)) colors.push_back(&entry);
  }
  return colors;
}

// With four colours at 0.25 the cut is 0.25 * 4 * 0.1 = 0.1: the first of them falls to 0.15 and
// the others rise by 0.033 each, so the colours' sum stays the same.
void ThinRarestColor(ChanceTable& table) {
  const std::vector<DropChanceData*> colors = ColorEntries(table);
  if (colors.size() < 2) return;
  const DropChanceData rarest = *std::ranges::min(colors, {}, &DropChanceData::ratio);
  const auto count = static_cast<float>(colors.size());
  const float cut = rarest.ratio * count * kEasyCutPerColor;
  for (DropChanceData* entry : colors) {
    entry->ratio += entry->dropData.dropType == rarest.dropData.dropType ? -cut : cut / (count - 1);
  }
}

void EvenOutColors(ChanceTable& table) {
  const std::vector<DropChanceData*> colors = ColorEntries(table);
  float sum = 0;
  for (const DropChanceData* entry : colors) sum += entry->ratio;
  for (DropChanceData* entry : colors) entry->ratio = sum / static_cast<float>(colors.size());
}

}  // namespace

DifficultyManager::SpawnerSettings DifficultyManager::SpawnerSettings::Changed(
    void (*change)(ChanceTable&)) const {
  SpawnerSettings changed = *this;
  change(changed.general);
  for (SpecificSpawnerChanceData& own : changed.specific) change(own.dropChances);
  return changed;
}

void DifficultyManager::Initialize(GameManager& gameManager, bool hasTutorial) {
  activeDifficultyType_ = DynamicDifficultyType::Normal;
  // Cleared before the early return, so that in a level that is left alone the checks and mode
  // changes find no manager and do nothing.
  gameManager_ = {};
  const int level = gameManager.currentLevel;
  if (hasTutorial || (level >= 1 && level <= kLastSteadyLevel)) return;

  gameManager_ = gameManager;
  initialMoveCount_ = gameManager.hudData.movesCount;
  initialRatHealth_ = gameManager.GetRemainingRatsHealth();
  ScheduleChecks();

  const LevelData& levelData = gameManager.GetViewModel().levelData;
  normal_ = {levelData.spawnerChances, levelData.specificSpawnerChances};
  easy_ = normal_.Changed(ThinRarestColor);
  hard_ = normal_.Changed(EvenOutColors);
}

// 30 moves give an interval of 7 and 4 checks, at 23, 16, 9 and 5 moves left, with multipliers
// 0.5, 0.6, 0.7 and 0.8 by default. Five moves or fewer give no multipliers, which also keeps
// `CheckDifficulty` from dividing by zero moves.
void DifficultyManager::ScheduleChecks() {
  moveCheckInterval_ = std::max(1, initialMoveCount_ / kChecksPerBudget);
  const int checks =
      (initialMoveCount_ - kLastMoveCheck + moveCheckInterval_ - 1) / moveCheckInterval_;
  const float rise = maxEasyModeMultiplier - minEasyModeMultiplier;
  // A lone check takes the minimum.
  const auto steps = static_cast<float>(std::max(1, checks - 1));
  easyModeMultipliers_.clear();
  for (int i = 0; i < checks; ++i) {
    easyModeMultipliers_.push_back(minEasyModeMultiplier + rise * static_cast<float>(i) / steps);
  }
}

void DifficultyManager::CheckDifficulty() {
  if (!gameManager_ || easyModeMultipliers_.empty()) return;
  const int movesLeft = gameManager_->hudData.movesCount;
  if (!IsCheckDue(movesLeft)) return;

  // With 300 health, 30 moves and 23 left, 70 damage is expected. At a multiplier of 0.5, less
  // than 35 turns the level easy, more than 70 hard, and anything between is normal.
  const float healthPerMove = static_cast<float>(initialRatHealth_) / initialMoveCount_;
  const float expected = healthPerMove * static_cast<float>(initialMoveCount_ - movesLeft);
  const auto damage =
      static_cast<float>(initialRatHealth_ - gameManager_->GetRemainingRatsHealth());
  if (TakeEasyModeMultiplier() * expected > damage) {
    SetEasyMode();
  } else if (damage > expected * hardModeMultiplier) {
    SetHardMode();
  } else {
    SetNormalMode();
  }
}

bool DifficultyManager::IsCheckDue(int movesLeft) const {
  return movesLeft == kLastMoveCheck ||
         (movesLeft > kLastMoveCheck && (initialMoveCount_ - movesLeft) % moveCheckInterval_ == 0);
}

float DifficultyManager::TakeEasyModeMultiplier() {
  const float multiplier = easyModeMultipliers_.front();
  // The last one stays, for the checks that bought moves bring.
  if (easyModeMultipliers_.size() > 1) easyModeMultipliers_.pop_front();
  return multiplier;
}

// Each mode is written whole from its stored copy, so changes do not pile up when modes follow one
// another.
void DifficultyManager::SetMode(DynamicDifficultyType type, const SpawnerSettings& settings) {
  if (!gameManager_) return;
  activeDifficultyType_ = type;
  LevelData& levelData = gameManager_->GetViewModel().levelData;
  levelData.spawnerChances = settings.general;
  levelData.specificSpawnerChances = settings.specific;
}

}  // namespace mv::BasicMatch3
