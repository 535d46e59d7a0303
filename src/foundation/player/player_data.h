// The player's progress, as it is stored.
#pragma once

#include <string>
#include <vector>

#include "foundation/records/account.h"
#include "foundation/records/booster.h"
#include "foundation/records/card.h"
#include "foundation/records/quest.h"

namespace mv {

struct PlayerData {
  std::string playerId;
  std::string playerName;
  /// The level to play next. It stops one past the last, and replay levels take over.
  int playerLevel = 1;
  int playerRandomLevel = 0;
  /// Oldest first.
  std::vector<int> playerLastRandomLevels;
  int profilePicID = 0;
  int didPlayerRate = 0;
  int notificationOn = 0;
  /// 1 while the main menu has yet to fly the last level's stars into the star bar.
  int showStarProgress = 0;
  int starCount = 0;
  int gemCount = 0;
  /// Only carried along: the language has a preference of its own.
  std::string curLanguage;
  /// By chest kind: 1 once such a chest has been opened.
  std::vector<int> isChestOpened;
  PlayerQuestData playerQuestData;
  /// In `CardType` order, from 1.
  std::vector<CardData> cards;
  /// In `BoosterType` order, from 1.
  std::vector<BoosterItemData> boosterItems;
  CatData selectedCat;
  WSProfileData profileData;

  void Fields(JsonFields& field);
};

}  // namespace mv
