// The backend's side of the link that the player's records talk through. The game installs it as it
// starts, and every call goes to the manager that does the work.
#pragma once

#include "foundation/backend_link.h"

namespace mv {

class BackendServices : public BackendLink {
 public:
  bool IsClientLoggedIn() const override;
  void ExecuteCloudScript(std::string_view function, std::string_view json) override;
  void AddUserVirtualCurrency(std::string_view currency, int amount) override;
  void GetTime(const Referable& owner, std::function<void(DateTime)> onTime) override;

  void SyncRemoteToLocal() override;
  void CacheGemChange(int change) override;
  void CacheBoosterChange(BoosterType type, int change) override;

  void LifeRefilledByTimer() override;
  void BoosterUsed(BoosterType type) override;
  void FreeBoosterEarnedByVideo(BoosterType type) override;
  void DailyQuestStarted(int questID) override;
  void LanguageSelected(std::string_view language) override;
  void NullError(std::string_view file, std::string_view object) override;

  void LivesChanged(int lives) override;
  void UnlimitedLivesStarted(int minutesUntilReminder) override;
  void QuestAdvanced() override;

  void Record(const Transaction& transaction) override;

  bool IsRewardedReady() const override;
};

}  // namespace mv
