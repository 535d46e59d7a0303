/*
 * Turns a card's type into the names of its pictures and into its payout texts, with no state
 * beyond two constant tables. Hero cards are recognised by number and get a composed picture name,
 * while the others are matched by value or by range. A card that fits nothing yields an empty
 * string or a null pointer, which a caller can test for.
 */
#include "rewards/card_art.h"

#include <array>

namespace mv {

namespace {

// Indexed by the numeric value of HeroPose, so the order here has to follow the enum: Standing is
// 2 and picks "standing".
constexpr std::array<const char*, 4> kPoses = {"locked", "open", "standing", "seated"};

// CardItemOf hands out pointers into this table and the texts are literals, so both stay valid for
// the whole run.
constexpr std::array kItems{
    CardItem{CardType::Lives30Min, "Chest_Card_Won_Item_30Min", "30", "Minutes_Short"},
    CardItem{CardType::Lives1Hour, "Chest_Card_Won_Item_1Hour", "1", "Hours_Short"},
    CardItem{CardType::Lives2Hour, "Chest_Card_Won_Item_2Hours", "2", "Hours_Short"},
    CardItem{CardType::Gem100, "Chest_Card_Won_Item_100Gems", "100", ""},
    CardItem{CardType::Gem250, "Chest_Card_Won_Item_250Gems", "250", ""},
    CardItem{CardType::Gem500, "Chest_Card_Won_Item_500Gems", "500", ""},
    CardItem{CardType::BoosterHammerLevel1, "Chest_Card_Won_Item_Hammer1", "", ""},
    CardItem{CardType::BoosterHammerLevel2, "Chest_Card_Won_Item_Hammer2", "", ""},
    CardItem{CardType::BoosterHammerLevel3, "Chest_Card_Won_Item_Hammer3", "", ""},
    CardItem{CardType::BoosterPaw, "Chest_Card_Won_Item_Paw", "", ""},
    CardItem{CardType::BoosterDisco, "Chest_Card_Won_Item_DiscoBall", "", ""},
    CardItem{CardType::BoosterTriple, "Chest_Card_Won_Item_TripleFW", "", ""},
    CardItem{CardType::BoosterDouble, "Chest_Card_Won_Item_DoubleFW", "", ""},
};

}  // namespace

// Hero numbers are handled before the switch, which therefore sees just the other cards. Card 7
// with the pose Seated gives "cards/hero_7_seated".
std::string CardFace(CardType card, HeroPose pose) {
  const int number = static_cast<int>(card);
  if (number >= 1 && number <= kCatCount) {
    return "cards/hero_" + std::to_string(number) + "_" + kPoses[static_cast<int>(pose)];
  }
  switch (card) {
    case CardType::Lives30Min:
      return "cards/lives_30";
    case CardType::Lives1Hour:
      return "cards/lives_60";
    case CardType::Lives2Hour:
      return "cards/lives_120";
    case CardType::Gem100:
      return "cards/gems_100";
    case CardType::Gem250:
      return "cards/gems_250";
    case CardType::Gem500:
      return "cards/gems_500";
    case CardType::BoosterHammerLevel1:
      return "cards/booster_hammer_1";
    case CardType::BoosterHammerLevel2:
      return "cards/booster_hammer_2";
    case CardType::BoosterHammerLevel3:
      return "cards/booster_hammer_3";
    case CardType::BoosterPaw:
      return "cards/booster_paw";
    case CardType::BoosterDisco:
      return "cards/booster_disco";
    case CardType::BoosterTriple:
      return "cards/booster_triple";
    case CardType::BoosterDouble:
      return "cards/booster_double";
    default:
      return {};
  }
}

std::string CardFrame(CardType card, bool open) {
  const int number = static_cast<int>(card);
  if (number >= 1 && number <= kCatCount) {
    // The tests run upwards: card 5 fails the first, passes the second and is yellow.
    const char* colour = number <= 3 ? "blue" : number <= 6 ? "yellow" : "purple";
    return std::string("cards/frame_hero_") + colour + (open ? "_open" : "");
  }
  if (IsLivesCard(card)) return "cards/frame_lives";
  if (IsGemCard(card)) return "cards/frame_gems";
  // Like the lives and gem tests, this range relies on the booster values standing together in the
  // enum, from the first hammer to the double.
  if (card >= CardType::BoosterHammerLevel1 && card <= CardType::BoosterDouble) {
    return "cards/frame_booster";
  }
  return {};
}

const CardItem* CardItemOf(CardType card) {
  for (const CardItem& item : kItems) {
    if (item.card == card) return &item;
  }
  return nullptr;
}

bool IsLivesCard(CardType card) {
  return card >= CardType::Lives30Min && card <= CardType::Lives2Hour;
}

bool IsGemCard(CardType card) { return card >= CardType::Gem100 && card <= CardType::Gem500; }

}  // namespace mv
