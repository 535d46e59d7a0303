#include "foundation/player/transaction.h"

#include "foundation/backend_link.h"
#include "foundation/player/lives_manager.h"
#include "foundation/player/player_data_manager.h"
#include "platform/platform.h"

namespace mv {

/// The one writer of the purse's counters, which the player's record and the lives keep private.
class Purse {
 public:
  static void Apply(const Transaction& transaction) {
    PlayerDataManager& player = PlayerDataManager::Instance();
    const Goods& goods = transaction.goods;
    const bool tellsServer = transaction.server == ServerHears::Delta;
    const int gems = goods.gems - transaction.price;
    if (gems != 0) player.StoreGems(NewGemCount(player.data_.gemCount + gems, transaction));
    goods.boosters.ForEach([&](BoosterType type, int change) {
      if (BoosterItemData* item = player.GetBoosterDataByType(type)) item->count += change;
    });
    if (!goods.boosters.IsEmpty()) player.Save();
    Backend().Record(transaction);
    goods.boosters.ForEach([&](BoosterType type, int) {
      if (const BoosterItemData* item = player.GetBoosterDataByType(type)) {
        player.boosterCountChanged.Emit(type, item->count);
      }
    });
    if (goods.lives != 0 || goods.unlimitedMinutes > 0) ApplyLives(goods, tellsServer);
  }

 private:
  /// A spend the server has made from its own balance may find the device behind it: the count
  /// stops at zero, and the server's next read brings the rest.
  static int NewGemCount(int count, const Transaction& transaction) {
    return IsChargedByServer(transaction) ? std::max(count, 0) : count;
  }

  static void ApplyLives(const Goods& goods, bool tellsServer) {
    LivesManager& lives = LivesManager::Instance();
    if (goods.lives > 0) lives.AddLives(goods.lives, tellsServer);
    if (goods.lives < 0) lives.TakeLives(-goods.lives);
    if (goods.unlimitedMinutes > 0) lives.AddUnlimitedMinutes(goods.unlimitedMinutes, tellsServer);
    lives.lifeCountChanged.Emit(lives.GetLifeCount());
  }
};

bool IsChargedByServer(const Transaction& transaction) {
  return (transaction.source == TransactionSource::FortuneTowerEntry ||
          transaction.source == TransactionSource::FortuneTowerPlayOn) &&
         transaction.server == ServerHears::AlreadyApplied;
}

bool CanAfford(const Transaction& transaction) {
  if (IsChargedByServer(transaction)) return true;
  const int gems = PlayerDataManager::Instance().GetGemCount();
  switch (transaction.source) {
    // A pack and a refill have always needed one gem more than their price.
    case TransactionSource::BoosterPack:
    case TransactionSource::LifeRefill:
      return gems > transaction.price;
    default:
      return gems >= transaction.price;
  }
}

TransactionResult Transact(const Transaction& transaction) {
  if (!CanAfford(transaction)) return TransactionResult::TooFewGems;
  // A request to the server commits the save before it leaves; the whole transaction must be on
  // disk by then, or a kill could keep half of it.
  const CommitHold whole(Prefs());
  Purse::Apply(transaction);
  return TransactionResult::Done;
}

}  // namespace mv
