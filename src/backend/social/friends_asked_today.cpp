/*
 * Remembers which friends were asked for a life on the current local day, and sends the request
 * that asks them. `Load` fills `askedFriends` from the preference store, `FriendsToOffer` filters
 * the shared friends list by it, and `Ask` adds the chosen ids, saves and then sends. `Load` has
 * to run before `Ask`, which otherwise would store a record without the friends asked earlier that
 * day.
 */
#include "backend/social/friends_asked_today.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

#include "backend/client/backend_client.h"
#include "backend/playfab_profile.h"
#include "engine/content/json.h"
#include "engine/core/log.h"
#include "foundation/time/date_time.h"
#include "platform/platform.h"
#include "server/api/gifts.h"

namespace mv {

void FacebookFriends24Hours::Fields(JsonFields& field) {
  field("time", time);
  field("sentPlayfabIds", sentPlayfabIds);
}

// The 5th of March 2024 gives "3/5/2024". `Load` compares this text for equality, so a changed
// format would make a record stored earlier the same day look like another day's.
std::string FriendsAskedToday::TodayText() {
  const std::chrono::year_month_day day{std::chrono::floor<std::chrono::days>(LocalNow())};
  return fmt::format("{}/{}/{:04}", static_cast<unsigned>(day.month()),
                     static_cast<unsigned>(day.day()), static_cast<int>(day.year()));
}

void FriendsAskedToday::Load() {
  // Reset first, so that a stored text which does not parse leaves an empty record and nobody
  // counts as asked.
  askedFriends = {};
  if (Prefs().HasKey(kKey)) {
    try {
      askedFriends = FromJson<FacebookFriends24Hours>(Prefs().GetString(kKey));
    } catch (const std::exception& error) {
      LogWarning("FB : the friends asked today do not read: {}", error.what());
    }
  } else {
    askedFriends.time = TodayText();
    Save();
  }
  // The date and the stored text stay until the next ask.
  if (askedFriends.time != TodayText()) askedFriends.sentPlayfabIds.clear();
}

void FriendsAskedToday::Save() const { Prefs().SetString(kKey, ToJson(askedFriends)); }

std::vector<FacebookFriendMV> FriendsAskedToday::FriendsToOffer() const {
  std::vector<FacebookFriendMV> offered;
  for (const FacebookFriendMV& f : PlayfabProfile::Instance().fbFriends) {
    if (std::ranges::find(askedFriends.sentPlayfabIds, f.playfabID) ==
        askedFriends.sentPlayfabIds.end()) {
      offered.push_back(f);
    }
  }
  return offered;
}

void FriendsAskedToday::Ask(const std::vector<std::string>& chosen, const Referable& owner) {
  askedFriends.time = TodayText();
  for (const std::string& id : chosen) {
    askedFriends.sentPlayfabIds.push_back(id);
    LogDebug("FB : asking {} for a life", id);
  }
  // Saved before the request goes out, so the friends still count as asked if the app ends before
  // the server answers.
  Save();
  if (chosen.empty()) return;
  BackendClient::Instance().Send(
      api::kOpenTrade,
      api::OpenTrade{.allowedPlayerIds = chosen,
                     .offeredItems = {},
                     .requestedItems = {std::string(kLifeItem)}},
      owner, [](const api::Trade&) { LogDebug("FB : the life request was sent"); },
      [chosen](const BackendError& error) {
        LogWarning("FB : the life request failed: {}", error.Report());
        // A trade that may have opened keeps its friends asked; a refused one asked nobody, and
        // they may be asked again today.
        if (!error.IsAnswered()) return;
        // The record is read afresh from the store instead of using the object that asked, which
        // may be gone by now. Ids saved by other asks in the meantime are kept; just those in
        // `chosen` are taken out.
        FriendsAskedToday record;
        record.Load();
        std::erase_if(record.askedFriends.sentPlayfabIds, [&](const std::string& id) {
          return std::ranges::find(chosen, id) != chosen.end();
        });
        record.Save();
      });
}

}  // namespace mv
