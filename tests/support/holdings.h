// What the chests can give, as the player's save holds it, in one text that two runs can compare.
#pragma once

#include <fmt/format.h>

#include <string>

#include "foundation/player/lives_manager.h"
#include "foundation/player/player_data_manager.h"

namespace mv {

/// Each card's stickers and level, the boosters, the gems and the unlimited lives' minutes.
/// Whether the player has seen a card is no reward, and a profile read back from the server does
/// not carry it.
inline std::string Holdings() {
  PlayerDataManager& player = PlayerDataManager::Instance();
  std::string boosters;
  for (int type = 1; type <= static_cast<int>(BoosterType::TwoSingle); ++type) {
    const BoosterItemData* item = player.GetBoosterDataByType(static_cast<BoosterType>(type));
    boosters += fmt::format("{} ", item ? item->count : -1);
  }
  std::string cards;
  for (const CardData& card : player.Data().cards) {
    cards += fmt::format("{}:{}/{} ", static_cast<int>(card.type), card.count, card.level);
  }
  return fmt::format("cards {}\nboosters {}\ngems {}, unlimited minutes {}", cards, boosters,
                     player.GetGemCount(),
                     LivesManager::Instance().GetInfiniteLifeObject().unlimitedMinutes);
}

}  // namespace mv
