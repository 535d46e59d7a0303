// Trades between friends: a player offers items and asks for others, and only the players the
// trade allows may see it. The friends popup opens one that offers nothing and asks each friend
// it allows for one life; nothing in the game accepts such a trade yet.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "server/api/records.h"
#include "server/api/routes.h"
#include "server/api/social.h"

namespace mv::api {

/// What a trade may ask for.
inline constexpr std::string_view kLifeItem = "Life";
/// The most players one trade allows, as many as the friends list names, and the most items it
/// names.
inline constexpr std::size_t kMostTradePlayers = kMostFriends;
inline constexpr std::size_t kMostTradeItems = 10;

/// Opens a trade that only `allowedPlayerIds`, who must all be the player's friends, may take.
struct OpenTrade {
  std::vector<std::string> allowedPlayerIds;
  std::vector<std::string> offeredItems;
  std::vector<std::string> requestedItems;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("allowedPlayerIds", self.allowedPlayerIds);
    visit("offeredItems", self.offeredItems);
    visit("requestedItems", self.requestedItems);
  }
};

struct Trade {
  std::string tradeId;
  std::string offeringPlayerId;
  std::vector<std::string> allowedPlayerIds;
  std::vector<std::string> offeredItems;
  std::vector<std::string> requestedItems;
  /// When it was opened, in UTC milliseconds.
  std::int64_t openedAt = 0;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("tradeId", self.tradeId);
    visit("offeringPlayerId", self.offeringPlayerId);
    visit("allowedPlayerIds", self.allowedPlayerIds);
    visit("offeredItems", self.offeredItems);
    visit("requestedItems", self.requestedItems);
    visit("openedAt", self.openedAt);
  }
};

/// The open trades that the player opened, and those offered to the player, oldest first.
struct PlayerTrades {
  std::vector<Trade> opened;
  std::vector<Trade> offered;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("opened", self.opened);
    visit("offered", self.offered);
  }
};

inline constexpr Route<OpenTrade, Trade> kOpenTrade{"/v1/trades/open", Access::kWrites};
inline constexpr Route<Empty, PlayerTrades> kPlayerTrades{"/v1/trades"};

}  // namespace mv::api
