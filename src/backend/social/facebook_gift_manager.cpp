#include "backend/social/facebook_gift_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <set>
#include <stdexcept>

#include "backend/client/backend_client.h"
#include "backend/mv_playfab_api.h"
#include "backend/playfab_profile.h"
#include "backend/social/friends_list.h"
#include "engine/content/json.h"
#include "engine/core/log.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/player/lives_manager.h"
#include "foundation/player/transaction.h"
#include "foundation/time/date_time.h"
#include "server/api/errors.h"
#include "server/api/functions.h"
#include "server/api/record_json.h"
#include "server/api/records.h"

namespace mv {
namespace {

std::string FirstWord(const std::string& name) { return name.substr(0, name.find(' ')); }

bool Holds(const std::vector<std::string>& list, const std::string& id) {
  return std::ranges::find(list, id) != list.end();
}

/// The gift action a stored call makes, if it reads as one.
std::optional<api::DailyGiftParameters> GiftActionOf(const WaitingRequest& request) {
  if (request.path != api::FunctionPath("DailyGiftAction")) return std::nullopt;
  try {
    return api::ReadRecord<api::DailyGiftParameters>(
        api::Json::parse(request.body).at("parameters"));
  } catch (const std::exception& error) {
    LogWarning("FB : a stored gift action is unreadable: {}", error.what());
    return std::nullopt;
  }
}

bool IsAccept(const api::DailyGiftParameters& action) {
  return action.action == "none" && action.list && !action.list->empty();
}

/// The senders named by the accepts still waiting for their answers.
std::vector<std::string> SendersOnTheirWay() {
  std::vector<std::string> named;
  for (const WaitingRequest& request : BackendClient::Instance().Waiting()) {
    const std::optional<api::DailyGiftParameters> action = GiftActionOf(request);
    if (action && IsAccept(*action))
      named.insert(named.end(), action->list->begin(), action->list->end());
  }
  return named;
}

std::string LocalDateText() {
  const std::chrono::year_month_day day{std::chrono::floor<std::chrono::days>(LocalNow())};
  return fmt::format("{:04}-{:02}-{:02}", static_cast<int>(day.year()),
                     static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()));
}

}  // namespace

void FacebookGiftManager::PopulateLists(bool setupAfter) {
  BackendClient::Instance().Send(
      api::kReadOnlyUserData, api::KeysRequest{.keys = std::vector<std::string>{"dailyGiftLists"}},
      *this,
      [this, setupAfter](const api::DataReply& reply) {
        const auto found = reply.data.find("dailyGiftLists");
        DailyListSuccess(
            found == reply.data.end() ? std::nullopt : std::optional<std::string>(found->second),
            setupAfter);
      },
      [](const BackendError& error) {
        LogWarning("FB : the daily gift lists failed to load: {}", error.Report());
      });
}

void FacebookGiftManager::DailyListSuccess(const std::optional<std::string>& stored,
                                           bool setupAfter) {
  DailyLists lists;
  if (stored) {
    try {
      lists = FromJson<DailyLists>(*stored);
    } catch (const std::exception& error) {
      LogWarning("FB : the daily gift lists do not read: {}", error.what());
    }
  }
  _dailyLists = std::move(lists);
  // An accept still on its way has these senders already, as far as this copy can tell: they
  // come back if its answer leaves them.
  std::erase_if(_dailyLists.giftSenders, [onTheirWay = SendersOnTheirWay()](const std::string& id) {
    return Holds(onTheirWay, id);
  });
  ResetIfNewDay();
  if (setupAfter) SetupLifePanel();
}

void FacebookGiftManager::ResetIfNewDay() {
  // The day is the account's, kept with its lists on the server, so that another copy of the game
  // on the account, or this one installed again, finds it begun. A reset that never reached the
  // server leaves the old day there, and the next load empties the lists again.
  if (_dailyLists.listsDay == LocalDateText()) return;
  ClearLists();
}

void FacebookGiftManager::ClearLists() {
  _dailyLists.alreadyRedeemed.clear();
  _dailyLists.alreadyRequested.clear();
  _dailyLists.alreadySent.clear();
  _dailyLists.listsDay = LocalDateText();
  BackendClient::Instance().CallFunction(
      "DailyGiftAction", kDailyGiftRevision, GiftActionParameters(std::nullopt, "none"), *this, {},
      [](const BackendError& error) {
        LogWarning("FB : the day's reset of the gift lists failed: {}", error.Report());
      });
}

void FacebookGiftManager::TrimDailyList() {
  const auto& friends = PlayfabProfile::Instance().fbFriends;
  const auto trim = [&](std::vector<std::string>& list) {
    std::set<std::string> seen;
    std::erase_if(list, [&](const std::string& id) {
      const bool isFriend = std::ranges::any_of(
          friends, [&](const FacebookFriendMV& f) { return f.playfabID == id; });
      return !isFriend || !seen.insert(id).second;
    });
  };
  trim(_dailyLists.giftAskers);
  trim(_dailyLists.giftSenders);
}

