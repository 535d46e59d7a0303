/*
 * Lists the JSON keys of the quest tables and of the player's progress, and finds the player's
 * slot for a category. The progress record is flat: its three slots go through one lambda that
 * appends the category to each key.
 */
#include "foundation/records/quest.h"

#include "engine/content/json.h"

namespace mv {

// The pointer leads into this record, so changes through it alter the record itself, and it must
// not outlive it. Callers have to check for null, which None and numbers outside the enum give.
QuestSlot* PlayerQuestData::Slot(QuestCategory category) {
  switch (category) {
    case QuestCategory::Solo:
      return &solo;
    case QuestCategory::Hero:
      return &hero;
    case QuestCategory::Clan:
      return &clan;
    default:
      return nullptr;
  }
}

void PlayerQuestData::Fields(JsonFields& field) {
  const auto slotFields = [&](const std::string& category, QuestSlot& slot) {
    field("lastQuestID" + category, slot.lastQuestID);
    field("progressCount" + category, slot.progressCount);
    field("questStatus" + category, slot.questStatus);
    // Only the quest is a nested object, under "questSolo" for example.
    field("quest" + category, slot.quest);
  };
  slotFields("Solo", solo);
  slotFields("Hero", hero);
  slotFields("Clan", clan);
  field("timeLastQuest", timeLastQuest);
}

void SingleQuest::Fields(JsonFields& field) {
  field("questID", questID);
  field("questCategory", questCategory);
  field("questType", questType);
  field("catType", catType);
  field("questElement", questElement);
  field("amount", amount);
  field("chestType", chestType);
  field("unlockLevel", unlockLevel);
  field("desc", desc);
  field("thumbnailID", thumbnailID);
}

void QuestsData::Fields(JsonFields& field) {
  field("questsSolo", questsSolo);
  field("questsHero", questsHero);
  field("questsClan", questsClan);
}

void OptimizedQuest::Fields(JsonFields& field) {
  field("id", id);
  field("ul", ul);
  field("tr", tr);
}

void OptimizedQuestData::Fields(JsonFields& field) { field("optimizedQuests", optimizedQuests); }

}  // namespace mv
