// What the servers know of the player and of the player's friends.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/records/card.h"

namespace mv {

struct WSSocialAccountData {
  /// "fb", "gp" or "gc".
  std::string platform;
  /// The account's id there.
  std::string pid;

  void Fields(JsonFields& field);
};

struct WSSocialAccounts {
  std::vector<WSSocialAccountData> social_logins;

  void Fields(JsonFields& field);
};

/// The account server's profile.
struct WSProfileData {
  int gem = 0;
  std::int64_t infinite_life_ends_at = 0;
  std::vector<InventoryData> inventory;
  int level = 0;
  int life = 0;
  std::int64_t life_claimed_at = 0;
  std::string nickname;
  int star = 0;
  std::string uid;
  std::vector<WSSocialAccountData> social_logins;

  void Fields(JsonFields& field);
};

/// Today's exchange of gifts, as lists of backend player ids.
struct DailyLists {
  std::vector<std::string> giftSenders, giftAskers, alreadySent, alreadyRequested, alreadyRedeemed;
  /// The local date, "YYYY-MM-DD", on which the last three were last emptied; empty in a record
  /// stored before it was kept.
  std::string listsDay;

  void Fields(JsonFields& field);
};

struct FacebookFriendMV {
  std::string name;
  std::string fbID;
  std::string photoUrl;
  std::string playfabID;
  /// The picture as PNG bytes, once it has been fetched. Not stored.
  std::string profilePic;

  void Fields(JsonFields& field);
};

/// The body of the developers' test request.
struct Player {
  std::string id;

  void Fields(JsonFields& field);
};

}  // namespace mv