void FacebookGiftManager::SetupLifePanel() {
  TrimDailyList();
  panelChanged.Emit();
}

std::string FacebookGiftManager::NameOf(const std::string& id) const {
  for (const FacebookFriendMV& f : PlayfabProfile::Instance().fbFriends) {
    if (f.playfabID == id) return f.name;
  }
  return {};
}

GiftRow FacebookGiftManager::Row(const std::vector<std::string>& ids, std::string_view none,
                                 std::string_view single, std::string_view many) const {
  const LocalizationManager& texts = LocalizationManager::Instance();
  GiftRow row;
  if (ids.empty()) {
    row.caption = texts.GetString(none);
    return row;
  }
  row.caption =
      FirstWord(NameOf(ids.front())) + " " + texts.GetString(ids.size() == 1 ? single : many);
  const int shown = std::min<int>(static_cast<int>(ids.size()), kMostPictures);
  row.friendIds.assign(ids.begin(), ids.begin() + shown);
  // With five or more, the fourth picture stands for all that are not shown.
  if (ids.size() > static_cast<std::size_t>(kMostPictures)) {
    row.badge = fmt::format("+{}", ids.size() - (kMostPictures - 1));
  }
  return row;
}

GiftRow FacebookGiftManager::AskersRow() const {
  return Row(_dailyLists.giftAskers, "FB_Gift_Send", "FB_Gift_RequestSingle", "FB_Gift_Request");
}

GiftRow FacebookGiftManager::SendersRow() const {
  return Row(_dailyLists.giftSenders, "FB_Gift_Ask", "FB_Gift_AcceptSingle", "FB_Gift_Accept");
}

bool FacebookGiftManager::CanAccept() const {
  const LivesManager& lives = LivesManager::Instance();
  return lives.GetLifeCount() >= 0 && lives.GetLifeCount() < lives.GetMaxLife() &&
         MissingLives() > 0;
}

int FacebookGiftManager::LivesOnTheirWay() const {
  return static_cast<int>(SendersOnTheirWay().size());
}

int FacebookGiftManager::MissingLives() const {
  return std::max(0, kAcceptUpTo - LivesManager::Instance().GetLifeCount() - LivesOnTheirWay());
}

std::vector<std::string> FacebookGiftManager::AskCandidates() const {
  std::vector<std::string> candidates;
  for (const std::string& id : FacebookFriendsList::Instance().friendOrder) {
    if (!Holds(_dailyLists.alreadyRequested, id) && !Holds(_dailyLists.alreadyRedeemed, id)) {
      candidates.push_back(id);
    }
  }
  return candidates;
}

std::vector<std::string> FacebookGiftManager::SendCandidates() const {
  std::vector<std::string> candidates;
  for (const std::string& id : FacebookFriendsList::Instance().friendOrder) {
    if (!Holds(_dailyLists.alreadySent, id)) candidates.push_back(id);
  }
  return candidates;
}

void FacebookGiftManager::AcceptLives(std::function<void(bool)> done) {
  const int n = std::min(MissingLives(), static_cast<int>(_dailyLists.giftSenders.size()));
  if (LivesManager::Instance().GetLifeCount() < 0 || n <= 0) {
    if (done) done(false);
    return;
  }
  auto& senders = _dailyLists.giftSenders;
  const std::vector<std::string> accepted(senders.begin(), senders.begin() + n);
  _dailyLists.alreadyRedeemed.insert(_dailyLists.alreadyRedeemed.end(), accepted.begin(),
                                     accepted.end());
  senders.erase(senders.begin(), senders.begin() + n);
  // The lives themselves come with the answer, in `HearAccept`, which hears it first.
  UpdatePlayfabLists(
      [done = std::move(done)](bool success) {
        if (done) done(success);
      },
      accepted, "none");
}

void FacebookGiftManager::OnCreate() {
  BackendClient::Instance().OnWaitingAnswer(
      api::FunctionPath("DailyGiftAction"), *this,
      [this](const WaitingAnswer& answer) { HearAccept(answer); });
}

