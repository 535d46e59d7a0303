// PlayerDataManager: the timed events that are running, and their stored progress.

#include "foundation/backend_link.h"
#include "foundation/player/player_data_manager.h"

namespace mv {
namespace {

/// Of the fest and of the hidden treasure.
constexpr int kRewardLevels = 3;

}  // namespace

// The pointer aims into `currentEvent` itself, so it is good only while that element stays in
// place; null means that no event of the type is running.
const MVGameEvent* PlayerDataManager::FindEvent(MVEventType type) const {
  const auto event = std::ranges::find(currentEvent, type, &MVGameEvent::eventType);
  return event != currentEvent.end() ? &*event : nullptr;
}

bool PlayerDataManager::IsGameEventActive(MVEventType type) const {
  const MVGameEvent* event = FindEvent(type);
  // The fest stops counting as active at level 3 although it stays in the list. Other types, the
  // hidden treasure among them, are active for as long as they are listed.
  return event &&
         (type != MVEventType::VictoryOrFireworkFest || event->currentLevel < kRewardLevels);
}

MVGameEvent& PlayerDataManager::GetGameEventByType(MVEventType type) {
  const auto event = std::ranges::find(currentEvent, type, &MVGameEvent::eventType);
  // When the type is not running, the caller gets the first event, which is of another type, so
  // check `IsGameEventActive` or `FindEvent` first. On an empty list `at` throws.
  return event != currentEvent.end() ? *event : currentEvent.at(0);
}

void PlayerDataManager::SetGameEvent(MVGameEvent gameEvent) {
  for (MVGameEvent& event : currentEvent) {
    if (event.eventType != gameEvent.eventType) continue;
    // The replacement takes over the index of the event it overwrites. A type that is not running
    // is not added.
    gameEvent.index = event.index;
    event = gameEvent;
  }
}

int PlayerDataManager::GetLevelEnterEventCount() const {
  // Starts from all running events and takes off those that don't count. With an acorn streak, a
  // kitty bank, a rescue whose caps are all reached and a treasure at level 3, the count goes 4,
  // 3, 2, 1.
  int count = static_cast<int>(currentEvent.size());
  if (FindEvent(MVEventType::KittyBank)) --count;
  if (const MVGameEvent* rescue = FindEvent(MVEventType::RescueMission)) {
    // One cap still above the progress keeps the rescue counted; an empty cap list passes `all_of`
    // and takes it off.
    const auto isReached = [&](int cap) { return rescue->currentProgress >= cap; };
    if (std::ranges::all_of(rescue->progressCaps, isReached)) --count;
  }
  const auto isTreasureFound = [](const MVGameEvent& event) {
    return event.eventType == MVEventType::HiddenTreasure && event.currentLevel >= kRewardLevels;
  };
  return std::ranges::any_of(currentEvent, isTreasureFound) ? count - 1 : count;
}

void PlayerDataManager::StoreEvents(const MVGameEventLocalDatas& events) const {
  // A scratch instance neither writes the record nor calls the backend.
  if (isScratch_) return;
  events.Store();
  Backend().SyncRemoteToLocal();
}

void PlayerDataManager::SaveAcornStreakEvent(int streak) {
  // All events share one stored record, so each save loads it whole and changes only its own
  // fields; the progress of the others survives.
  auto events = MVGameEventLocalDatas::Load();
  events.acornStreak = streak;
  StoreEvents(events);
}

void PlayerDataManager::SaveVictoryFeastEvent(int progress, int level) {
  auto events = MVGameEventLocalDatas::Load();
  events.victoryFeastProgress = progress;
  events.victoryFeastLevel = level;
  StoreEvents(events);
}

void PlayerDataManager::SaveHiddenTreasureEvent(int progress, int level) {
  auto events = MVGameEventLocalDatas::Load();
  events.hiddenTreasureProgress = progress;
  events.hiddenTreasureLevel = level;
  StoreEvents(events);
}

void PlayerDataManager::SaveKittyBankEvent(int newGemCount) {
  auto events = MVGameEventLocalDatas::Load();
  events.kittyBankCollectedGem = newGemCount;
  StoreEvents(events);
}

void PlayerDataManager::SaveRescueMissionEvent() {
  const MVGameEvent* rescue = FindEvent(MVEventType::RescueMission);
  if (!rescue) return;
  auto events = MVGameEventLocalDatas::Load();
  // The progress comes from the running event, not from the caller, so that event must be up to
  // date before this call.
  events.rescueMissionProgress = rescue->currentProgress;
  StoreEvents(events);
}

}  // namespace mv
