#include "foundation/player/transaction.h"

#include "foundation/backend_link.h"
#include "foundation/player/lives_manager.h"
#include "foundation/player/player_data_manager.h"

namespace mv {

bool CanAfford(const Transaction& transaction) {
  const int gems = PlayerDataManager::Instance().GetGemCount();
  // A pack has always needed one gem more than its price.
  return transaction.kind == TransactionKind::BoosterPack ? gems > transaction.price
                                                          : gems >= transaction.price;
}

TransactionResult Transact(const Transaction& transaction) {
  if (!CanAfford(transaction)) return TransactionResult::TooFewGems;
  PlayerDataManager& player = PlayerDataManager::Instance();
  if (const int change = transaction.gems - transaction.price; change != 0) {
    player.SetGemCount(change, /*toPlayfab=*/false);
  }
  if (transaction.boosters != 0) {
    player.BuyBooster(transaction.booster, transaction.boosters, /*isPurchase=*/true);
  }
  Backend().Record(transaction);
  // Last: lives given online send a request that commits the save before it leaves, and a kill
  // after that commit must find the rest of the transaction on disk with it.
  if (transaction.lives > 0) LivesManager::Instance().GiveLife(transaction.lives, false);
  return TransactionResult::Done;
}

}  // namespace mv
