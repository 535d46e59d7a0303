// The friends popup's memory of whom it asked for a life today, kept in the preference store, and
// its ask: one trade on the server that asks each chosen friend for a life.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "foundation/records/account.h"

namespace mv {

class JsonFields;

struct FacebookFriends24Hours {
  /// The local date of the last ask, "M/d/yyyy".
  std::string time;
  std::vector<std::string> sentPlayfabIds;

  void Fields(JsonFields& field);
};

class FriendsAskedToday {
 public:
  static constexpr std::string_view kKey = "playfab_friends_life_asked_today";
  static constexpr std::string_view kLifeItem = "Life";

  /// Today's local date as the record keeps it: month and day without leading zeros.
  static std::string TodayText();

  /// Reads the record, or stores a new one for today; a record of another day asked nobody.
  void Load();
  void Save() const;
  /// The friends not asked today, in the friends list's order. The shared list stays whole: the
  /// gift panel needs every friend to name those who sent or asked.
  std::vector<FacebookFriendMV> FriendsToOffer() const;
  /// Records `chosen` as asked today and, if there are any, opens one trade that asks each of
  /// them for a life. The record is stored even when nobody is chosen; a trade that the server
  /// refuses takes its friends out of it again.
  void Ask(const std::vector<std::string>& chosen, const Referable& owner);

  FacebookFriends24Hours askedFriends;
};

}  // namespace mv
