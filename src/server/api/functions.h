// The server-side functions that the game calls by name, each at the revision that the game
// names, with their parameter and result records. A call without a revision runs the latest; a
// revision other than the function's own is refused.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/api/records.h"

namespace mv::api {

enum class Function {
  kSyncLifeRemote,
  kSyncPlayCount,
  kLevelSync,
  kCachedGemSync,
  kCachedUsedBoosterSync,
  kGetCustomStringDatas,
  kUpdateCustomStringDatas,
  kMoveServerGifts,
  kUpdateLinkedDevice,
  kDailyGiftAction,
  kGetDailyGiftTime,
  kSetDailyGiftClaimTime,
  kGetFortuneTowerTime,
  kSetFortuneTowerAdsTime,
  kPlayerSpendsGem,
  kSetFortuneTowerPlayOnTime,
  kGrantPurchase,
  // Test operations.
  kGrantItemsToUser,
  kGiveItemsToUser,
  kGiveItemsSync,
  kClearInventorySync,
  kGemSync,
  kCardsDataSync,
  kSyncItemCounts,
  kSetPlayerLevel,
};

struct FunctionInfo {
  Function function;
  std::string_view name;
  /// The one revision that may be named; none for a function that is only called at its latest.
  std::optional<int> revision;
  /// It grants or spends, so it must carry a request id.
  bool grants = false;
  bool testOnly = false;
  /// It replaces what the server holds with what the game holds, so it carries a `PushOrder`,
  /// and one older than a snapshot already applied from the same copy of the game changes
  /// nothing.
  bool snapshot = false;
};

inline constexpr std::array kFunctions{
    FunctionInfo{Function::kSyncLifeRemote, "SyncLifeRemote", {}, true, false, true},
    FunctionInfo{Function::kSyncPlayCount, "SyncPlayCount", {}, true, false, true},
    FunctionInfo{Function::kLevelSync, "LevelSync", 50},
    FunctionInfo{Function::kCachedGemSync, "CachedGemSync", 69, true},
    FunctionInfo{Function::kCachedUsedBoosterSync, "CachedUsedBoosterSync", 50, true},
    FunctionInfo{Function::kGetCustomStringDatas, "GetCustomStringDatas", 71},
    FunctionInfo{Function::kUpdateCustomStringDatas, "UpdateCustomStringDatas", 71},
    FunctionInfo{Function::kMoveServerGifts, "MoveServerGifts", {}, true},
    FunctionInfo{Function::kUpdateLinkedDevice, "UpdateLinkedDevice", 50},
    FunctionInfo{Function::kDailyGiftAction, "DailyGiftAction", 96},
    FunctionInfo{Function::kGetDailyGiftTime, "GetDailyGiftTime", 66},
    FunctionInfo{Function::kSetDailyGiftClaimTime, "SetDailyGiftClaimTime", 68},
    FunctionInfo{Function::kGetFortuneTowerTime, "GetFortuneTowerTime", 64},
    FunctionInfo{Function::kSetFortuneTowerAdsTime, "SetFortuneTowerAdsTime", 64},
    FunctionInfo{Function::kPlayerSpendsGem, "PlayerSpendsGem", 69, true},
    FunctionInfo{Function::kSetFortuneTowerPlayOnTime, "SetFortuneTowerPlayOnTime", 60},
    FunctionInfo{Function::kGrantPurchase, "GrantPurchase", 1, true},
    FunctionInfo{Function::kGrantItemsToUser, "grantItemsToUser", 50, true, true},
    FunctionInfo{Function::kGiveItemsToUser, "GiveItemsToUser", 50, true, true},
    FunctionInfo{Function::kGiveItemsSync, "GiveItemsSync", 50, true, true},
    FunctionInfo{Function::kClearInventorySync, "ClearInventorySync", 50, true, true},
    FunctionInfo{Function::kGemSync, "GemSync", 50, true, true},
    FunctionInfo{Function::kCardsDataSync, "CardsDataSync", 50, false, true},
    FunctionInfo{Function::kSyncItemCounts, "SyncItemCounts", 50, true, true},
    FunctionInfo{Function::kSetPlayerLevel, "SetPlayerLevel", 50, false, true},
};

constexpr const FunctionInfo* FunctionNamed(std::string_view name) {
  for (const FunctionInfo& info : kFunctions) {
    if (info.name == name) return &info;
  }
  return nullptr;
}

constexpr const FunctionInfo& SpecOf(Function function) {
  for (const FunctionInfo& info : kFunctions) {
    if (info.function == function) return info;
  }
  return kFunctions.front();
}

// Parameters.

/// The push of lives, stars, events, profile and cards. The language comes as `language` when
/// `playCountDifference` is sent, else as `lang`.
/// The longest profile name the server keeps, in bytes of UTF-8.
inline constexpr std::size_t kMostProfileNameBytes = 100;

struct SyncLifeParameters {
  int life = 0;
  std::optional<int> playCountDifference;
  int starCount = 0;
  std::string events;
  int ppId = 0;
  /// Left out, the name the server holds stays.
  std::optional<std::string> profileName;
  std::string cards;
  std::optional<std::string> language;
  std::optional<std::string> lang;
  std::string unlimitedLife;
  /// When unlimited lives end, in UTC milliseconds; 0 or left out when they are not running. The
  /// server keeps the later of this and the end it granted.
  std::optional<std::int64_t> unlimitedLifeEnd;
  /// When the game's next life falls due, in UTC milliseconds by the device's clock; left out
  /// while its lives are full or unlimited. Lives it sets below full refill from half an hour
  /// before, if that is within the last half hour by the server's clock; otherwise, and for a
  /// game that sends none, their refill goes on as the server counts it.
  std::optional<std::int64_t> nextLifeAt;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("life", self.life);
    visit("playCountDifference", self.playCountDifference);
    visit("starCount", self.starCount);
    visit("events", self.events);
    visit("ppId", self.ppId);
    visit("profileName", self.profileName);
    visit("cards", self.cards);
    visit("language", self.language);
    visit("lang", self.lang);
    visit("unlimitedLife", self.unlimitedLife);
    visit("unlimitedLifeEnd", self.unlimitedLifeEnd);
    visit("nextLifeAt", self.nextLifeAt);
  }
};

