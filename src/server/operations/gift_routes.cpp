// Trades between friends: opening one, and the player's open trades.

#include <algorithm>

#include "server/accounts/social_accounts.h"
#include "server/api/gifts.h"
#include "server/json_routes.h"
#include "server/secrets.h"
#include "server/storage/database.h"

namespace mv::server {
namespace {

// Opens trades between players linked to the social network and lists those a player has opened or
// is named in. Open checks the whole request before it writes, then stores one row in trades and
// one in trade_players for each allowed player. Trades reads both tables back and has TradeOf
// rebuild each trade.
[[noreturn]] void Refuse(const std::string& message) {
  throw ApiError(api::ErrorCode::kInvalidArgument, message);
}

// The name serves only the message, as both item lists pass through here. An empty list is
// accepted; Open refuses the case where both are empty.
void CheckItems(const std::vector<std::string>& items, std::string_view name) {
  if (items.size() > api::kMostTradeItems) Refuse(std::string(name) + " names too many items");
  for (const std::string& item : items) {
    if (item != api::kLifeItem) Refuse(std::string(name) + " names an item that cannot be traded");
  }
}

api::Trade Open(Call& call, const api::OpenTrade& in) {
  Limit(call, Limited::kGifts);
  const std::string& own = call.Own().Id();
  // The list is sorted because unique drops only equal neighbours: b, a, b becomes a, b, b and
  // then a, b.
  std::vector<std::string> allowed = in.allowedPlayerIds;
  std::ranges::sort(allowed);
  const auto [repeats, end] = std::ranges::unique(allowed);
  allowed.erase(repeats, end);
  if (allowed.empty()) Refuse("allowedPlayerIds names no player");
  // Counted after the repeats are gone, so naming a friend twice uses up one place. It also bounds
  // the lookups in the loop below.
  if (allowed.size() > api::kMostTradePlayers) Refuse("allowedPlayerIds names too many players");
  CheckItems(in.offeredItems, "offeredItems");
  CheckItems(in.requestedItems, "requestedItems");
  // One side may be empty, so a trade can purely give or purely ask.
  if (in.offeredItems.empty() && in.requestedItems.empty()) Refuse("the trade names no item");
  // Only friends trade: both ends are linked to the social network, where all are friends.
  if (!IsLinkedToSocial(call.tx, own)) Refuse("the player has no friends to trade with");
  // Every player is checked before the first insert, so one bad id refuses the whole trade.
  for (const std::string& id : allowed) {
    if (id == own) Refuse("a player cannot trade with itself");
    if (!IsLinkedToSocial(call.tx, id)) Refuse("there is no friend " + id);
  }

  api::Trade trade{.tradeId = RandomHex(12),
                   .offeringPlayerId = own,
                   .allowedPlayerIds = allowed,
                   .offeredItems = in.offeredItems,
                   .requestedItems = in.requestedItems,
                   .openedAt = call.now};
  call.tx.Run(
      "INSERT INTO trades (trade_id, player_id, offered, requested, opened_ms)"
      " VALUES (?1, ?2, ?3, ?4, ?5)",
      {trade.tradeId, own, Json(trade.offeredItems).dump(), Json(trade.requestedItems).dump(),
       trade.openedAt});
  // Without repeats in the list, the join in Trades finds a trade once for each player.
  for (const std::string& id : allowed) {
    call.tx.Run("INSERT INTO trade_players (trade_id, player_id) VALUES (?1, ?2)",
                {trade.tradeId, id});
  }
  return trade;
}

// Reads columns by position, so both queries in Trades must select trade_id, player_id, offered,
// requested and opened_ms in this order. The allowed players take a further query for each trade.
api::Trade TradeOf(Transaction& tx, const Row& row) {
  api::Trade trade{.tradeId = row.Text(0),
                   .offeringPlayerId = row.Text(1),
                   .offeredItems = Json::parse(row.Text(2)).get<std::vector<std::string>>(),
                   .requestedItems = Json::parse(row.Text(3)).get<std::vector<std::string>>(),
                   .openedAt = row.Int(4)};
  for (const Row& player :
       tx.Rows("SELECT player_id FROM trade_players WHERE trade_id = ?1 ORDER BY player_id",
               {trade.tradeId})) {
    trade.allowedPlayerIds.push_back(player.Text(0));
  }
  return trade;
}

// Opened holds the player's own trades, offered those that name the player. Open refuses the
// player's own id, so a trade it stored lands in only one of the two.
api::PlayerTrades Trades(Call& call, const api::Empty&) {
  const std::string& own = call.Own().Id();
  api::PlayerTrades trades;
  for (const Row& row : call.tx.Rows("SELECT trade_id, player_id, offered, requested, opened_ms"
                                     " FROM trades WHERE player_id = ?1"
                                     " ORDER BY opened_ms, trade_id",
                                     {own})) {
    trades.opened.push_back(TradeOf(call.tx, row));
  }
  for (const Row& row : call.tx.Rows(
           "SELECT t.trade_id, t.player_id, t.offered, t.requested, t.opened_ms FROM trades t"
           " JOIN trade_players p ON p.trade_id = t.trade_id WHERE p.player_id = ?1"
           " ORDER BY t.opened_ms, t.trade_id",
           {own})) {
    trades.offered.push_back(TradeOf(call.tx, row));
  }
  return trades;
}

}  // namespace

void AddGiftRoutes(Service& service) {
  Bind(service, api::kOpenTrade, Open);
  Bind(service, api::kPlayerTrades, Trades);
}

}  // namespace mv::server
