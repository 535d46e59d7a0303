// The card spitter of the classic chest screen: it schedules every card of the chest back to back
// as the chest opens, owns the cards and the pool of sticker particles, and turns a tap during a
// fill into a skip.
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"
#include "rewards/model/chest_rewards.h"

namespace mv {

class ChestCardPrefab;
class ChestRewardAnim;
class ChestRewardCardSettlement;
class Node;

class SpitOneCardAnim : public Component {
 public:
  /// One card's sticker particles come from a pool of this many.
  static constexpr int kParticleCount = 100;

  /// Schedules one card to leave the chest once the cards before it are done, and adds its length
  /// to the screen's running total. Answers 0.
  float SpitOneCard(const CardRow& chestCardsData, float durChestToMid, float durParticles,
                    float durMidtoMainPos, float durNonCatLevelUp);
  void FadeOthers(int index);
  void ShowAll(int index);

  void Update() override;

  /// The chest's point where cards and stickers start, and the middle where a card fills.
  Ref<Node> refSpawn, refSpawnToFill;
  Ref<ChestRewardAnim> craRef;
  Ref<ChestRewardCardSettlement> crcsRef;
  /// The chest's hop at each spit: up quickly, and back down to where it stood.
  Curve easeSpitMoveY{{{0, 0}, {0.25f, 1}, {1, 0}}};
  /// The height of that hop, in pixels.
  float spitMoveY = 24;
  std::vector<Ref<ChestCardPrefab>> cardList;
  std::vector<Ref<Node>> cardFillParticlesList;
  bool isFirstCardForChestOpenAnim = true;
  bool skipPressed = false;

 private:
  void FillParticlePool();
  /// `d` the flight to the middle, `n` the wait after a payout, `a` and `f` the card's times to
  /// its fill and of its fill.
  void StartCard(const CardRow& row, float d, float n, float a, float f);
};

}  // namespace mv
