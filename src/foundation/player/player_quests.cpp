// PlayerDataManager: the daily quests.

#include "foundation/backend_link.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/stored_record.h"

namespace mv {

int PlayerDataManager::CheckOptimizedQuestTarget(int questID) const {
  for (const OptimizedQuest& row : Table<OptimizedQuestData>("quest_target").optimizedQuests) {
    // The first match in table order wins, so a quest's rows must have rising `ul`. With rows at
    // 50 and 100, level 50 takes the first, level 51 the second, and level 101 gets -1.
    if (row.id == questID && row.ul >= data_.playerLevel) return row.tr;
  }
  return -1;
}

void PlayerDataManager::StartQuest(QuestSlot& slot, SingleQuest& quest, int progress) {
  // A target of -1 keeps the quest's own amount. `quest` is a reference, so the caller sees the
  // new amount too.
  if (const int target = CheckOptimizedQuestTarget(quest.questID); target != -1)
    quest.amount = target;
  // Must come before the next line, which overwrites the old quest.
  slot.lastQuestID = slot.quest.questID;
  slot.quest = quest;
  slot.progressCount = progress;
  Backend().DailyQuestStarted(quest.questID);
  Save();
}

void PlayerDataManager::AdvanceQuest(QuestSlot& slot, const SingleQuest& quest, int gain) {
  slot.quest = quest;
  // Adds to the count, where `StartQuest` replaces it.
  slot.progressCount += gain;
  Backend().QuestAdvanced();
  Save();
}

void PlayerDataManager::QuestDone(QuestCategory category) {
  if (QuestSlot* slot = data_.playerQuestData.Slot(category)) {
    // If the slot's quest is not set again in between, the next `StartQuest` records 0 as the last
    // quest.
    slot->quest.questID = 0;
    slot->questStatus = QuestStatus::Done;
  }
  Save();
}

void PlayerDataManager::QuestActive(QuestCategory category) {
  if (QuestSlot* slot = data_.playerQuestData.Slot(category))
    slot->questStatus = QuestStatus::Active;
  Save();
}

DateTime PlayerDataManager::GetLastQuestTime() const {
  // A stored time that can't be parsed reads as the earliest date, so it counts as long past.
  return ParseDateTime(data_.playerQuestData.timeLastQuest).value_or(kMinDateTime);
}

void PlayerDataManager::SetLastQuestTime(DateTime time) {
  data_.playerQuestData.timeLastQuest = FormatDateTime(time);
  Save();
}

}  // namespace mv
