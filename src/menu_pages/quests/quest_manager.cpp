#include "menu_pages/quests/quest_manager.h"

#include "engine/core/random.h"
#include "events/model/daily_quests.h"
#include "foundation/player/player_data_manager.h"
#include "menu_pages/quests/main_menu_quest_page.h"
#include "shell/main_menu/events/main_menu_event_controller.h"

namespace mv {
namespace {

/// The day's draws take numbers of their own, so that whether or not a visit draws quests, what
/// the rules draw after it (a chest, say) comes out the same. The same player on the same day draws
/// the same quests.
Random DayRandom() {
  std::uint64_t seed = 14695981039346656037u;
  for (const unsigned char c : PlayerDataManager::Instance().Data().playerId) {
    seed = (seed ^ c) * 1099511628211u;
  }
  const auto day = std::chrono::floor<std::chrono::days>(LocalNow()).time_since_epoch().count();
  return Random(seed ^ static_cast<std::uint64_t>(day));
}

DailyQuests Rules(const QuestsData& data, Random& random) { return DailyQuests(data, random); }

}  // namespace

void QuestManager::OnStart() {
  _data = ShippedQuests();
  random_ = DayRandom();
  CheckActiveQuest();
}

void QuestManager::CheckActiveQuest() {
  previousQuest = PlayerDataManager::Instance().GetQuestData();
  DailyQuests quests = Rules(_data, random_);
  if (CanGetNewQuest()) {
    DailyQuests::ResetDailyVideos();
    if (mmecRef) mmecRef->RefreshDailyButtonAnimations();
    quests.RenewQuests();
  }
  quests.AssignFirstQuests();
  RefreshPage();
}

bool QuestManager::CanGetNewQuest() { return DailyQuests::CanGetNewQuest(LocalNow()); }

void QuestManager::AssignSoloQuest() { Rules(_data, random_).AssignSoloQuest(); }
void QuestManager::AssignHeroQuest() { Rules(_data, random_).AssignHeroQuest(); }
void QuestManager::AssignClanQuest() { Rules(_data, random_).AssignClanQuest(); }
void QuestManager::AssignQuestIfMissing() { Rules(_data, random_).AssignQuestIfMissing(); }

void QuestManager::CheatNewQuest() {
  Rules(_data, random_).CheatNewQuest();
  RefreshPage();
}

void QuestManager::SetQuestForCheat(int id, QuestCategory questCategory, int amount) {
  Rules(_data, random_).SetQuestForCheat(id, questCategory, amount);
  RefreshPage();
}

void QuestManager::RefreshPage() {
  if (mmqp) mmqp->Init();
}

}  // namespace mv
