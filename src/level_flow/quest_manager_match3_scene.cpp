/*
 * Keeps one tally for each of the solo, hero and clan quests and settles them against the player's
 * stored quests. Init copies the active quests into the tallies, the event methods add to a tally
 * when the event fits its quest, and HandleDatas commits the three in the order of kCategories.
 * Events therefore have to be reported before HandleDatas, WinLevel included.
 */
#include "level_flow/quest_manager_match3_scene.h"

#include "backend/analytics/brontel_event_manager.h"
#include "foundation/player/player_data_manager.h"
#include "rewards/model/open_chest_log.h"

namespace mv::BasicMatch3 {
namespace {

// Ties a category to its tally and to the player method that stores its progress, so that Init and
// HandleDatas can treat all three alike through member pointers.
struct Category {
  QuestCategory category;
  QuestTally QuestManagerMatch3Scene::*tally;
  void (PlayerDataManager::*addProgress)(const SingleQuest&, int);
};

constexpr Category kCategories[] = {
    {QuestCategory::Solo, &QuestManagerMatch3Scene::solo, &PlayerDataManager::SetSoloQuestProgress},
    {QuestCategory::Hero, &QuestManagerMatch3Scene::hero, &PlayerDataManager::SetHeroQuestProgress},
    {QuestCategory::Clan, &QuestManagerMatch3Scene::clan, &PlayerDataManager::SetClanQuestProgress},
};

// Refers to the player's live slot, so its contents can change when progress is stored.
const QuestSlot& StoredQuest(const Category& category) {
  return *PlayerDataManager::Instance().GetQuestData().Slot(category.category);
}

QuestElements ElementOf(RatType type) {
  using enum RatType;
  switch (type) {
    case CheeseYellow:
    case CheeseRed:
      return QuestElements::CheeseMouse;
    case Water:
      return QuestElements::WaterMouse;
    case Leaf:
      return QuestElements::LeafMouse;
    case Resin:
      return QuestElements::ResinMouse;
    case Ivy1:
    case Ivy2:
      return QuestElements::IvyMouse;
    case GuardedMouse:
    case GuardedMouse2:
      return QuestElements::GuardedMouse;
    case Stone:
      return QuestElements::StoneMouse;
    // Every type without a case of its own counts as a grey mouse.
    default:
      return QuestElements::GrayMouse;
  }
}

/// Colours and power-ups have the same numbers as drops and as elements.
QuestElements ElementOf(DropType type) { return static_cast<QuestElements>(type); }

void DrawChest(ChestRewardM3Scene& chest, ChestType type) {
  // Types outside the three chests draw nothing and leave the chest as it was.
  if (type < ChestType::Chest1 || type > ChestType::Chest3) return;
  BrontelEventManager::Instance().gemLifeStickerType = "questChest";
  chest.Init();
  chest.GetChestRewards(type, /*giveHearth=*/false);
}

void Commit(const Category& category, QuestTally& tally) {
  // A copy, unlike in Init: the quest is read again after the chest is drawn and must still be the
  // one that the missing amount was worked out from.
  const QuestSlot stored = StoredQuest(category);
  // Checked anew, because the quest may have stopped being active since Init. The tally then stays
  // uncommitted and isDone stays false.
  if (stored.questStatus != QuestStatus::Active) return;

  const int missing = stored.quest.amount - stored.progressCount;
  // Has to come before the cut below. With a target of 20, 15 stored and 8 counted, 5 are missing:
  // this keeps 8, progressCount becomes 5 and the quest is done.
  tally.progressCountForDataBalance = tally.progressCount;
  tally.isDone = tally.progressCount >= missing;
  if (tally.isDone) {
    tally.progressCount = missing;
    tally.idDataBalance = stored.quest.questID;
    DrawChest(*tally.chest, stored.quest.chestType);
    // Logged with the grant, in its commit: the summary shows the chest only later.
    CreateOpenChestLog(static_cast<int>(stored.quest.chestType),
                       static_cast<int>(category.category), kChestLogQuestChest,
                       tally.chest->noDupes);
    BrontelEventManager::Instance().EventDailyQuestCompleted(stored.quest.questID);
  }
  PlayerDataManager& player = PlayerDataManager::Instance();
  (player.*category.addProgress)(stored.quest, tally.progressCount);
  // Comes after the progress is stored, so a completed quest stands exactly at its target when it
  // is marked done.
  if (tally.isDone) player.QuestDone(category.category);
}

}  // namespace

void QuestManagerMatch3Scene::Init() {
  for (const Category& category : kCategories) {
    const QuestSlot& stored = StoredQuest(category);
    QuestTally& tally = this->*category.tally;
    tally.isActive = stored.questStatus == QuestStatus::Active;
    // CountSolo and CountHero compare events with this quest and do not look at isActive, which is
    // why an inactive category gets an empty one.
    tally.quest = tally.isActive ? stored.quest : SingleQuest{};
    tally.idDataBalance = tally.quest.questID;
  }
}

void QuestManagerMatch3Scene::HandleDatas() {
  // The tallies are not cleared afterwards, so a second call would add the same counts to any
  // quest still active.
  for (const Category& category : kCategories) Commit(category, this->*category.tally);
}

void QuestManagerMatch3Scene::WinLevel(LevelType levelType) {
  // A hard win is reported as both a win and a hard win. The solo quest has one type, so at most
  // one of these calls adds to it.
  CountSolo(QuestType::WinLevels, 1);
  if (levelType == LevelType::Hard) CountSolo(QuestType::WinHardLevel, 1);
  if (levelType == LevelType::SuperHard) CountSolo(QuestType::WinSuperHard, 1);
  CountHero(QuestType::WinLevels, QuestElements::None, 1);
}

void QuestManagerMatch3Scene::CollectDropsHero(DropType dropType, int amount) {
  if (dropType != DropType::None) CountHero(QuestType::CollectDrops, ElementOf(dropType), amount);
}

void QuestManagerMatch3Scene::BlastPowerUpsHero(PowerUpType powerUpType, int amount) {
  if (powerUpType == PowerUpType::None) return;
  // Vertical doubles have no number of their own among the elements used here and count as
  // DoubleFireworks; the others go through their drop's number.
  const QuestElements element = powerUpType == PowerUpType::DoubleFireworkVertical
                                    ? QuestElements::DoubleFireworks
                                    : ElementOf(ToDropType(powerUpType));
  CountHero(QuestType::BlastPowerups, element, amount);
}

void QuestManagerMatch3Scene::DefeatRats(int amount, RatType ratType) {
  // The element is compared here because CountSolo looks only at the quest's type.
  if (solo.quest.questElement == ElementOf(ratType)) CountSolo(QuestType::DefeatRats, amount);
}

void QuestManagerMatch3Scene::DestroyBirdCageSolo(int amount, bool isContainingBird,
                                                  DropType dropType) {
  // Without a colour, a cage counts as a saved bird or, if empty, as a destroyed cage. With a
  // colour it counts only if a bird was inside.
  if (dropType == DropType::None) {
    CountSolo(isContainingBird ? QuestType::SaveBirds : QuestType::DestroyBirdCage, amount);
  } else if (isContainingBird) {
    CountSolo(QuestType::SaveColorBirds, amount);
  }
}

void QuestManagerMatch3Scene::CountSolo(QuestType type, int amount) {
  if (solo.quest.questType == type) solo.progressCount += amount;
}

void QuestManagerMatch3Scene::CountHero(QuestType type, QuestElements element, int amount) {
  // One event can serve both quests: if each asks for wins with this cat, a single win adds 1 to
  // both.
  for (QuestTally* tally : {&hero, &clan}) {
    const SingleQuest& quest = tally->quest;
    const bool isWanted = element == QuestElements::None || element == quest.questElement;
    if (quest.questType == type && quest.catType == catType && isWanted) {
      tally->progressCount += amount;
    }
  }
}

}  // namespace mv::BasicMatch3
