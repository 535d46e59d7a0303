#include "rewards/chest_reward_ex.h"

#include "rewards/model/chest_rewards.h"

namespace mv {

// TODO(rewards): the chests' screens.
void ChestRewardEx::InitDGChest(ChestType) {}
void ChestRewardEx::InitChapterChest(const std::array<Vec2, 3>&, int) {}
void ChestRewardEx::Init() {}
void ChestRewardEx::InitChapter2() {}
void ChestRewardEx::InitChapter3() {}
void ChestRewardEx::InitChapter4() {}
void ChestRewardEx::InitChapter5() {}

}  // namespace mv
