/*
 * Signs the player in to the game services and remembers, for the length of the run, which
 * achievements are unlocked. A successful Authenticate starts LoadAchievements, which fills the
 * shared map, and UnlockAchievement consults that map to avoid reporting one twice. Without a
 * sign-in, loading and unlocking do nothing.
 */
#include "backend/game_services/achievement_manager.h"

#include "backend/game_services/game_services_sdk.h"
#include "engine/core/log.h"
#include "foundation/singleton.h"

namespace mv {

namespace {

/// Held by the run, so that a game started again in the same process begins with none known.
class AchievementsOfRun : public Singleton<AchievementsOfRun> {
 public:
  std::map<std::string, bool> unlocked;
};

}  // namespace

std::map<std::string, bool>& AchievementManager::MyAchievements() {
  return AchievementsOfRun::Instance().unlocked;
}

bool AchievementManager::IsAuthenticated() { return GameServicesSdk::Instance().IsAuthenticated(); }

void AchievementManager::Authenticate(std::function<void()> onSignedIn) {
  if (IsAuthenticated()) {
    LogInfo("Is Already Authenticated");
    if (onSignedIn) onSignedIn();
    return;
  }
  GameServicesSdk::Instance().Authenticate([onSignedIn = std::move(onSignedIn)](bool signedIn) {
    if (!signedIn) {
      LogInfo("Failed To Authenticate");
      return;
    }
    LogInfo("Authentication Successful");
    // Only starts the load; `onSignedIn` does not wait for it and may find the map still empty.
    LoadAchievements();
    if (onSignedIn) onSignedIn();
  });
}

void AchievementManager::LoadAchievements() {
  if (!IsAuthenticated()) return;
  GameServicesSdk::Instance().LoadAchievements(
      [](std::optional<std::map<std::string, bool>> achievements) {
        if (!achievements) return;
        LogInfo("Got {} achievement instances", achievements->size());
        for (const auto& [id, completed] : *achievements) {
          LogDebug("{} -> {}", id, completed);
          // Merged by id: entries that the reply does not name keep their value.
          MyAchievements()[id] = completed;
        }
      });
}

void AchievementManager::UnlockAchievement(std::string_view id) {
  if (!IsAuthenticated()) return;
  const std::string key(id);
  // Uses find, since operator[] would add an entry for an id that was only looked up.
  if (const auto known = MyAchievements().find(key);
      known != MyAchievements().end() && known->second) {
    return;
  }
  GameServicesSdk::Instance().ReportProgress(key, 100);
  // Marked without waiting for a result, so a second unlock in this run sends nothing.
  MyAchievements()[key] = true;
}

void AchievementManager::ShowAchievementsUi() {
  if (IsAuthenticated()) LogInfo("achievements: the game services have no screen to show");
}

}  // namespace mv