void FacebookGiftManager::HearAccept(const WaitingAnswer& answer) {
  // The stored call names its senders: it is kept with them, on disk, for as long as it waits
  // for its answer, which says whose lives the server took.
  const std::optional<api::DailyGiftParameters> read = GiftActionOf(answer.request);
  if (!read) return;
  const api::DailyGiftParameters& asked = *read;
  const bool accepts = IsAccept(asked);
  const int lives = static_cast<int>(asked.list.value_or(std::vector<std::string>{}).size());
  if (answer.isSuccess) {
    if (!accepts) return;
    std::vector<std::string> redeemed;
    try {
      const std::string result =
          api::ReadRecord<api::FunctionResult>(api::Json::parse(answer.body)).result.text;
      redeemed = api::ReadRecord<api::DailyGiftResult>(api::Json::parse(result)).redeemed;
      // Each life given is a sender this accept named, once.
      std::vector<std::string> named = *asked.list;
      for (const std::string& id : redeemed) {
        const auto found = std::ranges::find(named, id);
        if (found == named.end()) throw std::runtime_error("it names a sender not asked: " + id);
        named.erase(found);
      }
    } catch (const std::exception& error) {
      LogWarning("FB : an accept's answer is unreadable: {}", error.what());
      PopulateLists(true);
      return;
    }
    // The server gave these lives as it took the senders.
    if (!redeemed.empty()) {
      Transact({.source = TransactionSource::Grant,
                .goods = {.lives = static_cast<int>(redeemed.size())},
                .server = ServerHears::AlreadyApplied});
    }
    GiveBack(*asked.list, redeemed);
    return;
  }
  // Without an answer, or with the session lost, the call waits to be sent again as it is.
  const bool refused = answer.error.IsAnswered() &&
                       answer.error.code != api::KindOf(api::ErrorCode::kNotSignedIn).name;
  if (!refused) return;
  LogWarning("FB : the server refused a gift action \"{}\" of {} friends: {}", asked.action, lives,
             answer.error.Report());
  // The lists here are not the server's.
  PopulateLists(true);
}

void FacebookGiftManager::GiveBack(const std::vector<std::string>& named,
                                   const std::vector<std::string>& redeemed) {
  std::vector<std::string> left;
  for (const std::string& id : named) {
    if (!Holds(redeemed, id)) left.push_back(id);
  }
  if (left.empty()) return;
  LogInfo("FB : the server took {} of {} senders' lives; the others wait", redeemed.size(),
          named.size());
  auto& accepted = _dailyLists.alreadyRedeemed;
  for (const std::string& id : left) {
    const auto last = std::ranges::find(accepted.rbegin(), accepted.rend(), id);
    if (last != accepted.rend()) accepted.erase(std::next(last).base());
  }
  // First, where they stood as the accept took them; a reload may have brought them back already.
  auto& senders = _dailyLists.giftSenders;
  std::erase_if(left, [&](const std::string& id) { return Holds(senders, id); });
  senders.insert(senders.begin(), left.begin(), left.end());
  SetupLifePanel();
}

void FacebookGiftManager::AnswerAskers(std::function<void()> done) {
  std::vector<std::string> askers = std::exchange(_dailyLists.giftAskers, {});
  _dailyLists.alreadySent.insert(_dailyLists.alreadySent.end(), askers.begin(), askers.end());
  UpdatePlayfabLists(
      [done = std::move(done)](bool) {
        if (done) done();
      },
      askers, "send");
}

void FacebookGiftManager::Ask(const std::vector<std::string>& friendIds,
                              std::function<void()> done) {
  if (friendIds.empty()) {
    LogDebug("You have selected no friends.");
    return;
  }
  _dailyLists.alreadyRequested.insert(_dailyLists.alreadyRequested.end(), friendIds.begin(),
                                      friendIds.end());
  UpdatePlayfabLists(
      [done = std::move(done)](bool) {
        if (done) done();
      },
      friendIds, "request");
}

void FacebookGiftManager::Send(const std::vector<std::string>& friendIds,
                               std::function<void()> done) {
  if (friendIds.empty()) {
    LogDebug("You have selected no friends.");
    return;
  }
  _dailyLists.alreadySent.insert(_dailyLists.alreadySent.end(), friendIds.begin(), friendIds.end());
  UpdatePlayfabLists(
      [done = std::move(done)](bool) {
        if (done) done();
      },
      friendIds, "send");
}

std::string FacebookGiftManager::GiftActionParameters(
    const std::optional<std::vector<std::string>>& userList, const std::string& actionType) const {
  return api::Json{{"DailyLists", api::Json::parse(ToJson(_dailyLists))},
                   {"action", actionType},
                   {"list", userList ? api::Json(*userList) : api::Json(nullptr)}}
      .dump();
}

void FacebookGiftManager::UpdatePlayfabLists(
    std::function<void(bool)> success, const std::optional<std::vector<std::string>>& userList,
    const std::string& actionType) {
  // Each action is kept, with its request id, until the server answers it, so a lost answer is
  // sent again rather than lost while the lists here already count it done; the server does it
  // once. A refusal is heard by `HearAccept`, which reloads the lists.
  BackendClient::Instance().CallFunctionOnce(
      "DailyGiftAction", kDailyGiftRevision, GiftActionParameters(userList, actionType), *this,
      [success](const std::string&) { success(true); },
      [success](const BackendError& error) {
        LogWarning("FB : DailyGiftAction failed: {}", error.Report());
        success(false);
      });
}

}  // namespace mv
