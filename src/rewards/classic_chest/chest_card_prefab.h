// One card of the classic chest screen: its face, frame and sticker bar, laid out for the row of
// the chest table that it shows, and the three phases that the spitter drives it through: out of
// the chest to the middle (with a new hero's reveal), the sticker fill, and the way to its summary
// slot (with an item's payout or a hero's level-up).
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"
#include "rewards/model/chest_rewards.h"

namespace mv {

class ChestRewardCardSettlement;
class Image;
class Node;
class SpitOneCardAnim;
class Text;

/// The card's editor values: its pacing and the scale steps of the standing heroes.
struct ChestCardTimings {
  Vec2 reveal1stScale{1.15f, 1.15f}, reveal2stScale{0.8f, 0.8f}, reveal3stScale{0.45f, 0.45f};
  float durReveal1stScale = 0.3f, durReveal2stScale = 0.3f, durReveal3stScale = 0.3f;
  std::array<Vec2, 4> heroLevelUpScale{Vec2{0.7f}, Vec2{1.1f}, Vec2{0.95f}, Vec2{1}};
  std::array<float, 4> durHeroLevelUpScale{0.25f, 0.25f, 0.25f, 0.25f};
  std::array<Vec2, 4> heroLevelUpDownScale{Vec2{1.1f}, Vec2{0.8f}, Vec2{0.55f}, Vec2{0.45f}};
  std::array<float, 4> durHeroLevelUpDownScale{0.2f, 0.2f, 0.25f, 0.25f};
  float durTotalRevealToCard = 0.9f;
  float durRevealImageWaitToCard = 1.4f;
  float durSquareCircleNegDelay = 0.15f;
};

class ChestCardPrefab : public Component {
 public:
  /// The card, as the spitter's template makes it, under `parent`.
  static ChestCardPrefab& Build(Node& parent, SpitOneCardAnim& spitter,
                                ChestRewardCardSettlement& settlement);

  /// Face, frame and texts for the row; a second call starts again from the built geometry.
  void InitSprts(const ChestCardsData& cardData);
  /// Takes the row: count, cap and bar, and the card invisible at scale 0 on the chest.
  void SetInitPosition(const CardRow& cardData);
  void SetAlphas(float value, float time);
  /// Fades back in what the card's state shows.
  void Show();
  void Fade(bool fadeReveal);

  /// Out of the chest to the middle, and the first reveal of a hero.
  void MoveChestToFill(const CardRow& chestCardsData, int index);
  /// The sticker particles fly into the bar, one every particle interval.
  void FillingCard(int amount, const CardRow& chestCardsData);
  /// The bar full at once; answers the fill before over the fill after, times the cap.
  float FillingCardSkipped();
  /// The payout or level-up, and the flight to the summary slot.
  void MoveChestToPos(const CardRow& chestCardsData, float durNonCatLevelUp, int index);
  void NonCatLevelUp();
  void CatLevelUp(const CardRow& chestCardsData);

  /// True while any card fills its bar: a tap then hurries the stickers along.
  static inline bool cardFillingTime = false;

  Ref<Image> imgCardType, imgFrame, imgBarBase, imgBaseGreen, imgHeroReveal, imgHeroLevelUp,
      imgImmortalSign;
  Ref<Text> level;
  Ref<Node> psCardTransitionSHero, psCardTransitionSNonHero, psRewardCardParticles, psSquare,
      psCircle;
  Ref<SpitOneCardAnim> socaRef;
  Ref<Node> nonHeroIdle, heroIdle;
  /// The level badge: an image with its text as child 0.
  Ref<Node> textLevel;
  Ref<ChestRewardCardSettlement> crcsRef;
  Ease easeAlpha = Ease::Linear;
  Ease easeMovetoFill = Ease::OutCubic;
  Ease easeHeroAyaktaDown = Ease::InQuad;
  Ease easeChestToPosScale = Ease::OutBack;
  Ease easeChestToPosMov = Ease::InOutCubic;
  Ease easeHeroAyaktaUp = Ease::OutCubic;
  Ref<Text> textCardCount, textCardCounter;
  Ref<Node> refRevealCard;
  ChestCardTimings timings;
  int cardCount = 0;
  int levelCap = 0;
  /// The title over the card, with its subtitle as child 0.
  Ref<Text> textHeroTitle;
  Ref<Text> textLive;
  CardRow cardsData;
  bool firstSprt = true;
  Vec2 imgPos{0, 0}, framePos{0, 0};
  Vec2 imgSize{0, 0}, frameSize{0, 0};
  bool skippedFirstTime = true;
  bool levelUp = false;
  /// The summary had no place left for the card, which has faded out in the middle.
  bool leftOut = false;

 private:
  Text& Subtitle() const;
  Image& BadgeImage() const;
  Text& BadgeText() const;
  void SetCountText(int count);
  void PlaceAtSlot(float scale, float titleScale, bool burstFirst);
  void Burst();
  void ScaleInThreeSteps(float duration);
  void RevealHero(int index);
  void ShakeCard(int times);
  void FadeFaceParts(float to, float seconds);
  void SetNewLevel(ChestCardsData& row);
};

}  // namespace mv