/// `life` is the count before the life that starts a level is spent.
struct PlayCountParameters {
  int playCount = 0;
  int life = 0;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("playCount", self.playCount);
    visit("life", self.life);
  }
};

struct LevelParameters {
  int level = 0;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("level", self.level);
  }
};

/// A change of the gem balance: gems earned or spent while offline, or a price as a negative.
struct GemChangeParameters {
  int cachedGem = 0;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("cachedGem", self.cachedGem);
  }
};

struct BoosterChange {
  int ct = 0;
  std::string id;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("ct", self.ct);
    visit("id", self.id);
  }
};

/// The game's booster cache, whose JSON text `CachedBoosterParameters` carries.
struct BoosterChanges {
  std::vector<BoosterChange> usedBoosters;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("usedBoosters", self.usedBoosters);
  }
};

struct CachedBoosterParameters {
  std::string cachedUsedBoosters;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("cachedUsedBoosters", self.cachedUsedBoosters);
  }
};

struct CustomString {
  std::string p;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("p", self.p);
  }
};

/// Kept URL-escaped under the read-only key `customStringDatas`.
struct CustomStrings {
  std::vector<CustomString> customString;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("customString", self.customString);
  }
};

struct CustomStringUpdate {
  int paramIndex = 0;
  std::string paramValue;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("paramIndex", self.paramIndex);
    visit("paramValue", self.paramValue);
  }
};

/// "android", "ios" or "other".
struct LinkedDeviceParameters {
  std::string platform;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("platform", self.platform);
  }
};

/// Player ids: who sent or asked, and what the player did today.
struct DailyLists {
  std::vector<std::string> giftSenders;
  std::vector<std::string> giftAskers;
  std::vector<std::string> alreadySent;
  std::vector<std::string> alreadyRequested;
  std::vector<std::string> alreadyRedeemed;
  /// The local date, "YYYY-MM-DD", on which the game last emptied the three day lists; none in a
  /// record stored before it was kept.
  std::optional<std::string> listsDay;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("giftSenders", self.giftSenders);
    visit("giftAskers", self.giftAskers);
    visit("alreadySent", self.alreadySent);
    visit("alreadyRequested", self.alreadyRequested);
    visit("alreadyRedeemed", self.alreadyRedeemed);
    visit("listsDay", self.listsDay);
  }
};

