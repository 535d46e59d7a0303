/*
 * Turns the slots of the earned strip into one sum of goods and books it as a single transaction.
 * Counts are settled first, then each slot not yet granted adds its completed items to the sum and
 * stores its leftover stickers. The profile is pushed last, once the block that holds the commit
 * has closed.
 */
#include "tower/tower_grant.h"

#include "backend/analytics/brontel_event_manager.h"
#include "backend/playfab_profile.h"
#include "engine/core/log.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/player/transaction.h"
#include "platform/platform.h"
#include "tower/fortune_tower_earned_card.h"
#include "tower/fortune_tower_rewards_controller.h"
#include "tower/tower_rewards.h"

namespace mv {

void GrantTowerRun(FortuneTowerRewardsController& strip, int floor, int totalGemSpent) {
  // A pick whose items are still counting up would be granted short.
  for (const Ref<FortuneTowerEarnedCard>& slot : strip.earnedCardArr) {
    if (slot) slot->SettleCounts();
  }
  const BrontelEventManager& analytics = BrontelEventManager::Instance();
  analytics.CasinoExit(floor, strip.GetTotalValue(), static_cast<float>(totalGemSpent));

  PlayerDataManager& player = PlayerDataManager::Instance();
  Goods goods;
  {
    // The stickers left in the bars and the items they made reach the disk together, or neither
    // does: a kill keeps the whole grant or none of it.
    const CommitHold whole(Prefs());
    for (const Ref<FortuneTowerEarnedCard>& slot : strip.earnedCardArr) {
      // Empty slots are passed over too; the flag set at the end of the loop body is what makes a
      // repeated call skip a slot.
      if (!slot || slot->isItemGivenToPlayer) continue;
      const tower::RewardRow* row = tower::RewardRowOf(slot->cardType);
      if (!row) continue;
      const int items = slot->earnedBoosterCount;
      // One pass per item, since analytics wants an event for each: 2 items of a 30-minute row add
      // 60 minutes and send two events.
      for (int item = 0; item < items; ++item) {
        switch (row->family) {
          case tower::RewardFamily::Lives:
            goods.unlimitedMinutes += row->minutes;
            analytics.UnlimitedLifeWithSticker(row->minutesLabel);
            break;
          case tower::RewardFamily::Gems:
            goods.gems += row->gems;
            analytics.GemStickerFilled(row->gems);
            break;
          case tower::RewardFamily::Boosters:
            goods.boosters.Add(PlayerDataManager::GetBoosterTypeFromCardType(slot->cardType), 1);
            analytics.BoosterEarnedWithSticker(slot->cardType);
            break;
        }
      }
      player.SetCardCount(slot->cardType, slot->initCardCount);
      analytics.EventStickerEarned(slot->cardType, slot->earnedCardCount, slot->startingCardCount);
      slot->isItemGivenToPlayer = true;
    }
    // Must stay inside the block of `whole`, or the goods could be stored apart from the sticker
    // counts set above.
    Transact({.source = TransactionSource::FortuneTowerClaim, .goods = goods});
  }
  LogDebug("inf life:{}  total gem:{}", goods.unlimitedMinutes, goods.gems);
  PlayfabProfile::Instance().SyncRemoteToLocal();
}

}  // namespace mv
