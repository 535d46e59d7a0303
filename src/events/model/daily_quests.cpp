/*
 * Picks quests from the table and writes them into the player's record through PlayerDataManager.
 * Each assign method goes through Draw, which tests category, level and cat, and then applies the
 * caller's own condition. RenewQuests works on slots that already hold a quest and
 * AssignFirstQuests on those still unassigned. The clan draw depends on the hero quest held at
 * that moment, so wherever both are assigned the hero comes first.
 */
#include "events/model/daily_quests.h"

#include <chrono>

#include "engine/core/random.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/stored_record.h"

namespace mv {
namespace {

using namespace std::chrono_literals;

/// The once-a-day videos that a new day offers again.
constexpr const char* kDailyVideoKeys[] = {
    "getLifeVideoWatchedToday", "fortuneTowerVideoWatchedToday", "freeVideoWatchedToday"};

constexpr auto kRenewalTimeOfDay = 1min;

PlayerDataManager& ThePlayer() { return PlayerDataManager::Instance(); }

const std::vector<SingleQuest>& Entries(const QuestsData& data, QuestCategory category) {
  // An empty list that outlives the call, so that the other categories can also be answered with a
  // reference.
  static const std::vector<SingleQuest> kNone;
  switch (category) {
    case QuestCategory::Solo:
      return data.questsSolo;
    case QuestCategory::Hero:
      return data.questsHero;
    case QuestCategory::Clan:
      return data.questsClan;
    default:
      return kNone;
  }
}

/// Takes a copy: setting a quest fits its amount to the player's level.
void SetQuest(QuestCategory category, SingleQuest quest, int progress) {
  switch (category) {
    case QuestCategory::Solo:
      return ThePlayer().SetSoloQuest(quest, progress);
    case QuestCategory::Hero:
      return ThePlayer().SetHeroQuest(quest, progress);
    case QuestCategory::Clan:
      return ThePlayer().SetClanQuest(quest, progress);
    default:
      return;
  }
}

/// Its cat, if it names one, is one the player has, and the player has reached it.
bool IsOpen(const SingleQuest& quest, QuestCategory category, int level) {
  // A quest that names no cat skips the cat test; for the rest, cat level 0 counts as not having
  // the cat.
  return (quest.catType == CatType::None || ThePlayer().GetCatLevel(quest.catType) != 0) &&
         quest.questCategory == category && level >= quest.unlockLevel;
}

bool IsGiven(QuestStatus status) {
  return status == QuestStatus::Active || status == QuestStatus::Done;
}

}  // namespace

const QuestsData& ShippedQuests() { return Table<QuestsData>("Quests"); }

bool DailyQuests::CanGetNewQuest(DateTime now) {
  if (TotalMinutes(now - ThePlayer().GetLastQuestTime()) < 24 * 60) return false;
  // The stamp is today's 00:01 rather than the time of asking. A first ask at 18:00 on Tuesday
  // therefore leaves Wednesday's renewal at 00:01, 1440 minutes after the stamp, instead of moving
  // it to 18:00.
  ThePlayer().SetLastQuestTime(StartOfDay(now) + kRenewalTimeOfDay);
  return true;
}

void DailyQuests::ResetDailyVideos() {
  for (const char* key : kDailyVideoKeys) Prefs().SetInt(key, 0);
}

void DailyQuests::RenewQuests() {
  const PlayerQuestData& quests = ThePlayer().GetQuestData();
  if (IsGiven(quests.solo.questStatus)) AssignSoloQuest();
  if (IsGiven(quests.hero.questStatus)) AssignHeroQuest();
  if (IsGiven(quests.clan.questStatus)) AssignClanQuest();
}

void DailyQuests::AssignFirstQuests() {
  const int level = ThePlayer().GetPlayerLevel(false);
  const PlayerQuestData& quests = ThePlayer().GetQuestData();
  // Only an unassigned slot is filled, so repeated calls leave a running or finished quest alone.
  if (level > kSoloQuestsAbove && quests.solo.questStatus == QuestStatus::Unassigned) {
    AssignSoloQuest();
  }
  if (level > kHeroQuestsAbove && quests.hero.questStatus == QuestStatus::Unassigned) {
    AssignHeroQuest();
  }
  if (level > kClanQuestsAbove && quests.clan.questStatus == QuestStatus::Unassigned) {
    AssignClanQuest();
  }
}

// The draw starts at a random entry and goes round the table once, so that every entry that fits
// may come first; entry 0 is only ever the fall-back.
template <class Fits>
void DailyQuests::Draw(QuestCategory category, Fits fits) {
  const std::vector<SingleQuest>& entries = Entries(data_, category);
  const int count = static_cast<int>(entries.size());
  const int level = ThePlayer().GetPlayerLevel(false);
  const int start = random_.Range(1, count);
  for (int step = 0; step < count - 1; ++step) {
    // Goes round entries 1 to count - 1 without touching entry 0. With 5 entries and a start of 3
    // the order is 3, 4, 1, 2. A table of one entry never enters the loop, so the remainder is not
    // taken by zero.
    const int index = 1 + (start - 1 + step) % (count - 1);
    const SingleQuest& entry = entries[index];
    if (!IsOpen(entry, category, level) || !fits(entry)) continue;
    ThePlayer().QuestActive(category);
    SetQuest(category, entry, 0);
    return;
  }
  // The fall-back skips the tests of level, cat and caller, and is marked done so that it gives
  // the player nothing to work on.
  if (count > 0) SetQuest(category, entries[0], 0);
  ThePlayer().QuestDone(category);
}

void DailyQuests::AssignSoloQuest() {
  Draw(QuestCategory::Solo, [](const SingleQuest&) { return true; });
}

void DailyQuests::AssignHeroQuest() {
  Draw(QuestCategory::Hero, [](const SingleQuest&) { return true; });
}

void DailyQuests::AssignClanQuest() {
  // A local copy that lives through the whole draw, which lets the condition hold it by reference.
  // If the hero quest names no cat, clan entries without a cat are ruled out too.
  const SingleQuest hero = ThePlayer().GetQuestData().hero.quest;
  Draw(QuestCategory::Clan, [&hero](const SingleQuest& entry) {
    return entry.catType != hero.catType && entry.questType != hero.questType;
  });
}

void DailyQuests::AssignQuestIfMissing() {
  // Read before the draw, which writes to the same solo slot.
  const int replaced = ThePlayer().GetQuestData().solo.lastQuestID;
  Draw(QuestCategory::Solo,
       [replaced](const SingleQuest& entry) { return entry.questID != replaced; });
}

void DailyQuests::CheatNewQuest() {
  // Ignores the level thresholds and the state of the slots, which the regular methods check
  // first.
  AssignSoloQuest();
  AssignHeroQuest();
  AssignClanQuest();
}

void DailyQuests::SetQuestForCheat(int id, QuestCategory category, int amount) {
  for (const SingleQuest& entry : Entries(data_, category)) {
    // The loop does not stop at a match: if several entries share the id, the last one stays in
    // the slot.
    if (entry.questID != id) continue;
    ThePlayer().QuestActive(category);
    SetQuest(category, entry, amount);
  }
}

}  // namespace mv
