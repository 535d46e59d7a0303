// The pictures of the cards that chests deal: faces, frames and the heroes' poses. Both chest
// screens, the hero pages and the sticker page draw a card from these.
#pragma once

#include <string>
#include <string_view>

#include "foundation/records/card.h"

namespace mv {

enum class HeroPose {
  /// The card's face while the hero is locked: a shadowed portrait.
  Locked,
  /// The face once the hero is unlocked.
  Open,
  /// Full height, for a reveal and a level-up.
  Standing,
  Seated,
};

/// "cards/hero_3_open", "cards/lives_60", "cards/booster_paw"; empty for a card without a face.
/// A hero card's pose is `pose`; other cards have one face.
std::string CardFace(CardType card, HeroPose pose = HeroPose::Locked);
/// A hero's frame is blue for cards 1 to 3, yellow for 4 to 6 and purple for 7 to 9, with an open
/// form once the hero is unlocked; lives, gem and booster cards have a frame each.
std::string CardFrame(CardType card, bool open = false);

/// What a lives, gem or booster card pays out, as the chest screens name it.
struct CardItem {
  CardType card;
  /// The title once the card has filled and paid out.
  std::string_view wonKey;
  /// Lives show their time and gems their amount; boosters nothing.
  std::string_view amount;
  /// The key of the time's unit, which follows the amount.
  std::string_view unitKey;
};
/// Null for a hero card, or none.
const CardItem* CardItemOf(CardType card);

bool IsLivesCard(CardType card);
bool IsGemCard(CardType card);

}  // namespace mv
