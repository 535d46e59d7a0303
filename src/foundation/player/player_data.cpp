/*
 * Ties the members of the player's record to their JSON keys, so that the whole record can be
 * stored as one string.
 */
#include "foundation/player/player_data.h"

#include "engine/content/json.h"

namespace mv {

// Saves on players' devices already use these keys, so a renamed one would no longer match the
// value stored under its old name.
void PlayerData::Fields(JsonFields& field) {
  field("playerId", playerId);
  field("playerName", playerName);
  field("playerLevel", playerLevel);
  field("playerRandomLevel", playerRandomLevel);
  field("playerLastRandomLevels", playerLastRandomLevels);
  field("profilePicID", profilePicID);
  field("didPlayerRate", didPlayerRate);
  field("notificationOn", notificationOn);
  field("showStarProgress", showStarProgress);
  field("starCount", starCount);
  field("gemCount", gemCount);
  field("curLanguage", curLanguage);
  field("isChestOpened", isChestOpened);
  field("playerQuestData", playerQuestData);
  field("cards", cards);
  field("boosterItems", boosterItems);
  field("selectedCat", selectedCat);
  field("profileData", profileData);
}

}  // namespace mv
