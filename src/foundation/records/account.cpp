/*
 * Ties the members of each account record to their JSON keys, with one `Fields` method per record;
 * a record that holds others, as the profile does, relies on their own `Fields` for the nested
 * objects.
 */
#include "foundation/records/account.h"

#include "engine/content/json.h"

namespace mv {

void WSSocialAccountData::Fields(JsonFields& field) {
  field("platform", platform);
  field("pid", pid);
}

// The profile uses this same key and element type, so a change to `WSSocialAccountData` reaches
// both.
void WSSocialAccounts::Fields(JsonFields& field) { field("social_logins", social_logins); }

void WSProfileData::Fields(JsonFields& field) {
  field("gem", gem);
  field("infinite_life_ends_at", infinite_life_ends_at);
  field("inventory", inventory);
  field("level", level);
  field("life", life);
  field("life_claimed_at", life_claimed_at);
  field("nickname", nickname);
  field("star", star);
  field("uid", uid);
  field("social_logins", social_logins);
}

void DailyLists::Fields(JsonFields& field) {
  field("giftSenders", giftSenders);
  field("giftAskers", giftAskers);
  field("alreadySent", alreadySent);
  field("alreadyRequested", alreadyRequested);
  field("alreadyRedeemed", alreadyRedeemed);
  field("listsDay", listsDay);
}

// `profilePic` is left out on purpose: it holds raw image bytes, fetched separately.
void FacebookFriendMV::Fields(JsonFields& field) {
  field("name", name);
  field("fbID", fbID);
  field("photoUrl", photoUrl);
  field("playfabID", playfabID);
}

void Player::Fields(JsonFields& field) { field("id", id); }

}  // namespace mv
