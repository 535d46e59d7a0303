/*
 * Checks that cards and their pictures match in both directions, and that the payout text of a
 * card suits its kind. Both tests walk the CardType numbers from 1 to BoosterDouble, so a card
 * numbered after that would go unchecked.
 */
#include "rewards/card_art.h"

#include "engine/render/picture.h"
#include "foundation/localization/localization_manager.h"
#include "support/engine_fixture.h"
#include "support/game_fixture.h"

namespace mv {
namespace {

using CardArt = EngineTest;

TEST_F(CardArt, EveryCardHasItsFacesAndFramesAndNothingElseIsDrawnForCards) {
  // A set, because cards and poses may share a picture, and a shared name must count once in the
  // total below.
  std::set<std::string> named;
  for (int number = 1; number <= static_cast<int>(CardType::BoosterDouble); ++number) {
    const auto card = static_cast<CardType>(number);
    for (const HeroPose pose :
         {HeroPose::Locked, HeroPose::Open, HeroPose::Standing, HeroPose::Seated}) {
      named.insert(CardFace(card, pose));
    }
    named.insert(CardFrame(card, false));
    named.insert(CardFrame(card, true));
  }
  for (const std::string& name : named) EXPECT_TRUE(HasPicture(name)) << name;

  // A picture of its own for every card but the heroes' frames, which three heroes share.
  EXPECT_EQ(named.size(), 9 * 4 + 13 + 9);
  // The reverse direction: whatever is left of the pictures under "cards/" after taking out the
  // names collected above is drawn by no card.
  std::vector<std::string> baked = PictureNames("cards/");
  std::erase_if(baked, [&](const std::string& name) { return named.contains(name); });
  EXPECT_THAT(baked, testing::IsEmpty()) << "pictures that no card draws";
}

// What a filled card pays out is named in every language, and the amounts match the payouts.
using CardItems = GameTest;

TEST_F(CardItems, EveryItemCardNamesItsPayoutAndHeroesHaveNone) {
  for (int number = 1; number <= static_cast<int>(CardType::BoosterDouble); ++number) {
    const auto card = static_cast<CardType>(number);
    const CardItem* item = CardItemOf(card);
    // Heroes take the numbers 1 to kCatCount and have no item, so the loop moves on before the
    // pointer is used.
    if (number <= kCatCount) {
      EXPECT_EQ(item, nullptr) << number;
      continue;
    }
    ASSERT_NE(item, nullptr) << number;
    EXPECT_TRUE(LocalizationManager::Instance().HasString(item->wonKey)) << item->wonKey;
    // Lives and gem cards carry an amount, but only lives cards carry a unit as well: Gem250 has
    // "250" alone, while Lives2Hour has "2" and a unit key.
    EXPECT_EQ(item->amount.empty(), !IsLivesCard(card) && !IsGemCard(card)) << number;
    EXPECT_EQ(item->unitKey.empty(), !IsLivesCard(card)) << number;
  }
  EXPECT_EQ(CardItemOf(CardType::Lives2Hour)->amount, "2");
  EXPECT_EQ(CardItemOf(CardType::Gem250)->amount, "250");
}

}  // namespace
}  // namespace mv
