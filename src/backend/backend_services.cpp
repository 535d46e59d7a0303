/*
 * Passes what the player's records ask of the backend on to the managers that do it: login state,
 * cloud calls, cached changes, event reports and reminders. Most methods hand over a single call
 * and keep no state of their own. Record is the exception: it turns one finished transaction into
 * cached gem and booster changes, through this class's own Cache methods, and then into an entry
 * in the transaction log.
 */
#include "backend/backend_services.h"

#include "backend/admost_manager.h"
#include "backend/analytics/brontel_event_manager.h"
#include "backend/mv_local_notification.h"
#include "backend/mv_playfab_api.h"
#include "backend/playfab_profile.h"
#include "backend/transaction_log/data_balance_manager.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/player/transaction.h"

namespace mv {
namespace {

/// The log has always had the price of the first offer, whichever was taken.
constexpr int kLoggedPlayOnCost = 90;

}  // namespace

bool BackendServices::IsClientLoggedIn() const {
  return MVPlayfabAPI::Instance().IsClientLoggedIn();
}

void BackendServices::ExecuteCloudScript(std::string_view function, std::string_view json) {
  MVPlayfabAPI::Instance().ExecuteCloudScript(function, json);
}

void BackendServices::AddUserVirtualCurrency(std::string_view currency, int amount) {
  MVPlayfabAPI::Instance().AddUserVirtualCurrency(currency, amount);
}

void BackendServices::GetTime(const Referable& owner, std::function<void(DateTime)> onTime) {
  MVPlayfabAPI::Instance().GetTime(owner, std::move(onTime));
}

void BackendServices::SyncRemoteToLocal() { PlayfabProfile::Instance().SyncRemoteToLocal(); }

// Adds to the running sum in the profile rather than replacing it, so changes of -90 and +20 leave
// -70. The cache is saved after each change, so the sum on record includes the latest one.
void BackendServices::CacheGemChange(int change) {
  PlayfabProfile& profile = PlayfabProfile::Instance();
  profile.cachedGem += change;
  profile.SaveCache();
}

void BackendServices::CacheBoosterChange(BoosterType type, int change) {
  PlayfabProfile& profile = PlayfabProfile::Instance();
  profile.cachedAllUsedBoosterData.Add(type, change);
  profile.SaveCache();
}

void BackendServices::LifeRefilledByTimer() {
  // The reported line carries just the event's number; the amount and the reason are dropped by
  // the callee.
  BrontelEventManager::Instance().LifeEvent_LoseLevel_RefillLives_RewardedAds(1, "lives_Timer");
}

void BackendServices::BoosterUsed(BoosterType type) {
  // One use makes two log lines, number 14 without details and number 34 with the booster's name.
  BrontelEventManager::Instance().BoosterUse(type);
  BrontelEventManager::Instance().EventBoosterUsed(type);
}

void BackendServices::FreeBoosterEarnedByVideo(BoosterType type) {
  BrontelEventManager::Instance().EarnedFreeBoosterVideo(type);
}

void BackendServices::DailyQuestStarted(int questID) {
  BrontelEventManager::Instance().EventDailyQuestStarted(questID);
}

void BackendServices::LanguageSelected(std::string_view language) {
  BrontelEventManager::Instance().SettingsLanguageSelected(language);
}

void BackendServices::NullError(std::string_view file, std::string_view object) {
  BrontelEventManager::Instance().NullError(file, object);
}

void BackendServices::LivesChanged(int lives) { MVLocalNotification::LifeLocalNotification(lives); }

void BackendServices::UnlimitedLivesStarted(int minutesUntilReminder) {
  MVLocalNotification::InfiniteLivesNoti(minutesUntilReminder);
}

void BackendServices::QuestAdvanced() { MVLocalNotification::QuestLocalNotification(); }

void BackendServices::Record(const Transaction& transaction) {
  PlayerDataManager& player = PlayerDataManager::Instance();
  // A scratch player's transactions leave no trace: the return comes before both the cached
  // changes and the log.
  if (player.IsScratch()) return;
  const Goods& goods = transaction.goods;
  if (transaction.server == ServerHears::Delta) {
    // The price is counted in gems and nets against gems received: 0 gems at a price of 90 caches
    // -90, while 100 gems at price 0 cache +100. A net of zero is not cached, which spares a save.
    if (const int gems = goods.gems - transaction.price; gems != 0) CacheGemChange(gems);
    // Booster changes are cached kind by kind, apart from the gems, and each one saves the cache
    // again.
    goods.boosters.ForEach(
        [this](BoosterType type, int change) { CacheBoosterChange(type, change); });
  }

  const DataBalanceManager log;
  const int level = player.GetPlayerLevel(false);
  const float payment = player.GetTotalPaynemt();
  switch (transaction.source) {
    case TransactionSource::BoosterPack:
    case TransactionSource::Gift:
      // Each kind of booster gets its own entry, and each entry carries the price of the whole
      // transaction. Kinds with a count of zero or less are left out, so a transaction that takes
      // boosters away logs nothing here.
      goods.boosters.ForEach([&](BoosterType type, int count) {
        if (count > 0) {
          log.CreateBuyBoosterDataLog(transaction.price, CardOf(type), level, payment, count);
        }
      });
      break;
    case TransactionSource::PlayOn:
      log.CreateBuyExtraMovesDataLog(kLoggedPlayOnCost, level, payment, transaction.playOns);
      break;
    case TransactionSource::LifeRefill:
      log.CreateBuyLifeDataLog(transaction.price, goods.lives, level, payment);
      break;
    default:
      break;  // the rest are not logged
  }
}

bool BackendServices::IsRewardedReady() const {
  return AdmostManager::Instance().IsRewardedReady();
}

}  // namespace mv
