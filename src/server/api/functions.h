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

struct FunctionSpec {
  Function function;
  std::string_view name;
  /// The one revision that may be named; none for a function that is only called at its latest.
  std::optional<int> revision;
  /// It grants or spends, so it must carry a request id.
  bool grants = false;
  bool testOnly = false;
};

inline constexpr std::array kFunctions{
    FunctionSpec{Function::kSyncLifeRemote, "SyncLifeRemote", {}, true},
    FunctionSpec{Function::kSyncPlayCount, "SyncPlayCount", {}, true},
    FunctionSpec{Function::kLevelSync, "LevelSync", 50},
    FunctionSpec{Function::kCachedGemSync, "CachedGemSync", 69, true},
    FunctionSpec{Function::kCachedUsedBoosterSync, "CachedUsedBoosterSync", 50, true},
    FunctionSpec{Function::kGetCustomStringDatas, "GetCustomStringDatas", 71},
    FunctionSpec{Function::kUpdateCustomStringDatas, "UpdateCustomStringDatas", 71},
    FunctionSpec{Function::kMoveServerGifts, "MoveServerGifts", {}, true},
    FunctionSpec{Function::kUpdateLinkedDevice, "UpdateLinkedDevice", 50},
    FunctionSpec{Function::kDailyGiftAction, "DailyGiftAction", 96},
    FunctionSpec{Function::kGetDailyGiftTime, "GetDailyGiftTime", 66},
    FunctionSpec{Function::kSetDailyGiftClaimTime, "SetDailyGiftClaimTime", 68},
    FunctionSpec{Function::kGetFortuneTowerTime, "GetFortuneTowerTime", 64},
    FunctionSpec{Function::kSetFortuneTowerAdsTime, "SetFortuneTowerAdsTime", 64},
    FunctionSpec{Function::kPlayerSpendsGem, "PlayerSpendsGem", 69, true},
    FunctionSpec{Function::kSetFortuneTowerPlayOnTime, "SetFortuneTowerPlayOnTime", 60},
    FunctionSpec{Function::kGrantItemsToUser, "grantItemsToUser", 50, true, true},
    FunctionSpec{Function::kGiveItemsToUser, "GiveItemsToUser", 50, true, true},
    FunctionSpec{Function::kGiveItemsSync, "GiveItemsSync", 50, true, true},
    FunctionSpec{Function::kClearInventorySync, "ClearInventorySync", 50, true, true},
    FunctionSpec{Function::kGemSync, "GemSync", 50, true, true},
    FunctionSpec{Function::kCardsDataSync, "CardsDataSync", 50, false, true},
    FunctionSpec{Function::kSyncItemCounts, "SyncItemCounts", 50, true, true},
    FunctionSpec{Function::kSetPlayerLevel, "SetPlayerLevel", 50, false, true},
};

constexpr const FunctionSpec* FunctionNamed(std::string_view name) {
  for (const FunctionSpec& spec : kFunctions) {
    if (spec.name == name) return &spec;
  }
  return nullptr;
}

constexpr const FunctionSpec& SpecOf(Function function) {
  for (const FunctionSpec& spec : kFunctions) {
    if (spec.function == function) return spec;
  }
  return kFunctions.front();
}

// Parameters.

/// The push of lives, stars, events, profile and cards. The language comes as `language` when
/// `playCountDifference` is sent, else as `lang`.
struct SyncLifeParameters {
  int life = 0;
  std::optional<int> playCountDifference;
  int starCount = 0;
  std::string events;
  int ppId = 0;
  std::string profileName;
  std::string cards;
  std::optional<std::string> language;
  std::optional<std::string> lang;
  std::string unlimitedLife;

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

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("giftSenders", self.giftSenders);
    visit("giftAskers", self.giftAskers);
    visit("alreadySent", self.alreadySent);
    visit("alreadyRequested", self.alreadyRequested);
    visit("alreadyRedeemed", self.alreadyRedeemed);
  }
};

/// `action` "none" stores the lists; "send" and "request" also tell each player of `list`.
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

// Results.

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
