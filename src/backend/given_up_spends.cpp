#include "backend/given_up_spends.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <vector>

#include "backend/client/backend_client.h"
#include "engine/content/json.h"
#include "engine/core/log.h"
#include "foundation/backend_link.h"
#include "foundation/singleton.h"
#include "platform/platform.h"
#include "server/api/errors.h"
#include "server/api/functions.h"
#include "server/api/record_json.h"

namespace mv::GivenUpSpends {
namespace {

struct Spend {
  std::string requestId;
  int gems = 0;
  /// The server said it charged, and the game has yet to charge the device.
  bool charged = false;

  void Fields(JsonFields& field) {
    field("requestId", requestId);
    field("gems", gems);
    field("charged", charged);
  }
};

struct Spends {
  std::vector<Spend> spends;

  void Fields(JsonFields& field) { field("spends", spends); }
};

/// The spends whose answer this run of the game still waits for: their own handlers decide. Gone
/// with the run, so that after a kill the next start treats them as given up.
class AwaitedSpends : public Singleton<AwaitedSpends> {
 public:
  std::set<std::string, std::less<>> ids;
};

std::vector<Spend> Load() {
  const std::string text = Prefs().GetString(kKey);
  if (text.empty()) return {};
  try {
    return FromJson<Spends>(text).spends;
  } catch (const JsonError& error) {
    LogWarning("The tower's given-up spends are unreadable and were dropped: {}", error.what());
    return {};
  }
}

void Store(const std::vector<Spend>& spends) {
  if (spends.empty()) {
    Prefs().DeleteKey(kKey);
  } else {
    Prefs().SetString(kKey, ToJson(Spends{spends}));
  }
}

bool IsWaiting(std::string_view requestId) {
  return std::ranges::any_of(BackendClient::Instance().Waiting(), [&](const WaitingRequest& each) {
    return each.requestId == requestId;
  });
}

/// The spend's result as the server answers it, the bare number: 1 when it charged.
bool IsCharged(const std::string& replyBody) {
  try {
    const std::string result =
        api::ReadRecord<api::FunctionResult>(api::Json::parse(replyBody)).result.text;
    unsigned value = 0;
    const auto [end, error] = std::from_chars(result.data(), result.data() + result.size(), value);
    return error == std::errc{} && end == result.data() + result.size() && value == api::kCharged;
  } catch (const std::exception&) {
    return false;
  }
}

/// Keeps the spend while the client still holds its call.
void Keep(const std::string& requestId, int gems) {
  std::vector<Spend> spends = Load();
  // A call the client no longer holds (dropped with an account left behind) is answered never;
  // one the server charged waits for the game's own charge or for its refund.
  std::erase_if(spends,
                [](const Spend& each) { return !each.charged && !IsWaiting(each.requestId); });
  if (IsWaiting(requestId) && std::ranges::none_of(spends, [&](const Spend& each) {
        return each.requestId == requestId;
      })) {
    spends.push_back({requestId, gems});
  }
  Store(spends);
}

}  // namespace

void Await(const std::string& requestId, int gems) {
  if (requestId.empty()) return;
  AwaitedSpends::Instance().ids.insert(requestId);
  Keep(requestId, gems);
}

void GiveUp(const std::string& requestId, int gems) {
  if (requestId.empty()) return;
  AwaitedSpends::Instance().ids.erase(requestId);
  Keep(requestId, gems);
}

void Charged(const std::string& requestId) {
  std::vector<Spend> spends = Load();
  const auto kept = std::ranges::find(spends, requestId, &Spend::requestId);
  if (kept == spends.end()) return;
  kept->charged = true;
  Store(spends);
}

void RefundLeftBehind() {
  std::vector<Spend> spends = Load();
  const auto& awaited = AwaitedSpends::Instance().ids;
  const auto left = [&](const Spend& each) {
    return each.charged && !awaited.contains(each.requestId);
  };
  if (std::ranges::none_of(spends, left)) return;
  const CommitHold whole(Prefs());
  for (const Spend& each : spends) {
    if (!left(each)) continue;
    LogInfo(
        "The server charged {} gems for a tower spend that an earlier run never finished; they "
        "go back",
        each.gems);
    // Outside the purse, as in `Hear`: the device never took them, only the server did.
    Backend().CacheGemChange(each.gems);
  }
  std::erase_if(spends, left);
  Store(spends);
}

void Settle(const std::string& requestId) {
  if (requestId.empty()) return;
  AwaitedSpends::Instance().ids.erase(requestId);
  std::vector<Spend> spends = Load();
  if (std::erase_if(spends, [&](const Spend& each) { return each.requestId == requestId; }) > 0) {
    Store(spends);
  }
}

void Hear(const WaitingAnswer& answer) {
  std::vector<Spend> spends = Load();
  const auto kept = std::ranges::find(spends, answer.request.requestId, &Spend::requestId);
  if (kept == spends.end() || AwaitedSpends::Instance().ids.contains(kept->requestId)) return;
  const bool isFinal =
      answer.isSuccess || (answer.error.IsAnswered() &&
                           answer.error.code != api::KindOf(api::ErrorCode::kNotSignedIn).name);
  if (!isFinal) return;  // resent with the same id at the next login
  const int gems = kept->gems;
  spends.erase(kept);
  const CommitHold whole(Prefs());
  Store(spends);
  if (!answer.isSuccess || !IsCharged(answer.body)) return;
  LogInfo("The server charged {} gems for a tower spend the game had given up on; they go back",
          gems);
  // With `RefundLeftBehind`, the one change of gems outside the purse: the device never took
  // these from the server's charge, so only the server's balance moves. Into the cache, where it
  // nets against the delta of the game's own offline charge, if that has not been sent yet.
  Backend().CacheGemChange(gems);
}

bool Any() {
  return std::ranges::any_of(Load(), [](const Spend& each) { return IsWaiting(each.requestId); });
}

bool AnyOnItsWay() {
  const BackendClient& client = BackendClient::Instance();
  return std::ranges::any_of(Load(),
                             [&](const Spend& each) { return client.IsOnItsWay(each.requestId); });
}

}  // namespace mv::GivenUpSpends
