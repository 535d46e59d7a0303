// The server-side functions that the game calls by name: the profile push, the offline cache's
// flush, the custom strings, gifts, the linked device, the daily lists, the daily gift and the
// fortune tower, and on a test server the developer's test functions.

#include <algorithm>
#include <array>
#include <functional>
#include <iterator>
#include <map>
#include <utility>

#include "server/accounts/social_accounts.h"
#include "server/api/economy.h"
#include "server/api/functions.h"
#include "server/api/social.h"
#include "server/api/time_text.h"
#include "server/api/url_text.h"
#include "server/json_routes.h"
#include "server/operations/purchase_routes.h"
#include "server/secrets.h"
#include "server/storage/database.h"

namespace mv::server {
namespace {

/// What a function works with: the call, its parameters, and a snapshot's place among the
/// pushes of the copy of the game that sent it.
struct Invocation {
  Call& call;
  const Json& parameters;
  const std::optional<api::PushOrder>& order;
};
using Handler = std::function<Json(const Invocation&)>;

constexpr int kMostPlayCount = 1'000'000'000;
constexpr int kMostStars = 10'000'000;
constexpr int kMostPictureIndex = 10'000;
constexpr std::size_t kMostCustomStringBytes = 1024;
constexpr std::size_t kMostDailyListLength = 1000;
constexpr std::size_t kMostGrantedBoosters = 1000;
constexpr std::size_t kMostDeviceBytes = 64;
constexpr std::int64_t kMostPushes = std::int64_t{1} << 53;

constexpr std::string_view kDailyGiftClaim = "dailyGiftClaim";
constexpr std::string_view kDailyGiftStreak = "dailyGiftStreak";
constexpr std::string_view kTowerEntryWithAds = "towerEntryWithAds";
constexpr std::string_view kTowerPlayOnWithAds = "towerPlayOnWithAds";

[[noreturn]] void Refuse(const std::string& message) {
  throw ApiError(api::ErrorCode::kInvalidArgument, message);
}

void CheckRange(std::int64_t value, std::int64_t least, std::int64_t most, std::string_view name) {
  if (value < least || value > most) {
    Refuse(std::string(name) + " must be from " + std::to_string(least) + " to " +
           std::to_string(most));
  }
}

bool IsBooster(std::string_view id) {
  return std::ranges::find(api::kBoosterIds, id) != api::kBoosterIds.end();
}

std::string_view CheckedBooster(const std::string& id) {
  if (!IsBooster(id)) Refuse("there is no booster " + id);
  return *std::ranges::find(api::kBoosterIds, id);
}

void AddBooster(Account& account, std::string_view id, std::int64_t change) {
  // A delta that would go below none clamps there: refusing it would have the game send it for
  // ever.
  const std::int64_t uses = std::max<std::int64_t>(0, account.Uses(id) + change);
  account.SetUses(id, api::kBoosterClass, uses);
}

api::BoosterCounts BoostersOf(Account& account) {
  api::BoosterCounts counts;
  for (api::InventoryItem& item : account.Items()) {
    if (item.itemClass == api::kBoosterClass) counts.boosters.push_back(std::move(item));
  }
  return counts;
}

int StoredLevel(Account& account) {
  const std::optional<std::string> text = account.Data("playerLevel");
  if (!text) return 0;
  try {
    return std::stoi(*text);
  } catch (const std::exception&) {
    return 0;
  }
}

void SetLevel(Account& account, int level) {
  account.SetData("playerLevel", std::to_string(level));
}

// The custom strings are kept URL-escaped, as the game reads them.
api::CustomStrings CustomStringsOf(Account& account) {
  api::CustomStrings strings;
  if (const std::optional<std::string> stored = account.Data("customStringDatas")) {
    const Json json = Json::parse(api::UrlUnescaped(*stored), nullptr, false);
    try {
      strings = api::ReadRecord<api::CustomStrings>(json);
    } catch (const api::RecordError&) {
      strings = {};
    }
  }
  strings.customString.resize(api::kCustomStringCount, api::CustomString{"0"});
  return strings;
}

void StoreCustomStrings(Account& account, const api::CustomStrings& strings) {
  account.SetData("customStringDatas", api::UrlEscaped(api::WriteRecord(strings).dump()));
}

// The profile push and the flush of the offline cache.

// The snapshots. Each copy of the game counts its own pushes, so their order is known only
// among the pushes of one copy: an older one from the same copy, such as a resend that was lost
// on its way and goes again after a newer push, is answered as applied and changes nothing.
// Between two copies the later arrival wins, and the next login's play counts settle which side
// is kept. Lives are written by both snapshots, and so keep an order of their own.

constexpr std::string_view kLivesOrder = "lives";

/// Marks: the newest applied push of each kind from each copy, and, without a copy's name,
/// whether any ordered push of that kind was ever applied.
std::string OrderMark(std::string_view kind, std::string_view device = {}) {
  std::string mark = "push:" + std::string(kind);
  if (!device.empty()) mark += ":" + std::string(device);
  return mark;
}

struct Admission {
  bool isNewest = false;
  bool setsLives = false;
};

/// Whether a snapshot is the newest of its copy, for its own kind and for lives, and if so
/// records it as the newest.
Admission Admit(Account& account, std::string_view kind,
                const std::optional<api::PushOrder>& order) {
  if (!order) {
    // Sent by a game from before snapshots were ordered, so older than any that was.
    return {account.Mark(OrderMark(kind)) == 0, account.Mark(OrderMark(kLivesOrder)) == 0};
  }
  const bool plain = std::ranges::all_of(order->device, [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
  });
  if (order->device.empty() || order->device.size() > kMostDeviceBytes || !plain) {
    Refuse("pushOrder.device must be 1 to 64 letters, digits, - or _");
  }
  CheckRange(order->push, 1, kMostPushes, "pushOrder.push");
  const Admission admission{order->push > account.Mark(OrderMark(kind, order->device)),
                            order->push > account.Mark(OrderMark(kLivesOrder, order->device))};
  if (!admission.isNewest) return {};
  account.SetMark(OrderMark(kind, order->device), order->push);
  account.SetMark(OrderMark(kind), 1);
  if (admission.setsLives) {
    account.SetMark(OrderMark(kLivesOrder, order->device), order->push);
    account.SetMark(OrderMark(kLivesOrder), 1);
  }
  return admission;
}

void Check(const api::SyncLifeParameters& in) {
  CheckRange(in.life, api::kUnlimitedLivesMarker, api::kMostLivesAdded, "life");
  if (in.playCountDifference) {
    CheckRange(*in.playCountDifference, 0, kMostPlayCount, "playCountDifference");
  }
  CheckRange(in.starCount, 0, kMostStars, "starCount");
  CheckRange(in.ppId, 0, kMostPictureIndex, "ppId");
  if (in.profileName && in.profileName->size() > api::kMostProfileNameBytes) {
    Refuse("profileName may hold at most 100 bytes");
  }
  if (!in.language && !in.lang) Refuse("language (or lang) is missing");
}

void Check(const api::PlayCountParameters& in) {
  CheckRange(in.playCount, 0, kMostPlayCount, "playCount");
  CheckRange(in.life, api::kUnlimitedLivesMarker, api::kMostLivesAdded, "life");
}

/// Whether unlimited lives that were bought or pushed still run, whatever a snapshot says.
bool UnlimitedLivesRun(Account& account) { return UnlimitedLifeEnd(account) > account.Now(); }

Json SyncLifeRemote(Account& account, const api::SyncLifeParameters& in, bool setsLives) {
  const std::string& language = in.language ? *in.language : *in.lang;
  if (in.unlimitedLifeEnd) CheckRange(*in.unlimitedLifeEnd, 0, kMostPushes, "unlimitedLifeEnd");
  if (in.nextLifeAt) CheckRange(*in.nextLifeAt, 0, kMostPushes, "nextLifeAt");
  const std::int64_t pushedEnd = in.unlimitedLifeEnd.value_or(0);
  // A snapshot taken before a grant reached the game would shorten what was bought: the later
  // end is kept, and the period of an earlier one is not written over it.
  const bool shortens = UnlimitedLivesRun(account) && pushedEnd < UnlimitedLifeEnd(account);
  KeepLaterUnlimitedLifeEnd(account, pushedEnd);
  if (setsLives) {
    // A negative count is the unlimited marker, kept as it comes.
    const int life = in.life >= 0 ? std::min(in.life, api::kMostLives) : in.life;
    // Lives spent before the game's login came through were never heard of here: their refill
    // runs from the spend, as the game counts it, not from this push.
    std::optional<std::int64_t> refillFrom;
    if (in.nextLifeAt) refillFrom = *in.nextLifeAt - api::kSecondsPerLife * 1000LL;
    account.SetBalance(api::kLives, UnlimitedLivesRun(account) ? api::kUnlimitedLivesMarker : life,
                       refillFrom);
    EndUnlimitedLivesIfOver(account);
  }
  if (in.playCountDifference) {
    account.SetUses(api::kPlayCountItem, api::kPlayCountClass,
                    account.Uses(api::kPlayCountItem) + *in.playCountDifference);
  }
  account.SetData("Stars", std::to_string(in.starCount));
  account.SetData("Events", in.events);
  if (in.profileName) account.SetData("ProfileName", *in.profileName);
  account.SetData("PpId", std::to_string(in.ppId));
  account.SetData("Cards", in.cards);
  account.SetData("Language", language);
  if (!shortens || !account.Data("UnlimitedLife"))
    account.SetData("UnlimitedLife", in.unlimitedLife);
  return {{"life", account.Balance(api::kLives)}};
}

Json SyncPlayCount(Account& account, const api::PlayCountParameters& in, bool setsLives) {
  EndUnlimitedLivesIfOver(account);
  account.SetUses(api::kPlayCountItem, api::kPlayCountClass, in.playCount);
  if (setsLives && in.life >= 0 && !UnlimitedLivesRun(account)) {
    // The life that starts the level is spent; from no life at all there is none to spend, and
    // going below none would read as the unlimited marker.
    account.SetBalance(api::kLives, std::clamp(in.life - 1, 0, api::kMostLives));
  }
  return {{"playCount", in.playCount}, {"life", account.Balance(api::kLives)}};
}

/// What an older snapshot is answered: what the server holds, as a newer one's answer says it.
Json SyncLifeAnswer(Account& account) { return {{"life", account.Balance(api::kLives)}}; }
Json PlayCountAnswer(Account& account) {
  return {{"playCount", account.Uses(api::kPlayCountItem)}, {"life", account.Balance(api::kLives)}};
}

api::LevelResult LevelSync(Account& account, const api::LevelParameters& in) {
  CheckRange(in.level, 1, api::kMostLevel, "level");
  // A game that had no profile read before its flush may send a lower level than it reached.
  const int level = std::max(StoredLevel(account), in.level);
  if (level != StoredLevel(account)) SetLevel(account, level);
  return {level};
}

api::BalanceResult CachedGemSync(Account& account, const api::GemChangeParameters& in) {
  CheckRange(in.cachedGem, -api::kMostGemChange, api::kMostGemChange, "cachedGem");
  // The game has handed these gems out already: refusing the change would have it sent for
  // ever, so the balance stops at its bounds instead.
  const std::int64_t gems =
      std::clamp<std::int64_t>(account.Balance(api::kGems) + in.cachedGem, 0, api::kMostBalance);
  account.SetBalance(api::kGems, gems);
  return {static_cast<int>(gems)};
}

api::BoosterCounts CachedUsedBoosterSync(Account& account, const api::CachedBoosterParameters& in) {
  const auto changes = ReadArguments<api::BoosterChanges>(
      ParseJsonText(in.cachedUsedBoosters, "cachedUsedBoosters"), "cachedUsedBoosters");
  // The cap holds for each booster's sum: the game lists each booster once, and a list that
  // names one several times must not carry more than one entry could.
  std::map<std::string_view, std::int64_t> sums;
  for (const api::BoosterChange& change : changes.usedBoosters) {
    CheckRange(change.ct, -api::kMostBoosterChange, api::kMostBoosterChange, "ct");
    sums[CheckedBooster(change.id)] += change.ct;
  }
  for (const auto& [id, sum] : sums) {
    CheckRange(sum, -api::kMostBoosterChange, api::kMostBoosterChange,
               "the sum of ct for " + std::string(id));
  }
  for (const api::BoosterChange& change : changes.usedBoosters) {
    AddBooster(account, change.id, change.ct);
  }
  return BoostersOf(account);
}

api::CustomStrings GetCustomStringDatas(Account& account) {
  api::CustomStrings strings = CustomStringsOf(account);
  if (!account.Data("customStringDatas")) StoreCustomStrings(account, strings);
  return strings;
}

api::CustomStrings UpdateCustomStringDatas(Account& account, const api::CustomStringUpdate& in) {
  CheckRange(in.paramIndex, 0, api::kCustomStringCount - 1, "paramIndex");
  if (in.paramValue.size() > kMostCustomStringBytes) Refuse("paramValue may hold 1024 bytes");
  api::CustomStrings strings = CustomStringsOf(account);
  strings.customString[static_cast<std::size_t>(in.paramIndex)].p = in.paramValue;
  StoreCustomStrings(account, strings);
  return strings;
}

api::GiftResult MoveServerGifts(Account& account) {
  const std::int64_t gifts = std::max<std::int64_t>(0, account.Balance(api::kGiftedGems));
  std::int64_t gems = account.Balance(api::kGems);
  // What the balance has no room for stays a gift.
  const std::int64_t moved = std::min(gifts, api::kMostBalance - gems);
  if (moved > 0) {
    gems += moved;
    account.SetBalance(api::kGems, gems);
    account.SetBalance(api::kGiftedGems, gifts - moved);
  }
  return {static_cast<int>(moved), static_cast<int>(gems)};
}

api::Empty UpdateLinkedDevice(Account& account, const api::LinkedDeviceParameters& in) {
  if (in.platform != "android" && in.platform != "ios" && in.platform != "other") {
    Refuse("platform must be android, ios or other");
  }
  account.SetData("platform", in.platform);
  return {};
}

// The friends' daily lists.

void CheckList(const std::vector<std::string>& ids, std::size_t most, std::string_view name) {
  if (ids.size() > most) Refuse(std::string(name) + " holds too many players");
}

api::DailyLists ListsOf(Account& account) {
  const std::optional<std::string> stored = account.Data("dailyGiftLists");
  if (!stored) return {};
  try {
    return api::ReadRecord<api::DailyLists>(Json::parse(*stored, nullptr, false));
  } catch (const api::RecordError&) {
    return {};
  }
}

/// Removes the first appearance of each of `ids` from `list`; false if one is not there.
bool RemoveEach(std::vector<std::string>& list, const std::vector<std::string>& ids) {
  for (const std::string& id : ids) {
    const auto found = std::ranges::find(list, id);
    if (found == list.end()) return false;
    list.erase(found);
  }
  return true;
}

/// A day, or none as in a record kept before days were.
void CheckDay(const std::string& day) {
  if (day.empty()) return;
  const bool dated = day.size() == 10 && std::ranges::all_of(day, [i = 0](char c) mutable {
                       const bool dash = i == 4 || i == 7;
                       ++i;
                       return dash ? c == '-' : c >= '0' && c <= '9';
                     });
  if (!dated) Refuse("DailyLists.listsDay must be a date, YYYY-MM-DD");
}

// The day lists belong to the day the game last emptied them on, which the record keeps, so that
// every copy of the game on the account empties them once a day. A call made for an older day, as
// an accept sent again after another copy began today, leaves today's lists as they are.
bool TakeDayLists(api::DailyLists& stored, const api::DailyLists& sent) {
  if (sent.listsDay.value_or("") < stored.listsDay.value_or("")) return false;
  stored.alreadySent = sent.alreadySent;
  stored.alreadyRequested = sent.alreadyRequested;
  stored.alreadyRedeemed = sent.alreadyRedeemed;
  stored.listsDay = sent.listsDay;
  return true;
}

/// Lives are given only up to the most, counted and given here: a kept accept that arrives after
/// the lives refilled takes nothing, and of two copies accepting at once the second finds the
/// lives the first took.
std::vector<std::string> Redeem(Account& own, api::DailyLists& lists,
                                const std::vector<std::string>& named, bool tookDayLists) {
  const std::int64_t lives = own.Balance(api::kLives);
  const std::size_t missing =
      lives < 0 ? 0 : static_cast<std::size_t>(std::max<std::int64_t>(0, api::kMostLives - lives));
  const std::vector<std::string> taken(named.begin(),
                                       named.begin() + std::min(missing, named.size()));
  RemoveEach(lists.giftSenders, taken);
  if (!taken.empty()) own.SetBalance(api::kLives, lives + static_cast<std::int64_t>(taken.size()));
  // The game counted every sender it named as accepted today; those left wait as they were.
  if (tookDayLists) {
    for (auto left = named.begin() + static_cast<std::ptrdiff_t>(taken.size()); left != named.end();
         ++left) {
      auto& redeemed = lists.alreadyRedeemed;
      const auto last = std::ranges::find(redeemed.rbegin(), redeemed.rend(), *left);
      if (last != redeemed.rend()) redeemed.erase(std::next(last).base());
    }
  }
  return taken;
}

// A sender's life reaches a friend once a UTC day of the server's clock, whatever the game's own
// day lists say.
bool SentLifeToday(Call& call, const std::string& friendId) {
  const std::optional<Row> row =
      call.tx.One("SELECT utc_day FROM life_sends WHERE player_id = ?1 AND friend_id = ?2",
                  {call.Own().Id(), friendId});
  return row && row->Int(0) == api::UtcDay(call.now);
}

void RecordLifeSent(Call& call, const std::string& friendId) {
  call.tx.Run(
      "INSERT INTO life_sends (player_id, friend_id, utc_day) VALUES (?1, ?2, ?3)"
      " ON CONFLICT (player_id, friend_id) DO UPDATE SET utc_day = excluded.utc_day",
      {call.Own().Id(), friendId, api::UtcDay(call.now)});
}

// Who sent and who asked is the server's alone: friends add to those lists while the game holds
// an older copy, so storing the game's copy would lose them. The game's record is taken only for
// the day's own actions.
api::DailyGiftResult DailyGiftAction(Call& call, const api::DailyGiftParameters& in) {
  const api::DailyLists& sent = in.dailyLists;
  for (const auto* list : {&sent.giftSenders, &sent.giftAskers, &sent.alreadySent,
                           &sent.alreadyRequested, &sent.alreadyRedeemed}) {
    CheckList(*list, kMostDailyListLength, "DailyLists");
  }
  const bool sends = in.action == "send";
  if (!sends && in.action != "request" && in.action != "none") {
    Refuse("action must be none, send or request");
  }
  if (in.action != "none" && !in.list) Refuse("list is missing: " + in.action + " names players");
  if (in.action != "none") Limit(call, Limited::kGifts);
  const std::vector<std::string> inOrder = in.list.value_or(std::vector<std::string>{});
  CheckList(inOrder, api::kMostFriends, "list");
  std::vector<std::string> named = inOrder;
  std::ranges::sort(named);
  const auto [repeats, end] = std::ranges::unique(named);
  // The game gives a life for each sender its accept names.
  if (repeats != end && in.action == "none") Refuse("list names a sender twice");
  named.erase(repeats, end);
  if (sent.listsDay) CheckDay(*sent.listsDay);

  Account& own = call.Own();
  api::DailyLists lists = ListsOf(own);
  const bool tookDayLists = TakeDayLists(lists, sent);
  if (in.action == "none") {
    // An accept names the senders whose lives it takes, and each must still be waiting, so that
    // one life cannot be taken twice; whoever sent one since the game read the lists stays.
    std::vector<std::string> waiting = lists.giftSenders;
    if (!RemoveEach(waiting, named)) Refuse("list names a player who sent nothing");
    api::DailyGiftResult result{Redeem(own, lists, inOrder, tookDayLists)};
    own.SetData("dailyGiftLists", api::WriteRecord(lists).dump());
    return result;
  }

  // Lives go only between friends: anyone else named is passed over.
  std::vector<std::string> friends;
  std::ranges::copy_if(named, std::back_inserter(friends),
                       [&](const std::string& id) { return AreFriends(call.tx, own.Id(), id); });
  if (friends.empty()) Refuse("list names no friend of the player: nobody to " + in.action);
  if (sends) {
    std::erase_if(lists.giftAskers,
                  [&](const std::string& id) { return std::ranges::binary_search(friends, id); });
    // So is a friend who has had this sender's life today: an asker is answered all the same.
    std::erase_if(friends, [&](const std::string& id) { return SentLifeToday(call, id); });
  }
  own.SetData("dailyGiftLists", api::WriteRecord(lists).dump());
  for (const std::string& id : friends) {
    if (sends) RecordLifeSent(call, id);
    Account other(call.tx, id, call.now);
    if (!other.Lock()) Refuse("there is no player " + id);
    api::DailyLists theirs = ListsOf(other);
    std::vector<std::string>& told = sends ? theirs.giftSenders : theirs.giftAskers;
    if (std::ranges::find(told, own.Id()) == told.end() && told.size() < kMostDailyListLength) {
      told.push_back(own.Id());
    }
    other.SetData("dailyGiftLists", api::WriteRecord(theirs).dump());
  }
  return {};
}

// The daily gift and the fortune tower.

api::DailyGiftTimes DailyGiftTimes(Call& call) {
  return {call.Own().Mark(kDailyGiftClaim), api::IsoUtc(call.now),
          call.Own().Mark(kDailyGiftStreak)};
}

api::DailyGiftTimes SetDailyGiftClaimTime(Call& call) {
  Account& account = call.Own();
  const std::int64_t last = account.Mark(kDailyGiftClaim);
  // A claim a calendar day or less after the last one goes on with the streak.
  if (last == 0 || api::UtcDay(call.now) - api::UtcDay(last) > 1) {
    account.SetMark(kDailyGiftStreak, call.now);
  }
  account.SetMark(kDailyGiftClaim, call.now);
  return DailyGiftTimes(call);
}

api::TowerTimes TowerTimes(Call& call) {
  return {call.Own().Mark(kTowerEntryWithAds), call.Own().Mark(kTowerPlayOnWithAds),
          api::IsoUtc(call.now)};
}

api::TowerTimes SetTowerMark(Call& call, std::string_view mark) {
  call.Own().SetMark(mark, call.now);
  return TowerTimes(call);
}

Json PlayerSpendsGem(Account& account, const api::GemChangeParameters& in) {
  // The game names the amount, so only the tower's own prices are taken.
  const int price = -in.cachedGem;
  if (std::ranges::find(api::kTowerPrices, price) == api::kTowerPrices.end()) {
    Refuse("cachedGem must be minus one of the tower's prices: 60, 30, 90, 180 or 360");
  }
  const std::int64_t gems = account.Balance(api::kGems);
  if (gems < price) return api::kNotCharged;
  account.SetBalance(api::kGems, gems - price);
  return api::kCharged;
}

// Test functions.

api::BoosterCounts GrantBoosters(Account& account, const api::BoosterGrant& in) {
  if (in.boosterId.size() > kMostGrantedBoosters) Refuse("at most 1000 boosters at once");
  for (const std::string& id : in.boosterId) CheckedBooster(id);
  for (const std::string& id : in.boosterId) AddBooster(account, id, 1);
  return BoostersOf(account);
}

api::BoosterCounts ClearInventory(Account& account) {
  for (std::string_view id : api::kBoosterIds) account.SetUses(id, api::kBoosterClass, 0);
  return BoostersOf(account);
}

api::BalanceResult GemSync(Account& account, const api::GemBalanceParameters& in) {
  CheckRange(in.gem, 0, api::kMostGemChange, "gem");
  account.SetBalance(api::kGems, in.gem);
  return {in.gem};
}

api::Empty CardsDataSync(Account& account, const api::CardsDataParameters& in) {
  account.SetData("cards", in.dataString);
  return {};
}

api::BoosterCounts SyncItemCounts(Account& account, const api::ItemCountsParameters& in) {
  if (in.nameArr.size() != in.countArr.size()) Refuse("nameArr and countArr differ in length");
  for (std::size_t i = 0; i < in.nameArr.size(); ++i) {
    CheckedBooster(in.nameArr[i]);
    CheckRange(in.countArr[i], 0, api::kMostBoosterChange, "countArr");
  }
  for (std::size_t i = 0; i < in.nameArr.size(); ++i) {
    account.SetUses(CheckedBooster(in.nameArr[i]), api::kBoosterClass, in.countArr[i]);
  }
  return BoostersOf(account);
}

api::LevelResult SetPlayerLevel(Account& account, const api::LevelParameters& in) {
  CheckRange(in.level, 1, api::kMostLevel, "level");
  SetLevel(account, in.level);
  account.SetStatistic(api::kLevelStatistic, in.level);
  return {in.level};
}

// How each function reads its parameters and writes its result.

template <class Result>
Json AsJson(const Result& result) {
  if constexpr (std::is_same_v<Result, Json>) {
    return result;
  } else {
    return api::WriteRecord(result);
  }
}

/// A function of the account and its parameter record.
template <class Parameters, class Result>
Handler Taking(Result (*function)(Account&, const Parameters&)) {
  return [function](const Invocation& in) {
    return AsJson(function(in.call.Own(), ReadArguments<Parameters>(in.parameters, "parameters")));
  };
}

/// A snapshot, applied only if it is the newest of its copy of the game; `answer` is what an
/// older one hears. Its parameters are checked either way.
template <class Parameters>
Handler Snapshot(std::string_view kind, Json (*function)(Account&, const Parameters&, bool),
                 Json (*answer)(Account&)) {
  return [kind, function, answer](const Invocation& in) {
    const auto parameters = ReadArguments<Parameters>(in.parameters, "parameters");
    Check(parameters);
    Account& account = in.call.Own();
    const Admission admission = Admit(account, kind, in.order);
    if (!admission.isNewest) return answer(account);
    return function(account, parameters, admission.setsLives);
  };
}

/// A function without parameters.
template <class Result>
Handler Plain(Result (*function)(Account&)) {
  return [function](const Invocation& in) { return AsJson(function(in.call.Own())); };
}

template <class Result>
Handler Plain(Result (*function)(Call&)) {
  return [function](const Invocation& in) { return AsJson(function(in.call)); };
}

Handler MarkSetter(std::string_view mark) {
  return [mark](const Invocation& in) { return AsJson(SetTowerMark(in.call, mark)); };
}

const std::array<std::pair<api::Function, Handler>, api::kFunctions.size()>& Handlers() {
  using F = api::Function;
  static const std::array<std::pair<api::Function, Handler>, api::kFunctions.size()> kHandlers{{
      {F::kSyncLifeRemote, Snapshot("SyncLifeRemote", SyncLifeRemote, SyncLifeAnswer)},
      {F::kSyncPlayCount, Snapshot("SyncPlayCount", SyncPlayCount, PlayCountAnswer)},
      {F::kLevelSync, Taking(LevelSync)},
      {F::kCachedGemSync, Taking(CachedGemSync)},
      {F::kCachedUsedBoosterSync, Taking(CachedUsedBoosterSync)},
      {F::kGetCustomStringDatas, Plain(GetCustomStringDatas)},
      {F::kUpdateCustomStringDatas, Taking(UpdateCustomStringDatas)},
      {F::kMoveServerGifts, Plain(MoveServerGifts)},
      {F::kUpdateLinkedDevice, Taking(UpdateLinkedDevice)},
      {F::kDailyGiftAction,
       [](const Invocation& in) {
         return AsJson(DailyGiftAction(
             in.call, ReadArguments<api::DailyGiftParameters>(in.parameters, "parameters")));
       }},
      {F::kGetDailyGiftTime, Plain(DailyGiftTimes)},
      {F::kSetDailyGiftClaimTime, Plain(SetDailyGiftClaimTime)},
      {F::kGetFortuneTowerTime, Plain(TowerTimes)},
      {F::kSetFortuneTowerAdsTime, MarkSetter(kTowerEntryWithAds)},
      {F::kPlayerSpendsGem, Taking(PlayerSpendsGem)},
      {F::kSetFortuneTowerPlayOnTime, MarkSetter(kTowerPlayOnWithAds)},
      {F::kGrantPurchase,
       [](const Invocation& in) {
         return AsJson(GrantPurchase(
             in.call, ReadArguments<api::PurchaseParameters>(in.parameters, "parameters")));
       }},
      {F::kGrantItemsToUser, Taking(GrantBoosters)},
      {F::kGiveItemsToUser, Taking(GrantBoosters)},
      {F::kGiveItemsSync, Taking(GrantBoosters)},
      {F::kClearInventorySync, Plain(ClearInventory)},
      {F::kGemSync, Taking(GemSync)},
      {F::kCardsDataSync, Taking(CardsDataSync)},
      {F::kSyncItemCounts, Taking(SyncItemCounts)},
      {F::kSetPlayerLevel, Taking(SetPlayerLevel)},
  }};
  return kHandlers;
}

const Handler& HandlerOf(api::Function function) {
  return std::ranges::find(Handlers(), function, &std::pair<api::Function, Handler>::first)->second;
}

HttpReply CallFunction(const ServiceContext& context, const HttpRequest& request) {
  RequireMethod(request, "POST");
  const std::string path = request.path.substr(0, request.path.find('?'));
  const api::FunctionInfo* info = api::FunctionAt(path);
  if (!info || (info->testOnly && !context.settings.testOperations)) {
    throw ApiError(api::ErrorCode::kUnknownFunction, "there is no such function");
  }
  const Json body = ParseBody(request);
  const auto call = ReadArguments<api::FunctionCall>(body);
  const std::string name(info->name);
  if (call.revision && call.revision != info->revision) {
    throw ApiError(api::ErrorCode::kUnknownRevision,
                   name + " has no revision " + std::to_string(*call.revision));
  }
  if (call.pushOrder && !info->snapshot) Refuse("pushOrder belongs to the snapshots only");
  if (info->grants && !call.requestId) {
    throw ApiError(api::ErrorCode::kInvalidArgument,
                   "requestId is missing: " + name + " grants or spends, so each call names one");
  }
  const auto found = body.find("parameters");
  const Json parameters = found == body.end() || found->is_null() ? Json::object() : *found;
  if (!parameters.is_object()) Refuse("parameters must be an object");
  const Handler& handler = HandlerOf(info->function);
  return Perform(context, request, api::Access::kWrites, body, call.requestId, [&](Call& c) {
    Json result = handler({c, parameters, call.pushOrder});
    if (call.recordEvent.value_or(false)) {
      c.tx.Run(
          "INSERT INTO player_events (event_id, player_id, name, body, time_ms)"
          " VALUES (?1, ?2, ?3, ?4, ?5)",
          {RandomHex(12), c.Own().Id(), name, parameters.dump(), c.now});
    }
    return Json{{"result", std::move(result)}}.dump();
  });
}

}  // namespace

void AddFunctionRoutes(Service& service) {
  const ServiceContext& context = service.Context();
  service.AddPrefix(std::string(api::kFunctionRoutes), [&context](const HttpRequest& request) {
    return CallFunction(context, request);
  });
}

}  // namespace mv::server
