#include "backend/playfab_profile.h"

#include <array>
#include <map>

#include "backend/client/backend_client.h"
#include "backend/given_up_spends.h"
#include "backend/mv_playfab_api.h"
#include "backend/social/social_network_sdk.h"
#include "foundation/general_helper.h"
#include "foundation/localization/languages.h"
#include "foundation/notification_center.h"
#include "foundation/player/lives_manager.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/player/transaction.h"
#include "foundation/records/game_event.h"
#include "foundation/stored_record.h"
#include "foundation/time/mv_time_manager.h"
#include "platform/network.h"
#include "platform/platform.h"
#include "server/api/economy.h"
#include "server/api/errors.h"
#include "server/api/functions.h"
#include "server/api/record_json.h"
#include "server/api/url_text.h"

namespace mv {

static_assert(PlayfabProfile::kMostNameBytes == api::kMostProfileNameBytes);

namespace {

constexpr int kInventoryApplied = 1;
constexpr int kUserDataApplied = 2;
constexpr int kRevisionOfLevelSync = 50;
constexpr int kRevisionOfGemSync = 69;
constexpr int kRevisionOfBoosterSync = 50;
constexpr int kRevisionOfCustomStrings = 71;

/// The server's booster items and the slots of the player's eleven that they fill; the slots
/// between have no item.
struct BoosterSlot {
  std::string_view itemId;
  int slot;
  BoosterType type;
};
constexpr std::array kBoosterSlots{
    BoosterSlot{"HammerLevel1", 0, BoosterType::HammerLevel1},
    BoosterSlot{"HammerLevel2", 1, BoosterType::HammerLevel2},
    BoosterSlot{"HammerLevel3", 2, BoosterType::HammerLevel3},
    BoosterSlot{"Paw", 3, BoosterType::Paw},
    BoosterSlot{"Disco", 8, BoosterType::Disco},
    BoosterSlot{"Triple", 9, BoosterType::Triple},
    BoosterSlot{"Double", 10, BoosterType::Double},
};

PlayerDataManager& TheRecord() { return PlayerDataManager::Instance(); }

/// Unlimited lives that the server granted, or that another copy of the game pushed, and that
/// end later than those of the period just read. The server keeps the end on its own clock.
void ExtendUnlimitedLivesTo(const std::string& endText) {
  std::int64_t end = 0;
  try {
    end = std::stoll(endText);
  } catch (const std::exception&) {
    return;
  }
  Prefs().SetString(PlayfabProfile::kServerUnlimitedEndKey, std::to_string(end));
  end -= MVTimeManager::Instance().BackendAheadMs();
  const std::int64_t from = std::max(ThePlatform().clock->UnixMilliseconds(),
                                     LivesManager::Instance().UnlimitedEndUnixMs());
  // Periods come in whole minutes; what is left over is the two clocks read a moment apart.
  const int minutes = static_cast<int>((end - from + 30'000) / 60'000);
  if (minutes <= 0) return;
  Transact({.source = TransactionSource::Grant,
            .goods = {.unlimitedMinutes = minutes},
            .server = ServerHears::AlreadyApplied});
}
bool IsLoggedIn() { return MVPlayfabAPI::Instance().IsClientLoggedIn(); }

std::string Text(const api::Json& json) { return json.dump(); }

std::optional<int> ParsedInt(const std::string& text) {
  try {
    std::size_t end = 0;
    const int value = std::stoi(text, &end);
    if (end == text.size()) return value;
  } catch (const std::exception&) {
  }
  return {};
}

/// The parameters that a stored function call carried.
api::Json ParametersOf(const WaitingRequest& request) {
  const api::Json body = api::Json::parse(request.body, nullptr, false);
  if (!body.is_object() || !body.contains("parameters")) return api::Json::object();
  return body["parameters"];
}

std::vector<api::BoosterChange> BoosterChangesIn(const api::Json& parameters) {
  try {
    const auto text = parameters.at("cachedUsedBoosters").get<std::string>();
    return api::ReadRecord<api::BoosterChanges>(api::Json::parse(text)).usedBoosters;
  } catch (const std::exception&) {
    return {};
  }
}

int GemChangeIn(const api::Json& parameters) {
  const auto found = parameters.find("cachedGem");
  return found != parameters.end() && found->is_number_integer() ? found->get<int>() : 0;
}

const std::string& GemSyncPath() {
  static const std::string path = api::FunctionPath("CachedGemSync");
  return path;
}
const std::string& BoosterSyncPath() {
  static const std::string path = api::FunctionPath("CachedUsedBoosterSync");
  return path;
}
const std::string& GiftsPath() {
  static const std::string path = api::FunctionPath("MoveServerGifts");
  return path;
}

/// What the server has not applied yet, by booster id and in gems: the cache, and the calls
/// still waiting for an answer.
struct Unapplied {
  std::map<std::string, int, std::less<>> boosters;
  int gems = 0;
};

Unapplied UnappliedOf(const PlayfabProfile& profile) {
  Unapplied unapplied{.gems = profile.cachedGem};
  for (const SingleUsedBoosterData& entry : profile.cachedAllUsedBoosterData.usedBoosters) {
    unapplied.boosters[entry.id] += entry.ct;
  }
  for (const WaitingRequest& request : BackendClient::Instance().Waiting()) {
    if (request.path == GemSyncPath()) unapplied.gems += GemChangeIn(ParametersOf(request));
    if (request.path == BoosterSyncPath()) {
      for (const auto& change : BoosterChangesIn(ParametersOf(request))) {
        unapplied.boosters[change.id] += change.ct;
      }
    }
  }
  return unapplied;
}

/// A change of the server's lives is still waiting for its answer, so the server may not hold it
/// yet, while the device's count does.
bool LivesOnTheirWay() {
  for (const WaitingRequest& request : BackendClient::Instance().Waiting()) {
    if (request.path == api::FunctionPath("SyncLifeRemote") ||
        request.path == api::FunctionPath("SyncPlayCount")) {
      return true;
    }
    if (request.path != api::kAddCurrency.path) continue;
    const api::Json body = api::Json::parse(request.body, nullptr, false);
    if (body.is_object() && body.value("currency", "") == api::kLives) return true;
  }
  return false;
}

AllUsedBoosterData EmptyBoosterCache() {
  AllUsedBoosterData empty;
  empty.CreateEmptyAllBoughtBoosterData();
  return empty;
}

}  // namespace

void SingleStringParam::Fields(JsonFields& field) { field("p", p); }
void AllSingleStringParamsPlayfab::Fields(JsonFields& field) {
  field("customString", customString);
}

void PlayfabProfile::OnCreate() {
  InitOfflineCaching();
  BackendClient& client = BackendClient::Instance();
  for (const std::string* path : {&GemSyncPath(), &BoosterSyncPath(), &GiftsPath()}) {
    client.OnWaitingAnswer(*path, *this,
                           [this](const WaitingAnswer& answer) { HearStoredAnswer(answer); });
  }
  client.OnWaitingAnswer(api::FunctionPath("PlayerSpendsGem"), *this,
                         [](const WaitingAnswer& answer) { GivenUpSpends::Hear(answer); });
}

void PlayfabProfile::Init() {
  boosterItems = TheRecord().Data().boosterItems;
  InitOfflineCaching();
  InitCustomParams();
}

// The profile read.

void PlayfabProfile::GetPlayerLevelAndCards(bool isLoginScene) {
  BackendClient::Instance().Send(
      api::kReadOnlyUserData,
      api::KeysRequest{std::vector<std::string>{"playerLevel", "cards", "customStringDatas"}},
      *this,
      [this, isLoginScene](const api::DataReply& reply) {
        const auto& data = reply.data;
        if (const auto level = data.find("playerLevel"); level != data.end()) {
          const std::optional<int> parsed = ParsedInt(level->second);
          playerLevel = parsed.value_or(0);
          if (parsed && playerLevel >= cachedLevel) cachedLevel = playerLevel;
        }
        const auto strings = data.find("customStringDatas");
        if (strings != data.end()) {
          try {
            const auto received =
                FromJson<AllSingleStringParamsPlayfab>(api::FormUnescaped(strings->second));
            for (std::size_t i = 0;
                 i < received.customString.size() && i < stringParams.customString.size(); ++i) {
              stringParams.customString[i] = received.customString[i];
            }
          } catch (const JsonError& error) {
            LogWarning("PF : customStringDatas is unreadable: {}", error.what());
          }
        } else {
          BackendClient::Instance().CallFunction(
              "GetCustomStringDatas", kRevisionOfCustomStrings, "{}", *this,
              [](const std::string&) { LogInfo("GetCustomStringDatas success"); });
        }
        if (isLoginScene) {
          NotificationCenter::Instance().PostNotification(
              this, NotificationType::PlayfabInventorySuccess, kUserDataApplied);
        } else {
          OnPlayfabInventorySuccessNonLoginScene(4);
        }
      },
      [this, isLoginScene](const BackendError& error) {
        LogWarning("PF: read card data error: {}", error.Report());
        // The start-up waits for both reads; it must hear of a failed one to go on without it.
        if (isLoginScene) {
          NotificationCenter::Instance().PostNotification(
              this, NotificationType::PlayfabInventoryError, kUserDataApplied);
        }
      });
}

void PlayfabProfile::GetUserInventory(bool isLoginScene) {
  // The counts read must hold what the login has just sent again. Read before those calls, they
  // would take back lives, gems and boosters that the server is about to hear of: the lives of a
  // refill that a kill kept from the server would be read as spent.
  if (BackendClient::Instance().IsSendingWaiting()) {
    Run(ReadInventoryOnceAnswered(isLoginScene));
  } else {
    ReadInventory(isLoginScene);
  }
}

Routine PlayfabProfile::ReadInventoryOnceAnswered(bool isLoginScene) {
  co_await Until([] { return !BackendClient::Instance().IsSendingWaiting(); });
  ReadInventory(isLoginScene);
}

void PlayfabProfile::ReadInventory(bool isLoginScene) {
  BackendClient::Instance().Send(
      api::kInventory, api::Empty{}, *this,
      [this, isLoginScene](const api::Inventory& inventory) {
        ApplyInventory(inventory, /*toPlayerGems=*/false);
        SetLifeAndStarProgress(inventory);
        if (!isLoginScene) return OnPlayfabInventorySuccessNonLoginScene(3);
        SetAdminGifts(inventory);
        NotificationCenter::Instance().PostNotification(
            this, NotificationType::PlayfabInventorySuccess, kInventoryApplied);
      },
      [this, isLoginScene](const BackendError& error) {
        LogWarning("PF : reading inventory data failed: {}", error.Report());
        if (isLoginScene) {
          NotificationCenter::Instance().PostNotification(
              this, NotificationType::PlayfabInventoryError, kInventoryApplied);
        }
      });
}

void PlayfabProfile::ApplyInventory(const api::Inventory& inventory, bool toPlayerGems) {
  PlayerDataManager& player = TheRecord();
  if (boosterItems.empty()) boosterItems = player.Data().boosterItems;
  for (BoosterItemData& item : boosterItems) {
    item.count = 0;
    player.SetBoosterCount(item.type, 0);
  }
  // What the server has yet to apply is added, or a grant made while a flush was on its way
  // would vanish until the next one.
  const Unapplied unapplied = UnappliedOf(*this);
  for (const api::InventoryItem& item : inventory.items) {
    if (item.itemClass != api::kBoosterClass) continue;
    const auto slot = std::ranges::find(kBoosterSlots, item.itemId, &BoosterSlot::itemId);
    if (slot == kBoosterSlots.end()) continue;
    const auto pending = unapplied.boosters.find(item.itemId);
    const int count = std::max(
        0, item.remainingUses + (pending == unapplied.boosters.end() ? 0 : pending->second));
    BoosterItemData& data = boosterItems.at(static_cast<std::size_t>(slot->slot));
    data.type = slot->type;
    data.count = count;
    player.EditBoosterCountAfterCaching(ToString(slot->type), count);
  }
  const auto gems = inventory.currencies.find(std::string(api::kGems));
  gemCount = std::max(0, (gems == inventory.currencies.end() ? 0 : gems->second) + unapplied.gems);
  if (toPlayerGems) player.SetGemCountForCheats(gemCount);
}

// Pull or push.

void PlayfabProfile::SetLifeAndStarProgress(const api::Inventory& inventory) {
  const int local = Prefs().GetInt(LivesManager::kPlayCountKey, 0);
  const bool pushOwed = Prefs().GetInt(kPushOwedKey, 0) == 1;
  for (const api::InventoryItem& item : inventory.items) {
    if (item.itemId != api::kPlayCountItem) continue;
    // A tie goes to the server, unless the server has yet to hear what changed here: a pull
    // would then throw it away. A server that is ahead still wins.
    const bool remoteSelected =
        local < item.remainingUses || (local == item.remainingUses && !pushOwed);
    SyncLocalRemote(remoteSelected, inventory, item.remainingUses);
  }
}

void PlayfabProfile::SyncLocalRemote(bool remoteSelected, const api::Inventory& inventory,
                                     int remotePC) {
  const auto recharge = inventory.recharges.find(std::string(api::kLives));
  if (recharge != inventory.recharges.end())
    LivesManager::Instance().SetMaxLives(recharge->second.max);
  if (remoteSelected) {
    Pull(inventory, remotePC);
  } else {
    SyncRemoteToLocal(remotePC, /*firstTime=*/true);
  }
}

void PlayfabProfile::Pull(const api::Inventory& inventory, int remotePC) {
  BackendClient::Instance().Send(
      api::kReadOnlyUserData,
      api::KeysRequest{std::vector<std::string>{"Stars", "Events", "ProfileName", "PpId", "Cards",
                                                "Language", "UnlimitedLife", "UnlimitedLifeEnd"}},
      *this,
      [](const api::DataReply& reply) {
        const auto& data = reply.data;
        const auto value = [&](std::string_view key) -> const std::string* {
          const auto found = data.find(std::string(key));
          return found == data.end() ? nullptr : &found->second;
        };
        PlayerDataManager& player = TheRecord();
        if (const std::string* stars = value("Stars")) {
          if (const auto count = ParsedInt(*stars)) player.SetStarCount(*count);
        }
        if (const std::string* events = value("Events")) {
          Prefs().SetString(MVGameEventLocalDatas::kPreferenceKey, *events);
        }
        if (const std::string* name = value("ProfileName")) player.SetProfileName(*name);
        if (const std::string* picture = value("PpId")) {
          if (const auto index = ParsedInt(*picture)) Prefs().SetInt(kAvatarKey, *index);
        }
        // Key by key: a value that does not read keeps only itself from the device.
        if (const std::string* cards = value("Cards")) {
          try {
            player.SetAllCards(FromJson<CardHolder>(*cards));
            player.Save();
          } catch (const JsonError& error) {
            LogWarning("PF : the server's cards are unreadable: {}", error.what());
          }
        }
        if (const std::string* language = value("Language")) {
          Prefs().SetString(kLanguagePreference, *language);
        }
        if (const std::string* unlimited = value("UnlimitedLife")) {
          try {
            LivesManager::Instance().SetInfiniteLife(FromJson<InfLifeMetadata>(*unlimited));
          } catch (const JsonError& error) {
            LogWarning("PF : the server's unlimited lives are unreadable: {}", error.what());
          }
        }
        if (const std::string* end = value("UnlimitedLifeEnd")) {
          ExtendUnlimitedLivesTo(*end);
        } else {
          Prefs().DeleteKey(PlayfabProfile::kServerUnlimitedEndKey);
        }
        LivesManager::Instance().Save();
      },
      [](const BackendError& error) {
        LogWarning("PF : reading the profile failed: {}", error.Report());
      });

  LivesManager& lives = LivesManager::Instance();
  if (lives.GetLifeCount() >= 0 && !LivesOnTheirWay()) {
    const auto balance = inventory.currencies.find(std::string(api::kLives));
    lives.SetLifeCount(balance == inventory.currencies.end() ? 0 : balance->second,
                       /*syncSet=*/true);
    if (const auto recharge = inventory.recharges.find(std::string(api::kLives));
        recharge != inventory.recharges.end()) {
      lives.SetLifeRecharge(recharge->second.secondsToRecharge);
    }
    lives.Save();
  }
  Prefs().SetInt(LivesManager::kPlayCountKey, remotePC);
  // The device takes the server's profile: nothing of the older one is owed any more.
  Prefs().DeleteKey(kPushOwedKey);
  firstSyncCompleted = true;
}

void PlayfabProfile::OweNothingUntilPulled() {
  Prefs().SetInt(kPushOwedKey, kOwedNothingUntilPulled);
}

void PlayfabProfile::OwePush() {
  ++pushesOwed_;
  if (Prefs().GetInt(kPushOwedKey, 0) != kOwedNothingUntilPulled) Prefs().SetInt(kPushOwedKey, 1);
}

void PlayfabProfile::SyncRemoteToLocal(std::optional<int> remotePC, bool firstTime) {
  PlayerDataManager& player = TheRecord();
  if (player.IsScratch()) return;
  if (!IsLoggedIn() || !(firstSyncCompleted || firstTime)) {
    // Not sent: the next play-count comparison brings it up.
    OwePush();
    return;
  }
  LivesManager& lives = LivesManager::Instance();
  // Settled first, so that the count and the next life's time go up together.
  // The server reads both moments on its own clock.
  const std::int64_t serverAhead = MVTimeManager::Instance().BackendAheadMs();
  std::optional<std::int64_t> nextLifeAt = lives.NextLifeUnixMs();
  if (nextLifeAt) *nextLifeAt += serverAhead;
  std::int64_t unlimitedEnd = lives.UnlimitedEndUnixMs();
  if (unlimitedEnd != 0) unlimitedEnd += serverAhead;
  api::SyncLifeParameters push{
      .life = lives.GetLifeCount(),
      .starCount = player.GetStarCount(),
      .events = Prefs().HasKey(MVGameEventLocalDatas::kPreferenceKey)
                    ? Prefs().GetString(MVGameEventLocalDatas::kPreferenceKey)
                    : ToJson(MVGameEventLocalDatas{}),
      .ppId = Prefs().GetInt(kAvatarKey, 0),
      .cards = ToJson(player.GetAllCards()),
      .unlimitedLife = ToJson(lives.GetInfiniteLifeObject()),
      .unlimitedLifeEnd = unlimitedEnd,
      .nextLifeAt = nextLifeAt,
  };
  // Developer mode's word stays on the device; the server keeps the name it had.
  if (!GeneralHelper::IsCheatWord(player.GetProfileName()))
    push.profileName = player.GetProfileName();
  const std::string language = Prefs().GetString(kLanguagePreference, "en");
  if (remotePC) {
    push.playCountDifference = Prefs().GetInt(LivesManager::kPlayCountKey, 1) - *remotePC;
    push.language = language;
  } else {
    push.lang = language;
  }
  BackendClient::Instance().CallFunction(
      "SyncLifeRemote", std::nullopt, Text(api::WriteRecord(push)), *this,
      [this, firstTime, owedWhenSent = pushesOwed_](const std::string&) {
        if (firstTime) firstSyncCompleted = true;
        if (owedWhenSent == pushesOwed_ && Prefs().GetInt(kPushOwedKey, 0) == 1)
          Prefs().DeleteKey(kPushOwedKey);
        LogInfo("SyncLifeRemote success");
      },
      [this](const BackendError& error) {
        OwePush();
        LogWarning("SyncLifeRemote failed: {}", error.Report());
      });
}

void PlayfabProfile::SetAdminGifts(const api::Inventory& inventory) {
  const auto gifts = inventory.currencies.find(std::string(api::kGiftedGems));
  if (gifts == inventory.currencies.end() || gifts->second < 1) return;
  // The gems are added where every answer of this call is heard, also one after a restart.
  BackendClient::Instance().CallFunction("MoveServerGifts", std::nullopt, "{}", *this);
}

// Custom strings.

void PlayfabProfile::InitCustomParams() {
  if (!Prefs().HasKey(kCustomParamsKey)) {
    Prefs().SetString(kCustomParamsKey, ToJson(AllSingleStringParamsPlayfab{}));
  }
  stringParams = LoadStored(kCustomParamsKey, AllSingleStringParamsPlayfab{})
                     .value_or(AllSingleStringParamsPlayfab{});
  stringParams.customString.resize(AllSingleStringParamsPlayfab::kCount);
}

void PlayfabProfile::SaveCustomParams(int index, std::string value) {
  if (index < 0 || index >= AllSingleStringParamsPlayfab::kCount) return;
  stringParams.customString.resize(AllSingleStringParamsPlayfab::kCount);
  stringParams.customString[static_cast<std::size_t>(index)].p = value;
  Prefs().SetString(kCustomParamsKey, ToJson(stringParams));
  if (!IsLoggedIn()) return;
  BackendClient::Instance().CallFunction("UpdateCustomStringDatas", kRevisionOfCustomStrings,
                                         Text({{"paramIndex", index}, {"paramValue", value}}),
                                         *this, [index, value](const std::string&) {
                                           LogInfo("Custom param at index : {} updated to : {}",
                                                   index, value);
                                         });
}

// After a login elsewhere than the start-up scene.

void PlayfabProfile::LoggedInNonLoginScene() {
  if (!std::exchange(waitingLogin, false)) return;
  GetPlayerLevelAndCards(false);
  GetUserInventory(false);
}

void PlayfabProfile::OnPlayfabInventorySuccessNonLoginScene(int n) {
  if (n == 4) {
    cardsSuccess = true;
    LogInfo("PF : card data written( not Login Scene)");
  } else if (n == 3) {
    TheRecord().SyncBoostersWithPlayfab(boosterItems, gemCount);
    TheRecord().Save();
    boostersSuccess = true;
    LogInfo("PF : booster data written( not Login Scene)");
  }
  if (cardsSuccess && boostersSuccess) {
    LogInfo("PF : Checking cached data to sync(not Login Scene)");
    CheckCacheAndSync(false);
  }
}

// The offline cache.

void PlayfabProfile::InitOfflineCaching() {
  const bool mayStore = !TheRecord().IsScratch();
  const AllUsedBoosterData empty = EmptyBoosterCache();
  cachedAllUsedBoosterData = empty;
  if (Prefs().GetString(kBoostersKey).size() > 2) {
    cachedAllUsedBoosterData = LoadStored(kBoostersKey, empty).value_or(empty);
  } else if (mayStore) {
    Prefs().SetString(kBoostersKey, ToJson(empty));
  }
  if (!Prefs().HasKey(kGemKey) && mayStore) Prefs().SetInt(kGemKey, 0);
  cachedGem = Prefs().GetInt(kGemKey, 0);
  if (!Prefs().HasKey(kLevelKey) && mayStore) {
    Prefs().SetInt(kLevelKey, TheRecord().GetPlayerLevel(false));
  }
  cachedLevel = Prefs().GetInt(kLevelKey, TheRecord().GetPlayerLevel(false));
  LogDebug("PF : Offline caching enabled");
}

void PlayfabProfile::SaveCache() const {
  if (TheRecord().IsScratch()) return;
  Prefs().SetString(kBoostersKey, ToJson(cachedAllUsedBoosterData));
  Prefs().SetInt(kGemKey, cachedGem);
  Prefs().SetInt(kLevelKey, cachedLevel);
}

void PlayfabProfile::CheckCacheAndSync(bool isLoginScene) {
  if (!IsLoggedIn()) {
    if (isLoginScene) return;
    waitingLogin = true;
    MVPlayfabAPI::Instance().StartLogin(false);
    return;
  }
  // Two flushes at once would send the same deltas twice; the second runs after the first.
  if (isFlushing_) {
    flushAgain_ = true;
    return;
  }
  isFlushing_ = true;
  Run(Flush());
}

Routine PlayfabProfile::Flush() {
  do {
    flushAgain_ = false;
    co_await FlushOnce();
  } while (flushAgain_ && IsLoggedIn());
  isFlushing_ = false;
}

Routine PlayfabProfile::FlushOnce() {
  BackendClient& client = BackendClient::Instance();
  flushReplies_ = 0;
  boostersAccepted_ = false;
  rereadWanted_ = false;
  const auto replied = [this] { --flushReplies_; };

  ++flushReplies_;
  client.CallFunction(
      "LevelSync", kRevisionOfLevelSync, Text({{"level", cachedLevel}}), *this,
      [this, replied](const std::string& result) {
        replied();
        LogInfo("PF : level data written");
        // The server keeps the higher level, so a flush before any profile read lowers nothing.
        const api::Json json = api::Json::parse(result, nullptr, false);
        if (json.is_object() && json.contains("level") && json["level"].is_number_integer()) {
          cachedLevel = std::max(cachedLevel, json["level"].get<int>());
          SaveCache();
        }
        TheRecord().SetPlayerLevel(cachedLevel, false);
      },
      [replied](const BackendError& error) {
        replied();
        LogWarning("PF : level sync failed: {}", error.Report());
      });

  client.Send(
      api::kUpdateStatistics,
      api::StatisticsUpdate{{api::Statistic{std::string(api::kLevelStatistic), playerLevel}}},
      *this, [](const api::StatisticsReply&) { LogInfo("PF : level statistic updated"); },
      [](const BackendError& error) {
        LogWarning("PF : level statistic failed: {}", error.Report());
      });

  // A tower spend the server charged before an earlier run was killed, ahead of its own charge.
  GivenUpSpends::RefundLeftBehind();
  // Resent first, in the order they were made: calls that got no answer in an earlier flush.
  client.ResendWaiting();
  // A tower spend the game gave up on refunds into the gem cache if the server charged it: the
  // cache waits for that answer, so that the refund nets against the offline charge's delta
  // rather than reaching the server apart from it, where a balance held at zero would keep it.
  if (GivenUpSpends::Any()) co_await Until([] { return !GivenUpSpends::AnyOnItsWay(); });

  const bool sendsGems = cachedGem != 0;
  if (sendsGems) {
    ++flushReplies_;
    SendCachedGems();
  }
  const bool anyBooster = std::ranges::any_of(cachedAllUsedBoosterData.usedBoosters,
                                              [](const auto& entry) { return entry.ct != 0; });
  if (sendsGems || anyBooster) {
    // What is sent leaves the cache now: a change made while it is on its way stays behind for
    // the next flush, and the request id stands for what was sent until it is answered.
    const std::string sent = ToJson(cachedAllUsedBoosterData);
    cachedAllUsedBoosterData = EmptyBoosterCache();
    SaveCache();
    ++flushReplies_;
    client.CallFunction(
        "CachedUsedBoosterSync", kRevisionOfBoosterSync, Text({{"cachedUsedBoosters", sent}}),
        *this,
        [this, replied](const std::string&) {
          replied();
          boostersAccepted_ = true;
          LogInfo("PF : booster data synched");
        },
        [replied](const BackendError&) { replied(); });
  }

  co_await Until(
      [this] { return flushReplies_ == 0 && !BackendClient::Instance().IsSendingWaiting(); });
  if (!boostersAccepted_ && !rereadWanted_) co_return;
  rereadWanted_ = false;
  co_await Seconds(kReadAfterBoosterSync);
  rereadDone_ = false;
  SyncLocalAfterClearingCache();
  co_await Until([this] { return rereadDone_; });
}

void PlayfabProfile::SendCachedGems() {
  const int delta = std::exchange(cachedGem, 0);
  SaveCache();
  BackendClient::Instance().CallFunction(
      "CachedGemSync", kRevisionOfGemSync, Text({{"cachedGem", delta}}), *this,
      [this, delta](const std::string&) {
        if (isFlushing_) --flushReplies_;
        LogInfo("PF : cached gem synced. DeltaGem : {}", delta);
      },
      [this](const BackendError&) {
        if (isFlushing_) --flushReplies_;
      });
}

void PlayfabProfile::HearStoredAnswer(const WaitingAnswer& answer) {
  const std::string& path = answer.request.path;
  if (answer.isSuccess) {
    if (path != GiftsPath()) {
      // A call resent after a login may be applied after the profile read saw the counts.
      rereadWanted_ = true;
      if (!isFlushing_) After(kReadAfterBoosterSync, [this] { SyncLocalAfterClearingCache(); });
      return;
    }
    const api::Json reply = api::Json::parse(answer.body, nullptr, false);
    int moved = 0;
    try {
      moved = api::ReadRecord<api::GiftResult>(reply.at("result")).moved;
    } catch (const std::exception&) {
      return;
    }
    if (moved < 1) return;
    gemGiftAmount = moved;
    // The read that found the gift counted the gems before it was moved; the start-up copies that
    // count into the record once both reads are in, which may be after this answer.
    gemCount += moved;
    Transact({.source = TransactionSource::GemGift,
              .goods = {.gems = moved},
              .server = ServerHears::AlreadyApplied});
    return;
  }
  LogWarning("PF : {} failed: {}", path.substr(api::kFunctionRoutes.size()), answer.error.Report());
  if (!answer.error.IsAnswered() ||
      answer.error.code == api::KindOf(api::ErrorCode::kNotSignedIn).name) {
    return;  // still waiting, with its request id, for the next login or flush
  }
  // Refused whole: the server applied nothing, so the deltas go back into the cache.
  const api::Json parameters = ParametersOf(answer.request);
  if (path == GemSyncPath()) cachedGem += GemChangeIn(parameters);
  if (path == BoosterSyncPath()) {
    for (const api::BoosterChange& change : BoosterChangesIn(parameters)) {
      for (SingleUsedBoosterData& entry : cachedAllUsedBoosterData.usedBoosters) {
        if (entry.id == change.id) entry.ct += change.ct;
      }
    }
  }
  SaveCache();
}

void PlayfabProfile::SyncLocalAfterClearingCache() {
  BackendClient::Instance().Send(
      api::kInventory, api::Empty{}, *this,
      [this](const api::Inventory& inventory) {
        ApplyInventory(inventory, /*toPlayerGems=*/true);
        rereadDone_ = true;
      },
      [this](const BackendError& error) {
        LogWarning("PF : reading inventory data failed: {}", error.Report());
        rereadDone_ = true;
      });
}

void PlayfabProfile::DownloadFriendPics() {
  for (const FacebookFriendMV& friendRecord : fbFriends) {
    SocialNetworkSdk::Instance().DownloadPicture(
        friendRecord.photoUrl, *this,
        [this, fbID = friendRecord.fbID,
         url = friendRecord.photoUrl](const HttpResponse& response) {
          if (!response.IsSuccess()) {
            LogWarning("{}: {}",
                       response.error.empty() ? std::to_string(response.status) : response.error,
                       response.body);
            return;
          }
          // The list may have been loaded again meanwhile; the picture goes to whoever is it.
          for (FacebookFriendMV& now : fbFriends) {
            if (now.fbID == fbID && now.photoUrl == url) now.profilePic = response.body;
          }
          friendPictureArrived.Emit();
        });
  }
}

void PlayfabProfile::PlayerClaimsFortuneTower() {
  if (cachedGem == 0 || !IsLoggedIn()) return;
  // A tower spend given up on may have been charged unheard: the flush asks about it first, so
  // that its refund nets against these gems rather than following them to a balance held at zero.
  if (GivenUpSpends::Any()) return CheckCacheAndSync(false);
  const int delta = std::exchange(cachedGem, 0);
  if (!TheRecord().IsScratch()) Prefs().SetInt(kGemKey, 0);
  BackendClient::Instance().CallFunction(
      "CachedGemSync", kRevisionOfGemSync, Text({{"cachedGem", delta}}), *this,
      [delta](const std::string&) { LogInfo("PF : cached gem synced. DeltaGem : {}", delta); });
}

}  // namespace mv
