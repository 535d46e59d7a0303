/*
 * Turns the cards of an opened chest into a log entry and hands it to the data balance manager. It
 * relies on the fields that the chest's grant left in the rows, so it has to run after the grant
 * and before another grant on the same rows overwrites them.
 */
#include "rewards/model/open_chest_log.h"

#include "backend/transaction_log/data_balance_manager.h"
#include "foundation/general_helper.h"
#include "foundation/player/player_data_manager.h"

namespace mv {
namespace {

/// The cap of the level that the card had before the chest.
int TargetOf(const ChestCardsData& card) {
  // Levels 3 and above share the last cap.
  switch (card.firstCardLevelForAnim) {
    case 0:
      return card.level1Cap;
    case 1:
      return card.level2Cap;
    case 2:
      return card.level3Cap;
    default:
      return card.level4Cap;
  }
}

}  // namespace

void CreateOpenChestLog(int chestLevel, int questType, int chestType, const CardRows& cards) {
  std::vector<WSProductContent> content;
  for (const CardRow& card : cards) {
    // Cards that were shown but gave no sticker are left out of the log.
    if (card->collectedForAnim == 0) continue;
    content.push_back({.amount = card->collectedForAnim,
                       .item_id = card->card,
                       .type = "sticker",
                       .hero_level = card->firstCardLevelForAnim,
                       .current_amount = card->firstCardCountForAnim,
                       .target_amount = TargetOf(*card)});
  }
  PlayerDataManager& player = PlayerDataManager::Instance();
  DataBalanceManager log;
  log.ResetChestData();
  // The log counts the levels won, not the level about to be played.
  log.SetPlayerLevelForChestLog(player.GetPlayerLevel(/*checkRandom=*/false) - 1);
  log.SetChestTypeForChestLog(chestType);
  log.SetGameVersionForChestLog();
  log.SetDeviceForChestLog();
  log.SetPlatformForChestLog();
  log.SetActionTimeForChestLog(GeneralHelper::GetTimeStamp());
  log.SetQuestTypeForChestLog(questType);
  log.SetChestLevelForChestLog(chestLevel);
  log.SetTotalPaymentForChestLog(0);
  log.SetContentForChestLog(std::move(content));
  // Goes last, once all the fields above are set.
  log.CreateChestLog(player.GetPlayerId());
}

}  // namespace mv
