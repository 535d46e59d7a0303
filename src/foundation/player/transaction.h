// Every spend and grant of gems, boosters and lives goes through one transaction. It checks that
// the player can pay, applies the change to the player's record, and hands it once to the backend,
// which writes the transaction log and keeps what the server must hear until it can be sent.
//
//   const Transaction pack{.kind = TransactionKind::BoosterPack, .price = 190,
//                          .booster = BoosterType::Hammer, .boosters = 3};
//   if (Transact(pack) == TransactionResult::TooFewGems) OpenTheBank();
#pragma once

#include "foundation/records/booster.h"

namespace mv {

enum class TransactionKind {
  /// Boosters bought with gems. It never takes the player's last gem.
  BoosterPack,
  /// More moves bought with gems when a level's have run out. It may take the last gem.
  PlayOn,
  /// Lives bought with gems.
  LifeRefill,
  /// Anything given for nothing: a reward, a gift, a booster that has just been unlocked.
  Gift,
};

struct Transaction {
  TransactionKind kind = TransactionKind::Gift;
  /// The gems it costs.
  int price = 0;
  /// What the player gets.
  int gems = 0;
  BoosterType booster = BoosterType::None;
  int boosters = 0;
  int lives = 0;
  /// For playing on: the times that this level has been played on, this one included.
  int playOns = 0;
};

enum class TransactionResult { Done, TooFewGems };

/// Whether the player has the gems for it.
bool CanAfford(const Transaction& transaction);

/// Does nothing and answers `TooFewGems` if the player cannot afford it.
TransactionResult Transact(const Transaction& transaction);

}  // namespace mv
