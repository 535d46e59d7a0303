// What the player's records, and the managers beside them, tell and ask the services beyond the
// device: the backend's profile and clock, analytics, notifications and rewarded videos. Those
// services stand above the records, so they fill this link in as the game starts. Until then, and
// where nothing is installed, nothing is sent, nobody is logged in and no video is ready.
#pragma once

#include <functional>
#include <string_view>

#include "foundation/records/booster.h"
#include "foundation/time/date_time.h"

namespace mv {

class Referable;
struct Transaction;

class BackendLink {
 public:
  virtual ~BackendLink() = default;

  // The backend.
  virtual bool IsClientLoggedIn() const { return false; }
  /// Runs the latest revision of a function on the server.
  virtual void ExecuteCloudScript(std::string_view /*function*/, std::string_view /*json*/) {}
  virtual void AddUserVirtualCurrency(std::string_view /*currency*/, int /*amount*/) {}
  /// Calls back with UTC, if an answer comes while `owner` lives.
  virtual void GetTime(const Referable& /*owner*/, std::function<void(DateTime)> /*onTime*/) {}

  // The profile kept beside the backend.
  /// Sends the local lives, stars, events and profile up.
  virtual void SyncRemoteToLocal() {}
  /// Keeps a change of gems or of a booster's count until it can be sent.
  virtual void CacheGemChange(int /*change*/) {}
  virtual void CacheBoosterChange(BoosterType, int /*change*/) {}

  // Analytics.
  virtual void LifeRefilledByTimer() {}
  virtual void BoosterUsed(BoosterType) {}
  virtual void FreeBoosterEarnedByVideo(BoosterType) {}
  virtual void DailyQuestStarted(int /*questID*/) {}
  virtual void LanguageSelected(std::string_view /*language*/) {}
  virtual void NullError(std::string_view /*file*/, std::string_view /*object*/) {}

  // Notifications.
  virtual void LivesChanged(int /*lives*/) {}
  virtual void UnlimitedLivesStarted(int /*minutesUntilReminder*/) {}
  virtual void QuestAdvanced() {}

  /// A spend or grant that has just been applied: it goes into the transaction log, and its gems
  /// and boosters wait to be sent.
  virtual void Record(const Transaction&) {}

  // Rewarded videos.
  virtual bool IsRewardedReady() const { return false; }
};

/// The installed link, or one that sends nothing.
BackendLink& Backend();

/// Installs `link` for as long as the returned guard lives; the guard puts the previous one back.
class BackendLinkInstall {
 public:
  explicit BackendLinkInstall(BackendLink& link);
  ~BackendLinkInstall();
  BackendLinkInstall(const BackendLinkInstall&) = delete;
  BackendLinkInstall& operator=(const BackendLinkInstall&) = delete;

 private:
  BackendLink* previous_;
};

}  // namespace mv
