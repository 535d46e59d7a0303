#include "menu_pages/quests/quest_manager.h"

#include "engine/core/random.h"
#include "events/model/daily_quests.h"
#include "foundation/player/player_data_manager.h"
#include "menu_pages/quests/main_menu_quest_page.h"

namespace mv {
namespace {

DailyQuests Rules(const QuestsData& data) { return DailyQuests(data, RulesRandom()); }

}  // namespace

void QuestManager::OnStart() {
  _data = ShippedQuests();
  CheckActiveQuest();
}

void QuestManager::CheckActiveQuest() {
  previousQuest = PlayerDataManager::Instance().GetQuestData();
  DailyQuests quests = Rules(_data);
  if (CanGetNewQuest()) {
    DailyQuests::ResetDailyVideos();
    // TODO(events): AnimateEventButtons::Refresh on the daily-quest, daily-gift and tower buttons.
    quests.RenewQuests();
  }
  quests.AssignFirstQuests();
  RefreshPage();
}

bool QuestManager::CanGetNewQuest() { return DailyQuests::CanGetNewQuest(LocalNow()); }

void QuestManager::AssignSoloQuest() { Rules(_data).AssignSoloQuest(); }
void QuestManager::AssignHeroQuest() { Rules(_data).AssignHeroQuest(); }
void QuestManager::AssignClanQuest() { Rules(_data).AssignClanQuest(); }
void QuestManager::AssignQuestIfMissing() { Rules(_data).AssignQuestIfMissing(); }

void QuestManager::CheatNewQuest() {
  Rules(_data).CheatNewQuest();
  RefreshPage();
}

void QuestManager::SetQuestForCheat(int id, QuestCategory questCategory, int amount) {
  Rules(_data).SetQuestForCheat(id, questCategory, amount);
  RefreshPage();
}

void QuestManager::RefreshPage() {
  if (mmqp) mmqp->Init();
}

}  // namespace mv
