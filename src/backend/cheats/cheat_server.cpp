#include "backend/cheats/cheat_server.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>

#include "backend/client/backend_client.h"
#include "backend/mv_playfab_api.h"
#include "backend/playfab_profile.h"
#include "backend/purchases/product_lookup.h"
#include "foundation/general_helper.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/player/transaction.h"
#include "platform/platform.h"
#include "server/api/economy.h"
#include "server/api/errors.h"
#include "server/api/functions.h"
#include "server/api/product_table.h"
#include "server/api/record_json.h"
#include "server/api/routes.h"

namespace mv {
namespace {

constexpr int kTestRevision = 50;
/// The shop's rows: the six bundle packs, then the six gem packs, as the product table lists them.
constexpr int kShopRows = 12;

PlayerDataManager& TheRecord() { return PlayerDataManager::Instance(); }
PlayfabProfile& Profile() { return PlayfabProfile::Instance(); }

CheatAnswer Refused(std::string why) { return {.done = false, .why = std::move(why)}; }

void Tell(const CheatDone& done, const CheatAnswer& answer) {
  if (done) done(answer);
}

std::string WhyOf(const BackendError& error) {
  if (!error.IsAnswered()) return "The server cannot be reached: " + error.message;
  if (error.code == api::KindOf(api::ErrorCode::kUnknownFunction).name) {
    return "The server offers no test operations.";
  }
  return "The server refused it: " + error.message;
}

/// The server's name of a booster that its test operations count, or empty.
std::string ServerBoosterId(BoosterType type) {
  const std::string_view name = ToString(type);
  const bool known = std::ranges::find(api::kBoosterIds, name) != api::kBoosterIds.end();
  return known ? std::string(name) : std::string();
}

/// Whether the device still owes the server changes: a cheat's value must not be followed by an
/// older change. Every call still waiting to be sent again counts, not only the caches' deltas: a
/// tower's spend, a purchase's grant or a gift's move would land after the cheat's value too.
bool OwesTheServer() {
  const PlayfabProfile& profile = Profile();
  if (profile.cachedGem != 0) return true;
  if (std::ranges::any_of(profile.cachedAllUsedBoosterData.usedBoosters,
                          [](const SingleUsedBoosterData& entry) { return entry.ct != 0; })) {
    return true;
  }
  return !BackendClient::Instance().Waiting().empty();
}

/// The device takes a change that the server has made already.
void TakeGems(int change) {
  if (change == 0) return;
  Transact({.source = TransactionSource::Cheat,
            .goods = {.gems = change},
            .server = ServerHears::AlreadyApplied});
  Profile().gemCount += change;
}

void TakeBoosters(const BoosterCounts& change) {
  if (change.IsEmpty()) return;
  Transact({.source = TransactionSource::Cheat,
            .goods = {.boosters = change},
            .server = ServerHears::AlreadyApplied});
  for (BoosterItemData& item : Profile().boosterItems) item.count += change[item.type];
}

int BoosterCount(BoosterType type) {
  const BoosterItemData* item = TheRecord().GetBoosterDataByType(type);
  return item ? item->count : 0;
}

/// The call that sets the server's counts of these boosters, and the device's change that
/// follows it, worked out against the counts of now.
CheatServer::Call BoosterCall(const std::vector<std::pair<BoosterType, int>>& counts) {
  std::vector<std::string> names;
  std::vector<int> values;
  BoosterCounts change;
  std::map<BoosterType, int> last;
  for (const auto& [type, count] : counts) last[type] = count;
  for (const auto& [type, count] : last) {
    names.push_back(ServerBoosterId(type));
    values.push_back(count);
    change.Add(type, count - BoosterCount(type));
  }
  return {.function = "SyncItemCounts",
          .parametersJson = api::Json{{"nameArr", names}, {"countArr", values}}.dump(),
          .apply = [change] { TakeBoosters(change); }};
}

CheatServer::Call GemCall(int gems) {
  const int change = gems - TheRecord().GetGemCount();
  return {.function = "GemSync",
          .parametersJson = api::Json{{"gem", gems}}.dump(),
          .apply = [change] { TakeGems(change); }};
}

/// The shop's rows as the purse's goods: gems and boosters, without the unlimited minutes.
std::vector<Goods> ShopTable() {
  std::vector<Goods> table;
  for (int row = 0; row < kShopRows; ++row) {
    const api::Product& product = api::kProducts.at(static_cast<std::size_t>(row));
    Goods goods{.gems = product.gems};
    for (std::size_t i = 0; i < kProductBoosters.size(); ++i) {
      goods.boosters.Add(kProductBoosters.at(i), product.boosters.at(i));
    }
    table.push_back(goods);
  }
  return table;
}

/// A lower level the server is to hold becomes the device's before it is sent, so that a flush
/// that runs meanwhile cannot raise it again; a higher one waits for the server's answer, since a
/// flush or the next start would send it as the ordinary level, which the server takes whatever
/// its test operation answers. `undo` puts the earlier one back.
CheatServer::Plan LevelPlan(int level, std::vector<CheatServer::Call> before = {}) {
  PlayfabProfile& profile = Profile();
  const int earlier = profile.cachedLevel;
  const int ahead = std::min(earlier, level);
  profile.cachedLevel = ahead;
  profile.SaveCache();
  CheatServer::Plan plan{.calls = std::move(before)};
  plan.calls.push_back({.function = "SetPlayerLevel",
                        .parametersJson = api::Json{{"level", level}}.dump(),
                        .apply = [level] {
                          Profile().playerLevel = level;
                          Profile().cachedLevel = level;
                          Profile().SaveCache();
                          TheRecord().SetPlayerLevel(level, /*checkRandom=*/false);
                        }});
  plan.undo = [earlier, ahead] {
    if (Profile().cachedLevel != ahead) return;
    Profile().cachedLevel = earlier;
    Profile().SaveCache();
  };
  return plan;
}

}  // namespace

void CheatServer::SetLevel(int level, const Referable& owner, CheatDone done) {
  const int most = GeneralHelper::Instance().maxLevel;
  if (level < 1 || level > most) {
    return Tell(done, Refused(fmt::format("The level must be 1 to {}.", most)));
  }
  Queue([level] { return LevelPlan(level); }, owner, std::move(done));
}

void CheatServer::SetGems(int gems, const Referable& owner, CheatDone done) {
  if (gems < 0 || gems > api::kMostGemChange) {
    return Tell(done, Refused(fmt::format("The gem count must be 0 to {}.", api::kMostGemChange)));
  }
  Queue([gems] { return Plan{.calls = {GemCall(gems)}}; }, owner, std::move(done));
}

void CheatServer::AddGems(int gems, const Referable& owner, CheatDone done) {
  Queue(
      [gems]() -> Plan {
        const long long balance = static_cast<long long>(TheRecord().GetGemCount()) + gems;
        if (balance < 0) return {.refusal = "That would leave fewer than 0 gems."};
        if (balance > api::kMostGemChange) {
          return {.refusal = fmt::format("That would pass {} gems.", api::kMostGemChange)};
        }
        return {.calls = {GemCall(static_cast<int>(balance))}};
      },
      owner, std::move(done));
}

void CheatServer::SetBoosters(std::vector<std::pair<BoosterType, int>> counts,
                              const Referable& owner, CheatDone done) {
  for (const auto& [type, count] : counts) {
    if (ServerBoosterId(type).empty()) {
      return Tell(done, Refused(fmt::format("The server keeps no count of {}.", ToString(type))));
    }
    if (count < 0 || count > api::kMostBoosterChange) {
      return Tell(
          done, Refused(fmt::format("A booster count must be 0 to {}.", api::kMostBoosterChange)));
    }
  }
  if (counts.empty()) return Tell(done, {.done = true});
  Queue([counts = std::move(counts)] { return Plan{.calls = {BoosterCall(counts)}}; }, owner,
        std::move(done));
}

namespace {

/// The call that writes the player's cards with `change` made to them, and the device's change
/// and push that follow it. The push carries the cards too, for the login that reads them there.
CheatServer::Plan CardsPlan(const std::function<void(CardData&)>& change,
                            std::function<void()> apply) {
  std::vector<CardData> cards = TheRecord().GetAllCards().cards;
  std::ranges::for_each(cards, change);
  const std::string text = TheRecord().CardsStringOf(std::move(cards));
  return {.calls = {{.function = "CardsDataSync",
                     .parametersJson = api::Json{{"dataString", text}}.dump(),
                     .apply = [apply = std::move(apply)] {
                       apply();
                       TheRecord().Save();
                       Profile().SyncRemoteToLocal();
                     }}}};
}

}  // namespace

void CheatServer::SetCardCounts(std::vector<std::pair<CardType, int>> counts,
                                const Referable& owner, CheatDone done) {
  for (const auto& [type, count] : counts) {
    if (count < 0) return Tell(done, Refused("A card count must be 0 or more."));
  }
  Queue(
      [counts = std::move(counts)] {
        return CardsPlan(
            [&counts](CardData& card) {
              for (const auto& [type, count] : counts) {
                if (card.type == type) card.count = count;
              }
            },
            [counts] {
              for (const auto& [type, count] : counts) TheRecord().SetCardCount(type, count);
            });
      },
      owner, std::move(done));
}

void CheatServer::SetCardLevels(std::vector<std::pair<CardType, int>> levels,
                                const Referable& owner, CheatDone done) {
  for (const auto& [type, level] : levels) {
    const int kind = static_cast<int>(type);
    if (kind < 1 || kind > 9) return Tell(done, Refused("Only the nine hero cats have levels."));
    if (level < 0) return Tell(done, Refused("A hero level must be 0 or more."));
  }
  Queue(
      [levels = std::move(levels)] {
        return CardsPlan(
            [&levels](CardData& card) {
              for (const auto& [type, level] : levels) {
                if (card.type == type) card.level = level;
              }
            },
            [levels] {
              for (const auto& [type, level] : levels) TheRecord().SetCardLevel(type, level);
            });
      },
      owner, std::move(done));
}

void CheatServer::GrantShopRow(int row, const Referable& owner, CheatDone done) {
  if (row < 0 || row >= kShopRows) {
    return Tell(done, Refused(fmt::format("The shop has rows 0 to {}.", kShopRows - 1)));
  }
  Queue(
      [row]() -> Plan {
        const Goods goods = ShopTable().at(static_cast<std::size_t>(row));
        const long long gems = static_cast<long long>(TheRecord().GetGemCount()) + goods.gems;
        if (gems > api::kMostGemChange) {
          return {.refusal = fmt::format("That would pass {} gems.", api::kMostGemChange)};
        }
        Plan plan;
        std::vector<std::pair<BoosterType, int>> counts;
        goods.boosters.ForEach([&](BoosterType type, int count) {
          counts.emplace_back(type, BoosterCount(type) + count);
        });
        if (!counts.empty()) plan.calls.push_back(BoosterCall(counts));
        plan.calls.push_back(GemCall(static_cast<int>(gems)));
        plan.applyAll = [row] {
          TheRecord().ForCheatOnPurchaseSuccess(row, ShopTable());
          const Goods granted = ShopTable().at(static_cast<std::size_t>(row));
          Profile().gemCount += granted.gems;
          for (BoosterItemData& item : Profile().boosterItems) {
            item.count += granted.boosters[item.type];
          }
        };
        return plan;
      },
      owner, std::move(done));
}

void CheatServer::ResetAccount(const Referable& owner, CheatDone done) {
  Queue(
      [] {
        Plan plan =
            LevelPlan(1, {{.function = "ClearInventorySync", .parametersJson = "{}"},
                          {.function = "GemSync", .parametersJson = api::Json{{"gem", 0}}.dump()}});
        // The device's own reset follows in `done`; until then it owes the server nothing.
        plan.applyAll = [] {
          PlayfabProfile& profile = Profile();
          profile.cachedGem = 0;
          profile.cachedAllUsedBoosterData.Clear();
          profile.cachedLevel = profile.playerLevel = 1;
          profile.gemCount = 0;
          profile.SaveCache();
          TheRecord().SetPlayerLevel(1, /*checkRandom=*/false);
        };
        return plan;
      },
      owner, std::move(done));
}

// The queue.

void CheatServer::Queue(std::function<Plan()> plan, const Referable& owner, CheatDone done) {
  queue_.push_back({std::move(plan), owner.GetHandle(), std::move(done)});
  Next();
}

void CheatServer::Next() {
  if (busy_ || queue_.empty()) return;
  busy_ = true;
  Job job = std::move(queue_.front());
  queue_.pop_front();
  Run(Perform(std::move(job)));
}

Routine CheatServer::Perform(Job job) {
  // What the callbacks of the calls write, shared with them: the routine may wait after its
  // owner's frame has moved on.
  struct Progress {
    bool answered = false;
    std::string failure;
  };
  CheatAnswer answer{.done = true};
  if (!MVPlayfabAPI::Instance().IsClientLoggedIn()) {
    answer = Refused("The server cannot be reached: the game is not signed in.");
  } else {
    // What the device still owes the server goes first, so that no older change lands after the
    // cheat's value.
    Profile().CheckCacheAndSync(false);
    co_await Until([] { return !PlayfabProfile::Instance().IsFlushing(); });
    if (OwesTheServer()) {
      answer =
          Refused("The server has not heard the device's earlier changes yet, so nothing changed.");
    }
  }
  Plan plan;
  if (answer.done) {
    plan = job.plan();
    if (!plan.refusal.empty()) answer = Refused(plan.refusal);
  }
  std::vector<std::function<void()>> taken;
  for (std::size_t i = 0; answer.done && i < plan.calls.size(); ++i) {
    Call& call = plan.calls[i];
    auto progress = std::make_shared<Progress>();
    const std::string requestId = BackendClient::Instance().CallFunction(
        call.function, kTestRevision, call.parametersJson, *this,
        [progress](const std::string&) { progress->answered = true; },
        [progress](const BackendError& error) {
          progress->failure = WhyOf(error);
          progress->answered = true;
        });
    // A capture without a destructor: the compiler's handling of temporaries around a wait
    // cannot be trusted with one.
    const Progress* heard = progress.get();
    co_await Until([heard] { return heard->answered; });
    if (progress->failure.empty()) {
      if (call.apply) taken.push_back(call.apply);
      continue;
    }
    // Not to be sent again by a later flush or start: the cheat is over.
    if (!requestId.empty()) BackendClient::Instance().ForgetWaiting(requestId);
    LogWarning("A cheat's {} failed: {}", call.function, progress->failure);
    answer = Refused(taken.empty() ? progress->failure
                                   : progress->failure + " What the server took before it stays.");
    if (plan.undo) plan.undo();
  }
  if (answer.done && plan.applyAll) {
    plan.applyAll();
  } else {
    for (const std::function<void()>& apply : taken) apply();
  }
  busy_ = false;
  if (job.owner.IsAlive()) Tell(job.done, answer);
  Next();
}

}  // namespace mv
