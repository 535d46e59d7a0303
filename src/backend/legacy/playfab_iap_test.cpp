/*
 * Sends single test calls to the game server and mostly just logs how they ended. The larger job
 * is the inventory copy: `StoreSyncDatas` must first fill the fields, then
 * `SyncInventoryWithPlayfab` reads them and sends them out. Its booster part is a chain in which
 * each call starts from the success of the one before: clear, give, set counts. The gems, level
 * and cards go out alongside without waiting for that chain.
 */
#include "backend/legacy/playfab_iap_test.h"

#include "backend/client/backend_client.h"
#include "backend/mv_playfab_api.h"
#include "platform/platform.h"
#include "server/api/record_json.h"

namespace mv {
namespace {

constexpr int kTestRevision = 50;
constexpr std::string_view kUserIdKey = "user_id";
constexpr std::string_view kIdWrittenKey = "PlayfabCustomServerIDWritten";

/// The account server's item ids that are boosters.
constexpr std::pair<int, BoosterType> kBoosterItems[] = {
    {16, BoosterType::HammerLevel1}, {17, BoosterType::HammerLevel2},
    {18, BoosterType::HammerLevel3}, {19, BoosterType::Paw},
    {20, BoosterType::Disco},        {21, BoosterType::Triple},
    {22, BoosterType::Double},
};

BackendClient& Client() { return BackendClient::Instance(); }

// The handler runs long after this returns, so it holds its own copy of `what`.
BackendErrorCallback LogFailure(std::string what) {
  return [what](const BackendError& error) { LogWarning("{} failed: {}", what, error.Report()); };
}

// The reply's body is ignored: "synced" says that the call succeeded, not what the function
// returned.
FunctionResultCallback LogSuccess(std::string what) {
  return [what](const std::string&) { LogInfo("{} synced", what); };
}

// Wraps the names as {"boosterId": [...]}, keeping their order and repeats; a repeated name is how
// `PlayerEarnsFreeBooster` expresses an amount.
std::string BoosterIds(const std::vector<std::string>& names) {
  return api::Json{{"boosterId", names}}.dump();
}

}  // namespace

// Asks for one each of three fixed boosters. Both handlers are empty, so the outcome is not logged
// here.
void PlayfabIAPTest::GrantItemToUser() {
  Client().CallFunction("grantItemsToUser", kTestRevision,
                        BoosterIds({"HammerLevel3", "HammerLevel1", "HammerLevel2"}), *this, {}, {},
                        /*recordEvent=*/true);
}

void PlayfabIAPTest::GetUserInventory() {
  Client().Send(api::kInventory, api::Empty{}, *this, [](const api::Inventory& inventory) {
    for (const api::InventoryItem& item : inventory.items) {
      LogInfo("{} : {}", item.itemId, item.remainingUses);
    }
    // Looked up with `find` because the account may have no such currency entry; it then logs 0.
    const auto gems = inventory.currencies.find("GM");
    LogInfo("GM : {}", gems == inventory.currencies.end() ? 0 : gems->second);
  });
}

// Stores the `user_id` preference in the account's avatar URL field. The written flag is set in
// the success handler, so a failed call leaves it as it was.
void PlayfabIAPTest::PlayfabCheckCustomServerID() {
  Client().Send(
      api::kSetAvatarUrl, api::AvatarUrl{Prefs().GetString(kUserIdKey)}, *this,
      [](const api::Empty&) {
        Prefs().SetInt(kIdWrittenKey, 1);
        LogInfo("The account server's id is written");
      },
      LogFailure("Writing the account server's id"));
}

void PlayfabIAPTest::PlayfabGetUserData() {
  Client().Send(api::kAddGenericId, api::GenericId{"reZazaza", Prefs().GetString(kUserIdKey)},
                *this, [](const api::Empty&) {});
}

// The generic id is added from the success handler, so it is not sent when the user data update
// fails.
void PlayfabIAPTest::PlayfabUpdateUserData() {
  Client().Send(
      api::kUpdateUserData,
      api::UserDataUpdate{{{"CustomServerUID", Prefs().GetString(kUserIdKey)}}, "public"}, *this,
      [this](const api::Empty&) {
        LogInfo("The user data is updated");
        PlayfabGetUserData();
      },
      LogFailure("Updating the user data"));
}

void PlayfabIAPTest::PlayerWinsLevel(int level) {
  Client().CallFunction("LevelSync", kTestRevision, api::Json{{"level", level}}.dump(), *this,
                        LogSuccess("LevelSync"), LogFailure("LevelSync"));
}

void PlayfabIAPTest::PlayerEarnsFreeBooster(BoosterType boosterType, int count) {
  // One name per booster: a count of 3 repeats the name three times. A negative count is raised to
  // 0 before the cast, which would otherwise turn it into a huge size; the call still goes out
  // with an empty list.
  const std::vector<std::string> names(static_cast<std::size_t>(std::max(count, 0)),
                                       std::string(ToString(boosterType)));
  Client().CallFunction("GiveItemsToUser", kTestRevision, BoosterIds(names), *this, {}, {},
                        /*recordEvent=*/true);
}

void PlayfabIAPTest::SetPlayerLevel(int level) {
  Client().CallFunction("SetPlayerLevel", kTestRevision, api::Json{{"level", level}}.dump(), *this,
                        LogSuccess("SetPlayerLevel"), LogFailure("SetPlayerLevel"));
}

// Only stores the values and sends nothing. A later call replaces all three.
void PlayfabIAPTest::StoreSyncDatas(std::vector<InventoryData> customServerInventoryData,
                                    int gemCountData, int playerLevelData) {
  customServerInventory = std::move(customServerInventoryData);
  gemCount = gemCountData;
  playerLevel = playerLevelData;
}

void PlayfabIAPTest::SyncInventoryWithPlayfab() {
  if (!MVPlayfabAPI::Instance().IsClientLoggedIn()) return;
  api::Json cards = api::Json::array();
  std::vector<BoosterWithCount> boosters;
  for (const InventoryData& item : customServerInventory) {
    // Every item becomes a card, and those listed in `kBoosterItems` become boosters as well: id
    // 19 with count 4 gives a card with "ct" 4 and also {Paw, 4}, while an id outside the table
    // gives the card alone.
    cards.push_back(
        {{"ct", item.count}, {"id", item.item_id}, {"lvl", item.level}, {"st", item.stickers}});
    for (const auto& [id, type] : kBoosterItems) {
      if (id == item.item_id) boosters.push_back({type, item.count});
    }
  }
  // Turned into text here and placed as a string inside the call's own JSON below, so the cards
  // are encoded twice and the receiver has to parse `dataString` separately.
  const std::string cardString = api::Json{{"cards", cards}}.dump();
  const std::vector<std::string> names = GenerateBoosterArrayForGrantItemsToUser(boosters);

  // Giving waits for the clear's success, since a clear that arrived later could wipe what was
  // just given. The lists are captured by copy because these locals are gone by then.
  Client().CallFunction(
      "ClearInventorySync", kTestRevision, "{}", *this,
      [this, boosters, names](const std::string&) {
        LogInfo("The inventory is cleared");
        GiveUserBoosters(boosters, names);
      },
      LogFailure("ClearInventorySync"));
  Client().CallFunction("GemSync", kTestRevision, api::Json{{"gem", gemCount}}.dump(), *this,
                        LogSuccess("Gems"), LogFailure("GemSync"));
  Client().Send(
      api::kUpdateStatistics, api::StatisticsUpdate{{api::Statistic{"Level", playerLevel}}}, *this,
      [](const api::StatisticsReply&) { LogInfo("The level statistic synced"); },
      LogFailure("The level statistic"));
  // The level travels twice, as the "Level" statistic above and through this function; either can
  // fail without stopping the other.
  Client().CallFunction("LevelSync", kTestRevision, api::Json{{"level", playerLevel}}.dump(), *this,
                        LogSuccess("Level"), LogFailure("LevelSync"));
  Client().CallFunction("CardsDataSync", kTestRevision,
                        api::Json{{"dataString", cardString}}.dump(), *this, LogSuccess("Cards"),
                        LogFailure("CardsDataSync"));
}

// `names` must be built from `list`, as the sync does: it names each booster once, and the amounts
// follow in `SyncBoosterCounts`.
void PlayfabIAPTest::GiveUserBoosters(const std::vector<BoosterWithCount>& list,
                                      const std::vector<std::string>& names) {
  Client().CallFunction(
      "GiveItemsSync", kTestRevision, BoosterIds(names), *this,
      [this, list](const std::string&) {
        LogInfo("The boosters are given");
        SyncBoosterCounts(list);
      },
      LogFailure("GiveItemsSync"));
}

// Sends two parallel arrays from the same list, so position links them: {Paw, 4}, {Disco, 2} gives
// the names Paw, Disco and the counts 4, 2.
void PlayfabIAPTest::SyncBoosterCounts(const std::vector<BoosterWithCount>& list) {
  std::vector<int> counts;
  for (const BoosterWithCount& each : list) counts.push_back(each.count);
  Client().CallFunction(
      "SyncItemCounts", kTestRevision,
      api::Json{{"nameArr", GenerateBoosterArrayForGrantItemsToUser(list)}, {"countArr", counts}}
          .dump(),
      *this, LogSuccess("Booster counts"), LogFailure("SyncItemCounts"));
}

// One name per entry whatever its count, so the result lines up with the list by index.
std::vector<std::string> PlayfabIAPTest::GenerateBoosterArrayForGrantItemsToUser(
    const std::vector<BoosterWithCount>& list) {
  std::vector<std::string> names;
  for (const BoosterWithCount& each : list) names.emplace_back(ToString(each.type));
  return names;
}

}  // namespace mv
