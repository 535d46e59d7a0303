// One card of the new chest screen. It comes out of the chest to the middle of the screen, counts
// the stickers the chest gave into its bar, shows a new hero or plays the unlock of a hero or an
// item when the bar fills, and goes to its slot as the next card comes out. It only shows what
// the grant has stored.
#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"
#include "foundation/records/card.h"
#include "rewards/model/chest_rewards.h"

namespace mv {

class Animator;
class CanvasGroup;
class Image;
class Text;
class NewChestRefPoints;
class NewChestSpitCards;

class NewChestCardPrefab : public Component {
 public:
  /// The size of a card at scale 1; it is shown at 1.8 in the middle and 1.5 in its slot.
  static constexpr Vec2 kSize{150, 210};
  /// How long a new hero's reveal holds the card before its fill.
  static constexpr float kRevealSeconds = 3;
  /// After a skip, cards follow each other this far apart.
  static constexpr float kSkippedCardGap = 0.4f;

  static NewChestCardPrefab& Build(Node& parent);

  void Init(const CardRow& cardsData);
  void MoveFromChestToPos();
  void PlayRevealAnimation();
  void FillCard();
  void MoveFromMidToBack();
  void CallNextCard();

  Ref<NewChestRefPoints> chestRefPoints;
  Ref<NewChestSpitCards> spitCards;
  CardRow data;
  Ref<Animator> animator;
  CardType cardType = CardType::None;
  int startingCardCount = 0, initCardCount = 0;
  int earnedCardCount = 0;
  int levelCap = 0;

  Ref<CanvasGroup> group;
  Ref<Text> textEarnedCardCount, textBarCount, textLiveGem, textType;
  Ref<Text> textCatTitle, textCatTitle2;
  /// The plate under `textType`, which shows and fades with it.
  Ref<Image> textTypePlate;
  Ref<Text> textEarnedBoosterCount;
  Ref<Image> imgBoosterCount;
  Ref<Image> imgFrame, imgCard;
  Ref<Image> imgBarBase, imgBarGreen;
  Ref<Image> imgHeroStandPoze, imgHeroSitPoze;
  Ref<Node> particleUnlockedIdle, particleUnlockEffect, particleCircle, particleSquare;

  bool skipPressed = false;
  Vec2 finalPos{0, 0};

  float durCardChestToMid = 0.5f;
  Ease easeChestToMid = Ease::OutCubic;
  float durMidToBack = 0.45f;
  Ease easeChestToPosMov = Ease::InOutCubic;
  Ease easeChestToPosScale = Ease::OutQuad;

 private:
  void ApplyLooks();
  void ShowFinalLooks();
  void PlaySkippedCard();
  void CountIn();
  void CountInToLevelUp();
  void HeroUnlock();
  void ItemUnlock();
  /// What was won, on its plate, fading in over the unlocked card.
  void ShowItemName();
  void ShowUnlockedHero();
  void ShowItemPicture();
  /// The parts that go while a hero or an item takes the card over.
  void FadeCardParts(float alpha, float seconds);
  void ShowBarCount(int count);
  float FillOf(int count) const;
  void PlaceIdleParticles();
};

}  // namespace mv
