// The purse: every change of gems, boosters, lives and unlimited-lives minutes is one transaction,
// the lives timer's refill and the server's overwriting answers aside. A transaction checks that
// the player can pay, applies its goods under one commit, announces each counter that moved, and
// hands itself once to the backend, which writes the transaction log and keeps what the server
// must hear until it can be sent.
//
//   const Transaction pack{.source = TransactionSource::BoosterPack, .price = 190,
//                          .goods = {.boosters = {BoosterType::HammerLevel1, 3}}};
//   if (Transact(pack) == TransactionResult::TooFewGems) OpenTheBank();
#pragma once

#include <algorithm>
#include <array>

#include "foundation/records/booster.h"

namespace mv {

/// Where a transaction comes from. It decides the transaction log's entry, if any.
enum class TransactionSource {
  /// Boosters bought with gems. It never takes the player's last gem.
  BoosterPack,
  /// More moves bought with gems when a level's have run out. It may take the last gem.
  PlayOn,
  /// Lives bought with gems. It never takes the player's last gem.
  LifeRefill,
  /// Boosters given for nothing and logged as bought for nothing: the gift that comes with
  /// unlocking a booster, the level-enter popup's grant.
  Gift,
  /// What a filled chest card pays.
  ChestCard,
  /// What a watched video earns.
  Video,
  /// The life that a won level gives back.
  Win,
  /// The life a level's start takes, and gives back should the level fail to load.
  LevelStart,
  /// A booster used in a level.
  LevelBooster,
  /// Gems that another player gave.
  GemGift,
  /// What a claimed fortune tower run grants: its gems, boosters and unlimited-lives minutes
  /// together.
  FortuneTowerClaim,
  /// The developers' panels, and a store purchase played without a store.
  Cheat,
  /// The fortune tower's entry for gems. The server charged it already and is the judge of the
  /// balance, so it is taken even when the device shows fewer gems than its price.
  FortuneTowerEntry,
  /// Another go on a tower floor after the rat, for gems. One that the server charged is taken
  /// whatever the device shows; one charged offline needs the gems.
  FortuneTowerPlayOn,
  /// Anything else given or taken through the record's own calls. It is not logged.
  Grant,
};

/// A count for each kind of booster; positive is given, negative taken.
class BoosterCounts {
 public:
  BoosterCounts() = default;
  BoosterCounts(BoosterType type, int count) { Add(type, count); }

  void Add(BoosterType type, int count) { counts_.at(static_cast<std::size_t>(type)) += count; }
  int operator[](BoosterType type) const { return counts_.at(static_cast<std::size_t>(type)); }
  bool IsEmpty() const {
    return std::ranges::all_of(counts_, [](int count) { return count == 0; });
  }
  /// Calls `each(type, count)` for the kinds that change, in `BoosterType` order.
  template <class Each>
  void ForEach(Each each) const {
    for (std::size_t i = 1; i < counts_.size(); ++i) {
      if (counts_[i] != 0) each(static_cast<BoosterType>(i), counts_[i]);
    }
  }

 private:
  std::array<int, static_cast<std::size_t>(BoosterType::TwoSingle) + 1> counts_{};
};

/// What a transaction gives; negative amounts are taken. The price is apart from it.
struct Goods {
  int gems = 0;
  BoosterCounts boosters;
  /// Up to the most lives. Given while lives are full, they are lost.
  int lives = 0;
  /// Less than 25 minutes of unlimited lives are ignored.
  int unlimitedMinutes = 0;
};

/// What the server hears of a transaction.
enum class ServerHears {
  /// The change of gems and boosters waits in the backend client's cache until it is sent, and
  /// lives and unlimited minutes given are sent at once.
  Delta,
  /// The server made the change itself, as for a gift of gems it moved: nothing is sent.
  AlreadyApplied,
  /// The change stays on this device.
  Never,
};

struct Transaction {
  TransactionSource source = TransactionSource::Gift;
  /// The gems it costs.
  int price = 0;
  Goods goods;
  ServerHears server = ServerHears::Delta;
  /// For playing on: the times that this level has been played on, this one included.
  int playOns = 0;
};

enum class TransactionResult { Done, TooFewGems };

/// A tower spend that the server has made already: the device takes it whatever it shows.
bool IsChargedByServer(const Transaction& transaction);

/// Whether the player has the gems for it.
bool CanAfford(const Transaction& transaction);

/// Does nothing and answers `TooFewGems` if the player cannot afford it.
TransactionResult Transact(const Transaction& transaction);

}  // namespace mv
