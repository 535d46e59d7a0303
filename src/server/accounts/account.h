// One player's records within a transaction: currencies, items, user data, statistics and the
// instants its functions keep. Lives refill as they are read; nothing is written until a value
// is set.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/api/records.h"

namespace mv::server {

class Transaction;

inline constexpr std::string_view kReadOnly = "read-only";

class Account {
 public:
  Account(Transaction& tx, std::string playerId, std::int64_t now)
      : tx_(tx), id_(std::move(playerId)), now_(now) {}

  /// A new account with the starting balances; `platform` is "android", "ios" or "other".
  static std::string Create(Transaction& tx, std::int64_t now, std::string_view platform);
  static bool Exists(Transaction& tx, const std::string& playerId);

  /// Holds the account for the rest of the transaction, so that writes to it from other
  /// servers wait; false if there is no such account.
  bool Lock();

  const std::string& Id() const { return id_; }
  std::int64_t Now() const { return now_; }

  /// At most `api::kMostBalance`, also for a balance stored past it before there was a most.
  std::int64_t Balance(std::string_view currency);
  /// Refuses a balance past `api::kMostBalance` with an `ApiError`. Lives left refilling count
  /// their running interval from `refillFrom` if it started within the last interval: one further
  /// off was read on a clock that is not ours, and would give a life at once or make the player
  /// wait more than an interval. Otherwise, and without it, lives that were refilling keep their
  /// interval and others start one now.
  void SetBalance(std::string_view currency, std::int64_t value,
                  std::optional<std::int64_t> refillFrom = std::nullopt);
  api::Recharge RechargeOf(std::string_view currency);

  std::int64_t Uses(std::string_view item);
  void SetUses(std::string_view item, std::string_view itemClass, std::int64_t uses);
  std::vector<api::InventoryItem> Items();

  std::optional<std::string> Data(std::string_view key);
  void SetData(std::string_view key, const std::string& value,
               std::string_view permission = kReadOnly);
  /// The values of `keys` (all keys when none), of the given permission only.
  std::map<std::string, std::string> ReadData(const std::optional<std::vector<std::string>>& keys,
                                              std::string_view permission = kReadOnly);

  std::optional<std::int64_t> Statistic(std::string_view name);
  void SetStatistic(std::string_view name, std::int64_t value);
  std::vector<api::Statistic> Statistics();

  /// 0 for an instant never kept.
  std::int64_t Mark(std::string_view name);
  void SetMark(std::string_view name, std::int64_t ms);

 private:
  struct Stored {
    std::int64_t balance = 0;
    std::int64_t tickMs = 0;
  };
  Stored Refilled(std::string_view currency);
  /// The row as it stands, read once a transaction: an account is held while it is written,
  /// and only this class writes balances.
  Stored Kept(std::string_view currency);

  Transaction& tx_;
  std::string id_;
  std::int64_t now_;
  std::map<std::string, Stored, std::less<>> kept_;
};

}  // namespace mv::server
