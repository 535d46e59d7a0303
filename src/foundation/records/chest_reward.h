// The table "ChestReward": what the cards are worth, and which of them each chest may hold.
#pragma once

#include <vector>

#include "foundation/records/card.h"

namespace mv {

enum class CardRewardType { Hero = 1, LivesGem, Booster };

struct Chest123ContentData {
  CardType card = CardType::None;
  CardRewardType cardRewardType{};

  void Fields(JsonFields& field);
};

struct ChestCardsData {
  CardType card = CardType::None;
  CardRewardType cardRewardType{};
  int rewardValue = 0;
  /// The stickers needed for each level.
  int level1Cap = 0, level2Cap = 0, level3Cap = 0, level4Cap = 0;
  int isSelected = 0;
  int isHero = 0;

  // Kept by the chest screens while they show the card.
  int collectedForAnim = 0;
  int firstCardCountForAnim = 0, firstCardLevelForAnim = 0, firstLevelCountForAnim = 0;
  int level0AnimAmount = 0, level1AnimAmount = 0, level2AnimAmount = 0, level3AnimAmount = 0;
  int level1Done = 0, level2Done = 0, level3Done = 0, level4Done = 0;
  int heroRevealed = 0;
  int unlockLevel = 0;
  bool animCompleted = false;

  void Fields(JsonFields& field);
};

/// How one kind of chest is filled.
struct ChestRecipe {
  int totalCards = 0;
  /// How many of them are of each kind.
  int selectHeroCards = 0, selectGemLiveCards = 0, selectBoosterCards = 0;
  /// The candidates.
  std::vector<Chest123ContentData> contentDatas;
};

/// Stored flat, with the chest inside each key: "totalChest1Cards", "chestChapterContentDatas".
struct ChestRewardData {
  /// In `CardType` order, from 1.
  std::vector<ChestCardsData> chestCardsDatas;
  ChestRecipe chest1, chest2, chest3, chestChapter;

  void Fields(JsonFields& field);
};

}  // namespace mv
