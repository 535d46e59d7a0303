/*
 * Reads and writes one player's rows inside the caller's transaction, with a single `now_` for all
 * time sums. Currencies go through a small cache, and lives refill on paper: a read works out what
 * the elapsed time has added, and nothing is stored until SetBalance writes it. Items, user data,
 * statistics and marks are plain rows, read afresh on each call and inserted or replaced on write.
 */
#include "server/accounts/account.h"

#include <algorithm>
#include <climits>

#include "server/api/economy.h"
#include "server/api_error.h"
#include "server/secrets.h"
#include "server/storage/database.h"

namespace mv::server {
namespace {

// The LL makes the product, and the time sums built on it, 64-bit.
constexpr std::int64_t kMsPerLife = api::kSecondsPerLife * 1000LL;

bool Refills(std::string_view currency) { return currency == api::kLives; }

std::string Text(std::string_view text) { return std::string(text); }

// Saturates rather than wraps: 3,000,000,000 becomes 2,147,483,647.
int Clamped(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

}  // namespace

std::string Account::Create(Transaction& tx, std::int64_t now, std::string_view platform) {
  std::string id = RandomHex(8);
  for (char& c : id) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // The player's row goes in first, as the rows that follow carry its id.
  tx.Run("INSERT INTO players (id, created_ms, last_login_ms) VALUES (?1, ?2, ?2)", {id, now});
  Account account(tx, id, now);
  const std::pair<std::string_view, int> balances[] = {
      {api::kGems, api::kNewAccountGems},
      {api::kLives, api::kNewAccountLives},
      {api::kGiftedGems, 0},
      {api::kStars, 0},
  };
  for (const auto& [currency, balance] : balances) {
    tx.Run("INSERT INTO currencies (player_id, code, balance, tick_ms) VALUES (?1, ?2, ?3, ?4)",
           {id, Text(currency), std::int64_t{balance}, now});
  }
  for (std::string_view booster : api::kBoosterIds) {
    account.SetUses(booster, api::kBoosterClass, api::kNewAccountBoosters);
  }
  account.SetUses(api::kPlayCountItem, api::kPlayCountClass, 0);
  account.SetData("platform", Text(platform));
  return id;
}

bool Account::Exists(Transaction& tx, const std::string& playerId) {
  return tx.One("SELECT 1 FROM players WHERE id = ?1", {playerId}).has_value();
}

// False means there is no such player. The lock clause comes from the transaction and applies to
// the player's row, so it orders only work that also goes through this row.
bool Account::Lock() {
  const std::string sql = "SELECT 1 FROM players WHERE id = ?1" + std::string(tx_.RowLock());
  return tx_.One(sql, {id_}).has_value();
}

// Gives the balance as stored, before any refill. A missing row counts as 0 with its tick at now,
// and that answer is cached as well, so the table is asked once per currency.
Account::Stored Account::Kept(std::string_view currency) {
  if (const auto found = kept_.find(currency); found != kept_.end()) return found->second;
  const std::optional<Row> row =
      tx_.One("SELECT balance, tick_ms FROM currencies WHERE player_id = ?1 AND code = ?2",
              {id_, Text(currency)});
  const Stored stored{row ? row->Int(0) : 0, row ? row->Int(1) : now_};
  kept_.emplace(currency, stored);
  return stored;
}

// Computes the refill without saving it, so repeated calls start from the same stored pair and
// agree.
Account::Stored Account::Refilled(std::string_view currency) {
  Stored stored = Kept(currency);
  if (!Refills(currency) || stored.balance < 0 || stored.balance >= api::kMostLives) {
    return stored;
  }
  // Whole intervals only; a tick later than now gives 0 instead of taking lives away.
  const std::int64_t gained = std::max<std::int64_t>(0, (now_ - stored.tickMs) / kMsPerLife);
  if (gained == 0) return stored;
  stored.balance = std::min<std::int64_t>(api::kMostLives, stored.balance + gained);
  // Below the cap the tick moves by the intervals used, which keeps the started one: after 2.5
  // intervals two lives are added and the half still counts. At the cap there is nothing to wait
  // for, so the tick becomes now.
  stored.tickMs = stored.balance >= api::kMostLives ? now_ : stored.tickMs + gained * kMsPerLife;
  return stored;
}

std::int64_t Account::Balance(std::string_view currency) {
  return std::min<std::int64_t>(Refilled(currency).balance, api::kMostBalance);
}

// Throws before anything is written when the value is above the limit. `refillFrom` lets the
// caller choose where the running interval began.
void Account::SetBalance(std::string_view currency, std::int64_t value,
                         std::optional<std::int64_t> refillFrom) {
  if (value > api::kMostBalance) {
    throw ApiError(api::ErrorCode::kInvalidArgument,
                   Text(currency) + " may hold at most " + std::to_string(api::kMostBalance));
  }
  const Stored before = Refilled(currency);
  // A balance that starts to refill counts its first interval from now.
  const bool wasRefilling = before.balance >= 0 && before.balance < api::kMostLives;
  // Spending a life while others refill keeps the old tick, so the wait already served is not
  // lost. Coming down from a full or negative balance starts at now.
  std::int64_t tick = Refills(currency) && wasRefilling ? before.tickMs : now_;
  const bool refilling = value >= 0 && value < api::kMostLives;
  // The start must lie less than one interval back and not in the future; otherwise the next read
  // would at once add a life, or the wait would exceed an interval.
  const bool withinAnInterval =
      refillFrom && *refillFrom > now_ - kMsPerLife && *refillFrom <= now_;
  if (Refills(currency) && refilling && withinAnInterval) tick = *refillFrom;
  tx_.Run(
      "INSERT INTO currencies (player_id, code, balance, tick_ms) VALUES (?1, ?2, ?3, ?4)"
      " ON CONFLICT (player_id, code) DO UPDATE SET balance = excluded.balance,"
      " tick_ms = excluded.tick_ms",
      {id_, Text(currency), value, tick});
  // Keeps later reads through this account in step with the row just written.
  kept_.insert_or_assign(Text(currency), Stored{value, tick});
}

api::Recharge Account::RechargeOf(std::string_view currency) {
  const Stored stored = Refilled(currency);
  api::Recharge recharge{.max = api::kMostLives, .secondsToRecharge = api::kSecondsPerLife};
  if (stored.balance >= 0 && stored.balance < api::kMostLives) {
    const std::int64_t left = kMsPerLife - (now_ - stored.tickMs);
    // Rounds up, so 1,500 ms left reads as 2 seconds. The clamp keeps the answer from 1 second to
    // one full interval, even when the tick lies ahead of now.
    recharge.secondsToRecharge =
        Clamped(std::clamp<std::int64_t>((left + 999) / 1000, 1, api::kSecondsPerLife));
  }
  return recharge;
}

std::int64_t Account::Uses(std::string_view item) {
  const std::optional<Row> row =
      tx_.One("SELECT uses FROM items WHERE player_id = ?1 AND item_id = ?2", {id_, Text(item)});
  return row ? row->Int(0) : 0;
}

// The class is written only with a new row; for an item already there, only the uses change.
void Account::SetUses(std::string_view item, std::string_view itemClass, std::int64_t uses) {
  tx_.Run(
      "INSERT INTO items (player_id, item_id, item_class, uses) VALUES (?1, ?2, ?3, ?4)"
      " ON CONFLICT (player_id, item_id) DO UPDATE SET uses = excluded.uses",
      {id_, Text(item), Text(itemClass), uses});
}

std::vector<api::InventoryItem> Account::Items() {
  std::vector<api::InventoryItem> items;
  for (const Row& row :
       tx_.Rows("SELECT item_id, item_class, uses FROM items WHERE player_id = ?1 ORDER BY item_id",
                {id_})) {
    items.push_back({row.Text(0), row.Text(1), Clamped(row.Int(2))});
  }
  return items;
}

// Looks at the key alone, whatever its permission; ReadData is the one that filters. No row gives
// nullopt, which differs from a stored empty string.
std::optional<std::string> Account::Data(std::string_view key) {
  const std::optional<Row> row =
      tx_.One("SELECT value FROM user_data WHERE player_id = ?1 AND key = ?2", {id_, Text(key)});
  if (!row) return std::nullopt;
  return row->Text(0);
}

// An existing key takes the new permission along with the value, so a write can move it from one
// ReadData group to another.
void Account::SetData(std::string_view key, const std::string& value, std::string_view permission) {
  tx_.Run(
      "INSERT INTO user_data (player_id, key, value, permission) VALUES (?1, ?2, ?3, ?4)"
      " ON CONFLICT (player_id, key) DO UPDATE SET value = excluded.value,"
      " permission = excluded.permission",
      {id_, Text(key), value, Text(permission)});
}

// Without a key list it returns everything under the permission; an empty list returns nothing. A
// key that is absent or has another permission is simply left out, so the caller cannot tell the
// two apart.
std::map<std::string, std::string> Account::ReadData(
    const std::optional<std::vector<std::string>>& keys, std::string_view permission) {
  std::map<std::string, std::string> data;
  if (!keys) {
    for (const Row& row :
         tx_.Rows("SELECT key, value FROM user_data WHERE player_id = ?1 AND permission = ?2",
                  {id_, Text(permission)})) {
      data[row.Text(0)] = row.Text(1);
    }
    return data;
  }
  for (const std::string& key : *keys) {
    const std::optional<Row> row =
        tx_.One("SELECT value FROM user_data WHERE player_id = ?1 AND key = ?2 AND permission = ?3",
                {id_, key, Text(permission)});
    if (row) data[key] = row->Text(0);
  }
  return data;
}

// Returns the full 64-bit value, or nullopt if it was never set, while Statistics narrows its
// values to int.
std::optional<std::int64_t> Account::Statistic(std::string_view name) {
  const std::optional<Row> row =
      tx_.One("SELECT value FROM statistics WHERE player_id = ?1 AND name = ?2", {id_, Text(name)});
  if (!row) return std::nullopt;
  return row->Int(0);
}

void Account::SetStatistic(std::string_view name, std::int64_t value) {
  tx_.Run(
      "INSERT INTO statistics (player_id, name, value) VALUES (?1, ?2, ?3)"
      " ON CONFLICT (player_id, name) DO UPDATE SET value = excluded.value",
      {id_, Text(name), value});
}

std::vector<api::Statistic> Account::Statistics() {
  std::vector<api::Statistic> statistics;
  for (const Row& row :
       tx_.Rows("SELECT name, value FROM statistics WHERE player_id = ?1 ORDER BY name", {id_})) {
    statistics.push_back({row.Text(0), Clamped(row.Int(1))});
  }
  return statistics;
}

// 0 stands for a mark never set, so a mark stored as 0 looks the same.
std::int64_t Account::Mark(std::string_view name) {
  const std::optional<Row> row =
      tx_.One("SELECT ms FROM marks WHERE player_id = ?1 AND name = ?2", {id_, Text(name)});
  return row ? row->Int(0) : 0;
}

// The new time replaces the old one even if it is earlier.
void Account::SetMark(std::string_view name, std::int64_t ms) {
  tx_.Run(
      "INSERT INTO marks (player_id, name, ms) VALUES (?1, ?2, ?3)"
      " ON CONFLICT (player_id, name) DO UPDATE SET ms = excluded.ms",
      {id_, Text(name), ms});
}

}  // namespace mv::server
