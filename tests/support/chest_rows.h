// Chest rows as a grant leaves them for the screens, and counting in the transaction log.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "rewards/model/chest_rewards.h"

namespace mv {

/// `before` stickers before the chest, `got` from it; every level's cap is `cap`.
inline CardRow CardRowOf(CardType card, CardRewardType kind, int cap, int before, int got) {
  auto row = std::make_shared<ChestCardsData>();
  row->card = card;
  row->cardRewardType = kind;
  row->isHero = kind == CardRewardType::Hero ? 1 : 0;
  row->level1Cap = row->level2Cap = row->level3Cap = row->level4Cap = cap;
  row->firstCardCountForAnim = before;
  row->collectedForAnim = got;
  row->level1Done = before + got >= cap ? 1 : 0;
  return row;
}

/// How often `word` stands in `text`, such as the "open_chest" entries of the log.
inline int CountOf(const std::string& text, std::string_view word) {
  int count = 0;
  for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
    ++count;
  }
  return count;
}

}  // namespace mv
