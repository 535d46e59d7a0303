// What a signed-in game reads and writes of its own account outside the server-side functions:
// title data, account info, read-only user data, the inventory, the addable currencies, the
// statistic, player events and the server's time.

#include <algorithm>
#include <regex>

#include "server/accounts/game_services_accounts.h"
#include "server/accounts/social_accounts.h"
#include "server/api/economy.h"
#include "server/api/time_text.h"
#include "server/json_routes.h"
#include "server/operations/purchase_routes.h"
#include "server/secrets.h"
#include "server/storage/database.h"

namespace mv::server {
namespace {

// Lets a game read and change its own account, mostly through call.Own(), and read the title data
// that belongs to no single player. Balances and statistics go through Account, while title data,
// account info and events use SQL on the call's transaction. The handlers that change something
// check their whole input first, so a refused request leaves nothing half done.
constexpr std::size_t kMostKeys = 100;
constexpr std::size_t kMostStatistics = 10;

// No list and an empty list both pass, but TitleData treats them differently: no list asks for
// everything, an empty one for nothing.
void CheckKeys(const std::optional<std::vector<std::string>>& keys) {
  if (keys && keys->size() > kMostKeys) {
    throw ApiError(api::ErrorCode::kInvalidArgument, "at most 100 keys may be asked for at once");
  }
}

api::DataReply TitleData(Call& call, const api::KeysRequest& in) {
  CheckKeys(in.keys);
  api::DataReply reply;
  // Without a list the whole table is answered, and the limit of 100 keys does not apply.
  if (!in.keys) {
    for (const Row& row : call.tx.Rows("SELECT key, value FROM title_data")) {
      reply.data[row.Text(0)] = row.Text(1);
    }
    return reply;
  }
  // A key with no stored value is left out of the reply rather than refused, so the game must
  // expect fewer entries than it asked for.
  for (const std::string& key : *in.keys) {
    if (auto row = call.tx.One("SELECT value FROM title_data WHERE key = ?1", {key})) {
      reply.data[key] = row->Text(0);
    }
  }
  return reply;
}

api::AccountInfo AccountInfoOf(Call& call) {
  const std::optional<Row> row =
      call.tx.One("SELECT created_ms FROM players WHERE id = ?1", {call.Own().Id()});
  // Without a players row the creation time falls back to 0, the start of 1970, instead of failing
  // the call.
  api::AccountInfo info{.playerId = call.Own().Id(), .created = api::IsoUtc(row ? row->Int(0) : 0)};
  for (const Row& identity :
       call.tx.Rows("SELECT kind, external_id FROM identities WHERE player_id = ?1 ORDER BY kind",
                    {call.Own().Id()})) {
    const std::string kind = identity.Text(0);
    // Kinds not named here are passed over. The game-services link is one of them and is asked for
    // separately after the loop.
    if (kind == kSocialKind) info.socialNetworkLinked = true;
    if (kind == "custom") info.customId = identity.Text(1);
    if (kind == "ios") info.iosDeviceId = identity.Text(1);
    if (kind == "android") info.androidDeviceId = identity.Text(1);
  }
  info.androidGameServicesLinked = IsGameServicesLinked(call.tx, call.Own().Id());
  return info;
}

api::Inventory InventoryOf(Account& account) {
  api::Inventory inventory;
  inventory.items = account.Items();
  for (std::string_view currency : api::kCurrencies) {
    inventory.currencies[std::string(currency)] = static_cast<int>(account.Balance(currency));
  }
  // Only lives recharge, so this is the sole entry. It is replaced below when unlimited lives have
  // run out.
  inventory.recharges[std::string(api::kLives)] = account.RechargeOf(api::kLives);
  // A read writes nothing: unlimited lives whose end has passed show as the full set they leave,
  // which the account's next write of its lives stores.
  if (UnlimitedLivesOver(account)) {
    inventory.currencies[std::string(api::kLives)] = api::kMostLives;
    inventory.recharges[std::string(api::kLives)] =
        api::Recharge{.max = api::kMostLives, .secondsToRecharge = api::kSecondsPerLife};
  }
  return inventory;
}

// Only lives and stars can be added this way; any other currency is refused before the amount is
// looked at.
api::CurrencyBalance AddToCurrency(Account& account, const api::AddCurrency& in) {
  const bool lives = in.currency == api::kLives;
  if (!lives && in.currency != api::kStars) {
    throw ApiError(api::ErrorCode::kInvalidArgument, "only LF and SC may be added to");
  }
  const int most = lives ? api::kMostLivesAdded : api::kMostStarsAdded;
  // Zero and negative amounts are refused, so this route can never be used to spend.
  if (in.amount < 1 || in.amount > most) {
    throw ApiError(api::ErrorCode::kInvalidArgument,
                   "amount must be from 1 to " + std::to_string(most) + " for " + in.currency);
  }
  // A negative balance of lives is the unlimited marker, and adding to it would destroy it.
  // Otherwise the sum is cut off: if the most were 5, a balance of 4 and an amount of 3 would give
  // 5, not 7.
  std::int64_t balance = account.Balance(in.currency);
  if (!lives) {
    balance += in.amount;
  } else if (balance >= 0) {
    // Lives stop at their most; unlimited lives stay as they are.
    balance = std::min<std::int64_t>(api::kMostLives, balance + in.amount);
  }
  account.SetBalance(in.currency, balance);
  return api::CurrencyBalance{in.currency, static_cast<int>(balance)};
}

api::StatisticsReply UpdateStatistics(Account& account, const api::StatisticsUpdate& in) {
  if (in.statistics.size() > kMostStatistics) {
    throw ApiError(api::ErrorCode::kInvalidArgument, "at most 10 statistics at once");
  }
  // This pass only checks. Writing starts in the second loop, so a bad entry at the end cannot
  // leave earlier ones stored.
  for (const api::Statistic& statistic : in.statistics) {
    if (statistic.name != api::kLevelStatistic) {
      throw ApiError(api::ErrorCode::kInvalidArgument, "there is no statistic " + statistic.name);
    }
    if (statistic.value < 0 || statistic.value > api::kMostLevel) {
      throw ApiError(api::ErrorCode::kInvalidArgument, "Level must be from 0 to 100000");
    }
  }
  for (const api::Statistic& statistic : in.statistics) {
    // The level only ever rises here: a game that sends an old level cannot lower it.
    const std::int64_t stored = account.Statistic(statistic.name).value_or(0);
    // With 40 stored, a sent 35 keeps 40 and a sent 41 stores 41. If one request names the level
    // twice, the higher value wins in either order.
    account.SetStatistic(statistic.name, std::max<std::int64_t>(stored, statistic.value));
  }
  // Answers all of the account's statistics, not just the ones sent.
  return api::StatisticsReply{account.Statistics()};
}

api::EventReply WriteEvent(Call& call, const api::PlayerEvent& in) {
  // Static, so the pattern is built once and not for each event. regex_match needs the whole name
  // to fit: one letter plus up to 63 more characters makes the 64 of the message.
  static const std::regex kEventName("[A-Za-z][A-Za-z0-9_]{0,63}");
  if (!std::regex_match(in.eventName, kEventName)) {
    throw ApiError(api::ErrorCode::kInvalidArgument,
                   "eventName must be 1 to 64 letters, digits or _, from a letter");
  }
  // An opening brace tells a JSON object from an array, string or number. Text with a blank before
  // the brace is refused as well.
  if (!in.body.text.starts_with('{')) {
    throw ApiError(api::ErrorCode::kInvalidArgument, "body must be an object");
  }
  api::EventReply reply{RandomHex(12)};
  call.tx.Run(
      "INSERT INTO player_events (event_id, player_id, name, body, time_ms)"
      " VALUES (?1, ?2, ?3, ?4, ?5)",
      {reply.eventId, call.Own().Id(), in.eventName, in.body.text, call.now});
  return reply;
}

}  // namespace

void AddPlayerRoutes(Service& service) {
  Bind(service, api::kTitleData, TitleData);
  Bind(service, api::kAccountInfo,
       [](Call& call, const api::Empty&) { return AccountInfoOf(call); });
  Bind(service, api::kReadOnlyUserData, [](Call& call, const api::KeysRequest& in) {
    CheckKeys(in.keys);
    return api::DataReply{call.Own().ReadData(in.keys)};
  });
  Bind(service, api::kInventory,
       [](Call& call, const api::Empty&) { return InventoryOf(call.Own()); });
  Bind(service, api::kAddCurrency,
       [](Call& call, const api::AddCurrency& in) { return AddToCurrency(call.Own(), in); });
  Bind(service, api::kUpdateStatistics, [](Call& call, const api::StatisticsUpdate& in) {
    return UpdateStatistics(call.Own(), in);
  });
  Bind(service, api::kStatistics,
       [](Call& call, const api::Empty&) { return api::StatisticsReply{call.Own().Statistics()}; });
  Bind(service, api::kWriteEvent, WriteEvent);
  // Uses the call's own time, the same value that WriteEvent stores, rather than reading a clock
  // again.
  Bind(service, api::kTime,
       [](Call& call, const api::Empty&) { return api::ServerTime{api::IsoUtc(call.now)}; });
}

}  // namespace mv::server
