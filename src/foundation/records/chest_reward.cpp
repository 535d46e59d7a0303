/*
 * Maps the chest table to and from flat JSON keys. The card rows list their keys plainly, while
 * the four chest recipes share one lambda that builds each key around the chest's name, since a
 * recipe has no JSON object of its own.
 */
#include "foundation/records/chest_reward.h"

#include "engine/content/json.h"

namespace mv {

void Chest123ContentData::Fields(JsonFields& field) {
  field("card", card);
  field("cardRewardType", cardRewardType);
}

void ChestCardsData::Fields(JsonFields& field) {
  field("card", card);
  field("cardRewardType", cardRewardType);
  field("rewardValue", rewardValue);
  field("level1Cap", level1Cap);
  field("level2Cap", level2Cap);
  field("level3Cap", level3Cap);
  field("level4Cap", level4Cap);
  field("isSelected", isSelected);
  field("isHero", isHero);
  field("collectedForAnim", collectedForAnim);
  field("firstCardCountForAnim", firstCardCountForAnim);
  field("firstCardLevelForAnim", firstCardLevelForAnim);
  field("firstLevelCountForAnim", firstLevelCountForAnim);
  field("level0AnimAmount", level0AnimAmount);
  field("level1AnimAmount", level1AnimAmount);
  field("level2AnimAmount", level2AnimAmount);
  field("level3AnimAmount", level3AnimAmount);
  field("level1Done", level1Done);
  field("level2Done", level2Done);
  field("level3Done", level3Done);
  field("level4Done", level4Done);
  field("heroRevealed", heroRevealed);
  field("unlockLevel", unlockLevel);
  field("animCompleted", animCompleted);
}

void ChestRewardData::Fields(JsonFields& field) {
  // With "2" the keys are "totalChest2Cards", "selectChest2HeroCards" and so on, up to
  // "chest2ContentDatas". A field added here is looked up for all four chests at once.
  const auto recipeFields = [&](const std::string& chest, ChestRecipe& recipe) {
    field("totalChest" + chest + "Cards", recipe.totalCards);
    field("selectChest" + chest + "HeroCards", recipe.selectHeroCards);
    field("selectChest" + chest + "GemLiveCards", recipe.selectGemLiveCards);
    field("selectChest" + chest + "BoosterCards", recipe.selectBoosterCards);
    field("chest" + chest + "ContentDatas", recipe.contentDatas);
  };
  field("chestCardsDatas", chestCardsDatas);
  recipeFields("1", chest1);
  recipeFields("2", chest2);
  recipeFields("3", chest3);
  // The chapter chest puts a word where the others have a digit, as in
  // "selectChestChapterHeroCards"; changing it would lose touch with the table's keys.
  recipeFields("Chapter", chestChapter);
}

}  // namespace mv