/// The server keeps `giftSenders` and `giftAskers` itself and takes the day's three lists from
/// the game. `action` "none" with a `list` is an accept of those senders (refused if one sent
/// nothing): it takes from `giftSenders`, in the order named, no more of them than the lives the
/// server counts missing to the most, whose lives it adds to the balance itself; the others stay
/// there and out of `alreadyRedeemed`. "send" takes the players of `list` from `giftAskers` and
/// adds the player to each one's `giftSenders`, passing over those it sent a life to on the same
/// UTC day; "request" adds the player to each one's `giftAskers`. An accept carries a request id,
/// so that a resend changes nothing. The day lists of a call made for an older `listsDay` than the
/// stored one are not taken, and an accept may name each sender once.
struct DailyGiftParameters {
  DailyLists dailyLists;
  std::string action;
  std::optional<std::vector<std::string>> list;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("DailyLists", self.dailyLists);
    visit("action", self.action);
    visit("list", self.list);
  }
};

/// The senders whose lives an accept took, one life each; empty for the other actions.
struct DailyGiftResult {
  std::vector<std::string> redeemed;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("redeemed", self.redeemed);
  }
};

/// Instants in UTC milliseconds, 0 for never.
struct DailyGiftTimes {
  std::int64_t lastTime = 0;
  std::string serverTime;
  std::int64_t streakStartsAt = 0;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("lastTime", self.lastTime);
    visit("serverTime", self.serverTime);
    visit("streakStartsAt", self.streakStartsAt);
  }
};

struct TowerTimes {
  std::int64_t lastFortuneTowerEntryWithAds = 0;
  std::int64_t lastFortuneTowerPlayOnWithAds = 0;
  std::string serverTime;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("lastFortuneTowerEntryWithAds", self.lastFortuneTowerEntryWithAds);
    visit("lastFortuneTowerPlayOnWithAds", self.lastFortuneTowerPlayOnWithAds);
    visit("serverTime", self.serverTime);
  }
};

/// Booster ids, one for each booster granted.
struct BoosterGrant {
  std::vector<std::string> boosterId;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("boosterId", self.boosterId);
  }
};

struct GemBalanceParameters {
  int gem = 0;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("gem", self.gem);
  }
};

struct CardsDataParameters {
  std::string dataString;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("dataString", self.dataString);
  }
};

struct ItemCountsParameters {
  std::vector<std::string> nameArr;
  std::vector<int> countArr;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("nameArr", self.nameArr);
    visit("countArr", self.countArr);
  }
};

/// A purchase to be paid out: the store's receipt, the product it is for (its suffix) and the
/// table of unlimited-lives minutes that the screen it was bought on pays ("bank" or "popup").
struct PurchaseParameters {
  std::string receipt;
  std::string product;
  std::string minutesTable;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("receipt", self.receipt);
    visit("product", self.product);
    visit("minutesTable", self.minutesTable);
  }
};

// Results.

/// What a receipt paid out. Asked again for the same receipt, the server answers the same grant
/// and pays nothing more; `unlimitedLifeEnd` is then the end as it was first granted.
struct PurchaseGrant {
  std::string receipt;
  std::string product;
  int gems = 0;
  /// The boosters given, by the server's ids; those of none are left out.
  std::vector<BoosterChange> boosters;
  int unlimitedMinutes = 0;
  /// When the player's unlimited lives end after this grant, in UTC milliseconds; 0 for none.
  std::int64_t unlimitedLifeEnd = 0;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("receipt", self.receipt);
    visit("product", self.product);
    visit("gems", self.gems);
    visit("boosters", self.boosters);
    visit("unlimitedMinutes", self.unlimitedMinutes);
    visit("unlimitedLifeEnd", self.unlimitedLifeEnd);
  }
};

struct LevelResult {
  int level = 0;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("level", self.level);
  }
};

struct BalanceResult {
  int balance = 0;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("balance", self.balance);
  }
};

struct BoosterCounts {
  std::vector<InventoryItem> boosters;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("boosters", self.boosters);
  }
};

struct GiftResult {
  int moved = 0;
  int gems = 0;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("moved", self.moved);
    visit("gems", self.gems);
  }
};

/// `PlayerSpendsGem` answers with the bare number: 1 when the gems were charged, 0 when the
/// balance was short.
inline constexpr int kCharged = 1;
inline constexpr int kNotCharged = 0;

}  // namespace mv::api
