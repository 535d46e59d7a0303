/*
 * Shows one card from its leap out of the chest to its rest in a slot, on delays that each method
 * counts from its own start. `Init` sets the looks and takes a slot, `MoveFromChestToPos` brings
 * the card to the middle, and `FillCard` counts its stickers in, with an unlock to follow if the
 * level is done. `MoveFromMidToBack` then sends it to its slot, and `CallNextCard` marks the row
 * and hands control back to the screen. A skipped card gets its final looks at once and reaches
 * `CallNextCard` through `PlaySkippedCard`.
 */
#include "rewards/new_chest/new_chest_card_prefab.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/anim/animator.h"
#include "engine/audio/sound_manager.h"
#include "engine/core/log.h"
#include "engine/effects/particle_system.h"
#include "engine/render/picture.h"
#include "engine/ui/builders.h"
#include "foundation/localization/labels.h"
#include "foundation/localization/localization_manager.h"
#include "rewards/card_art.h"
#include "rewards/new_chest/new_chest_anim_controller.h"
#include "rewards/new_chest/new_chest_card_layout.h"
#include "rewards/new_chest/new_chest_ref_points.h"
#include "rewards/new_chest/new_chest_spit_cards.h"

namespace mv {
namespace {

constexpr std::string_view kClips = "new_chest/card";
constexpr std::string_view kIdleState = "NewChestCardPrefabIdle";
constexpr std::string_view kRevealState = "NewChestCardPrefabCatReveal";
constexpr std::string_view kHeroUnlockState = "NewChestCardPrefabAnims";
constexpr std::string_view kHeroUnlockFadeState = "NewChestCardPrefabCatUnlockFade";

// The card grows from nothing through these two uneven scales to the even 1.8, which gives the
// leap its squash and stretch.
constexpr Vec2 kMiddleSquash{0.525f, 0.75f};
constexpr Vec2 kMiddleStretch{1.725f, 1.875f};
constexpr float kMiddleScale = 1.8f;
constexpr float kFillPopScale = 1.9f;
constexpr float kSlotScale = 1.5f;
constexpr float kItemPictureScale = 1.2f;
constexpr Vec2 kUnlockedHeroScale{0.64f, 0.59f};
constexpr float kHeroIdleScale = 0.85f;
constexpr float kItemIdleScale = 0.75f;
constexpr float kSkippedIdleScale = 0.8f;
constexpr float kSkippedTilt = 15;

// The fill, from its start.
constexpr float kLabelFadeIn = 0.1f;
// The flight ends at 0.4 + 0.3 = 0.7 s, which is `kLabelArrival`; change them together, or the
// count starts before or after the label lands.
constexpr float kLabelFlightStart = 0.4f, kLabelFlight = 0.3f;
constexpr float kLabelFadeOutStart = 0.52f, kLabelFadeOut = 0.05f;
constexpr float kFillPopStart = 0.6f, kFillPop = 0.11f;
constexpr float kLabelArrival = 0.7f;
// The count-in, from the label's arrival.
constexpr float kCountSeconds = 0.4f, kCountLabelSeconds = 0.5f;
constexpr float kSettleStart = 0.35f, kSettle = 0.1f;
// The jump check has to come before the move to the slot, because that move marks this card's row,
// and the check counts the card in the middle as one of the two it needs.
constexpr float kJumpCheck = 0.42f, kToSlot = 0.55f;
constexpr float kLevelUpCount = 0.55f, kLevelUpFullAfter = 0.11f;
constexpr float kLevelUpEffect = 0.45f, kLevelUpShakeStart = 0.55f;
constexpr float kOthersFade = 0.3f;
constexpr Vec2 kShakeStrength{20, 20};
// Five loops of 0.15 s make 0.75 s, so an unlock begins 0.55 + 0.75 = 1.3 s after the label's
// arrival.
constexpr float kShakeSeconds = 0.15f;
constexpr int kShakeVibrato = 22, kShakeLoops = 5;
constexpr float kShakeRandomness = 302;
// The unlocks, from the end of the shake.
constexpr float kPartsFade = 0.2f;
constexpr int kUnlockFireworks = 3;
constexpr float kHeroSound = 0.1f, kHeroIdle = 0.6666667f, kHeroFadeState = 2.5f;
// The new looks fade in by 3.37 + 0.2 = 3.57 s, before the jump check at 3.64 s and the move at
// 3.77 s.
constexpr float kHeroLooks = 3.3666666f, kHeroJump = 3.6366668f, kHeroToSlot = 3.7666667f;
constexpr float kItemName = 0.1f, kItemLooks = 0.5f, kItemJump = 1.17f, kItemNameOut = 1.25f;
constexpr float kItemToSlot = 1.3f;
// The reveal of a new hero.
constexpr float kRevealFadeOut = 0.07f, kRevealEffect = 1.3333334f, kRevealSitGone = 2;
constexpr float kRevealPartsBack = 2.5f, kRevealPartsFade = 0.1f;
constexpr float kSeatedScale = 0.75f;
// A skipped card.
constexpr float kSkipSound = 0.3f, kSkipPop = 0.5f, kSkipPopSeconds = 0.2f;
constexpr float kSkipTiltBack = 0.6f, kSkipTiltBackSeconds = 0.5f;
constexpr float kSkipSettle = 0.7f, kSkipSettleSeconds = 0.5f;
constexpr float kNextCardParticles = 1.3f;
constexpr float kShowOthers = 0.3f;

constexpr Place kPicture{Anchor::Center, {0, 16}, {122, 122}};
constexpr Place kHeroSit{Anchor::Center, {0, 30}, {240, 260}};
constexpr Place kHeroStand{Anchor::Center, {0, 40}, {230, 300}};
constexpr Place kBarBase{Anchor::Bottom, {0, 24}, {128, 30}};
/// Over the picture, clear of the amount beneath it.
constexpr Place kEarned{Anchor::Center, {0, 30}, {150, 70}};
constexpr Place kLiveGem{Anchor::Center, {0, -34}, {120, 34}};
/// What was won stands on a dark plate of its own: over the chest's rays and fireworks bare
/// letters are lost. The plate is as wide as the words, within the card's reach.
constexpr Place kTypePlate{Anchor::Center, {0, 146}, {460, 62}};
constexpr Padding kTypeMargins{.left = 22, .right = 22, .top = 6, .bottom = 8};
constexpr float kTypePlateMinWidth = 160;
constexpr float kTypePlateAlpha = 0.85f;
constexpr float kTypeSize = 36;
constexpr Place kCatTitle{Anchor::Center, {0, 176}, {440, 54}};
constexpr Place kCatTitle2{Anchor::Center, {0, -146}, {440, 44}};
constexpr Place kBoosterCount{Anchor::TopRight, {-4, -4}, {44, 44}};

/// Lives and gems lift their picture to make room for the amount; boosters keep the middle.
float PictureYOf(CardType card) {
  // A result of 0 tells `ApplyLooks` to leave the picture where `Build` put it.
  if (IsLivesCard(card)) return 11.5f;
  if (IsGemCard(card)) return 14;
  return 0;
}

/// Cards 2 to 9: card 1 is the hero every player starts with, which no chest reveals.
bool IsChestHero(CardType card) {
  const int number = static_cast<int>(card);
  return number >= 2 && number <= kCatCount;
}

/// The card pictures are drawn apart from the screen; one that is missing leaves its place empty.
void ShowPicture(Image& image, const std::string& name) {
  const bool found = !name.empty() && HasPicture(name);
  if (!found && !name.empty()) LogWarning("The chest card has no picture \"{}\" yet", name);
  if (found) image.SetPicture(name);
  // Goes by the picture that the image holds: if a later call finds none under its name, one that
  // was shown before stays visible.
  image.SetEnabled(image.picture != nullptr);
}

/// A place for a picture that the card's type fills in.
Image& AddCardPicture(Node& parent, std::string name, const Place& place) {
  Image& image = AddImage(parent, std::move(name), "", place);
  image.preserveAspect = true;
  image.SetEnabled(false);
  return image;
}

Text& AddCardLabel(NodeArg parent, std::string name, const Place& place, float size,
                   const TextStyle& style = TextStyles::kOnDark) {
  return AddLabel(parent, std::move(name), "", place, size, style);
}

}  // namespace

// Effects are made first and so lie behind the frame and pictures, while the earned label is made
// last and flies over everything else. The caller still has to set `spitCards`, `chestRefPoints`
// and, for a skipped card, `skipPressed` before `Init`.
NewChestCardPrefab& NewChestCardPrefab::Build(Node& parent) {
  Node& node = AddRect(parent, "Card", {.size = kSize}).GetNode();
  auto& card = node.Add<NewChestCardPrefab>();
  card.group = node.Add<CanvasGroup>();

  auto addEffect = [&](std::string name, std::string_view picture, float size,
                       float alpha = 1) -> Node& {
    Image& image = AddImage(node, std::move(name), picture, {.size = {size, size}});
    image.color.Edit().a = alpha;
    image.GetNode().SetActive(false);
    return image.GetNode();
  };
  // The rays are the one effect here that spins without end; the two sparkles are switched on when
  // the card lands in its slot.
  card.particleUnlockedIdle = addEffect("IdleRays", "new_chest/card_rays", 300, 0.6f);
  card.particleSquare = addEffect("SquareSparkle", "new_chest/sparkle_square", 300);
  card.particleCircle = addEffect("CircleSparkle", "new_chest/sparkle_circle", 300);
  card.Tween(*card.particleUnlockedIdle).Spin(-360, 9).Ease(Ease::Linear).Loops(kForever);

  card.imgFrame = AddCardPicture(node, "Frame", Place::Stretch());
  card.imgCard = AddCardPicture(node, "Picture", kPicture);
  card.imgHeroSitPoze = AddCardPicture(node, "HeroSit", kHeroSit);
  card.imgHeroSitPoze->GetNode().SetActive(false);
  card.imgHeroStandPoze = AddCardPicture(node, "HeroStand", kHeroStand);
  card.imgHeroStandPoze->GetNode().SetActive(false);

  card.imgBarBase = AddImage(node, "BarBase", "new_chest/bar_base", kBarBase);
  card.imgBarBase->preserveAspect = false;
  card.imgBarGreen = AddImage(*card.imgBarBase, "BarFill", "new_chest/bar_fill",
                              Place::Stretch(Padding{4, 4, 4, 4}));
  // `fillAmount`, which the counting drives, takes effect on a filled image; the picture is cut
  // off from the right, not squeezed.
  card.imgBarGreen->type = ImageType::Filled;
  card.imgBarGreen->fillMethod = FillMethod::LeftToRight;
  card.textBarCount = AddCardLabel(*card.imgBarBase, "BarCount", Place::Stretch(), 22);

  card.textLiveGem = AddCardLabel(node, "Amount", kLiveGem, 28);
  card.imgBoosterCount = AddImage(node, "BoosterCount", "ui/round_purple", kBoosterCount);
  card.textEarnedBoosterCount = AddCardLabel(*card.imgBoosterCount, "Count", Place::Stretch(), 24);
  card.imgBoosterCount->GetNode().SetActive(false);

  card.textTypePlate = AddPanel(node, "ItemNamePlate", "ui/well_dark", kTypePlate);
  card.textTypePlate->GetNode().SetActive(false);
  // The name is a child of the plate, so hiding the plate's node hides both. Their alphas are
  // separate and are faded one by one.
  card.textType = AddCardLabel(*card.textTypePlate, "ItemName", Place::Stretch(kTypeMargins),
                               kTypeSize, TextStyles::kOnDark);
  card.textCatTitle = AddCardLabel(node, "CatTitle", kCatTitle, 36);
  card.textCatTitle->GetNode().SetActive(false);
  card.textCatTitle2 = AddCardLabel(node, "CatTitle2", kCatTitle2, 24);
  card.textCatTitle2->GetNode().SetActive(false);

  Node& burst = node.AddChild("UnlockEffect");
  burst.Add<ParticleSystem>("success/star_burst", Units::Pixels);
  burst.SetActive(false);
  card.particleUnlockEffect = burst;

  card.textEarnedCardCount = AddCardLabel(node, "Earned", kEarned, 50, TextStyles::kOnGreen);
  card.textEarnedCardCount->GetNode().SetActive(false);

  card.animator = node.Add<Animator>(kClips);
  return card;
}

// Call once per card, in dealing order, since it uses up a slot. The card is left at the spawn
// point with scale 0 and stays unseen until `MoveFromChestToPos`.
void NewChestCardPrefab::Init(const CardRow& cardsData) {
  data = cardsData;
  cardType = data->card;
  // Two copies: `startingCardCount` moves on as stickers are counted in, while `initCardCount`
  // keeps the count from before the chest.
  startingCardCount = initCardCount = data->firstCardCountForAnim;
  earnedCardCount = data->collectedForAnim;
  GetNode().SetPosition(chestRefPoints->cardSpawnPos->Position());

  ApplyLooks();
  textEarnedBoosterCount->SetText("0");
  // Has to precede the bar's text and fill, which both divide or print by `levelCap`.
  levelCap = data->level1Cap;
  ShowBarCount(startingCardCount);
  imgBarGreen->fillAmount = FillOf(startingCardCount);
  BindText(*textCatTitle2, "Chest_Card_Cat_Collect_All_Stickers");

  // A skipped card shows its end at once, so a new hero is not first hidden for its reveal.
  if (data->heroRevealed == 1 && !skipPressed) {
    // The frame, bar and picture fade out while the card is still at scale 0, so the seated hero
    // is what comes out of the chest. `PlayRevealAnimation` brings the parts back.
    FadeCardParts(0, kRevealFadeOut);
    imgHeroSitPoze->GetNode().SetActive(true);
    imgHeroSitPoze->GetNode().SetLocalScale(kSeatedScale);
  }
  GetNode().SetLocalScale(0);
  // Each call hands out the next slot, so skipped cards must ask too, or those after them would
  // land one place early. The position is in world space, as the moves need it.
  finalPos = spitCards->chestAnimController->chestCardLayout->GetPosForCard(*data);
  // Comes last because it overrides the picture and the bar that the lines above have set.
  if (skipPressed) ShowFinalLooks();
}

// Heroes load all their poses at once and start locked, so later steps just switch nodes or change
// the picture. Other cards take their picture, amount and name from the item table.
void NewChestCardPrefab::ApplyLooks() {
  const int number = static_cast<int>(cardType);
  if (IsChestHero(cardType)) {
    ShowPicture(*imgFrame, CardFrame(cardType, false));
    ShowPicture(*imgCard, CardFace(cardType, HeroPose::Locked));
    ShowPicture(*imgHeroStandPoze, CardFace(cardType, HeroPose::Standing));
    ShowPicture(*imgHeroSitPoze, CardFace(cardType, HeroPose::Seated));
    BindText(*textCatTitle, fmt::format("Chest_Card_Cat{}_Ready", number));
    textLiveGem->GetNode().SetActive(false);
    return;
  }
  const CardItem* item = CardItemOf(cardType);
  // An unknown card keeps empty pictures, but the rest of its run goes on, so the dealing loop
  // does not stall on it.
  if (!item) {
    LogWarning("Card {} has no looks on the chest screen", number);
    return;
  }
  ShowPicture(*imgFrame, CardFrame(cardType, false));
  ShowPicture(*imgCard, CardFace(cardType));
  if (const float y = PictureYOf(cardType); y != 0) imgCard->GetNode().SetLocalPosition({0, y});
  BindText(*textType, item->wonKey);
  textLiveGem->GetNode().SetActive(!item->amount.empty());
  // An amount without a unit is shown as it stands; with a unit, the text is bound by key and the
  // amount is handed to it, so the wording follows the language.
  if (item->unitKey.empty()) {
    textLiveGem->SetText(item->amount);
  } else {
    BindText(*textLiveGem, item->unitKey).SetKey(item->unitKey, true, {}, {}, item->amount);
  }
}

// Gives a skipped card the state that a played one ends in. Without a level-up that is the new
// count: 2 + 7 stickers of 15 show "9/15" with the bar at 0.6.
void NewChestCardPrefab::ShowFinalLooks() {
  if (data->level1Done == 0) {
    ShowBarCount(initCardCount + earnedCardCount);
    imgBarGreen->fillAmount = FillOf(initCardCount + earnedCardCount);
    return;
  }
  if (data->isHero == 1) {
    ShowUnlockedHero();
  } else {
    ShowItemPicture();
    // A played item ends with its frame and bar faded out by `ItemUnlock`; here there is no fade,
    // so their nodes are switched off.
    for (Node* part : {&imgFrame->GetNode(), &imgBarBase->GetNode()}) part->SetActive(false);
  }
  particleUnlockedIdle->SetActive(true);
  particleUnlockedIdle->SetLocalScale(data->isHero == 1 ? 1.0f : kSkippedIdleScale);
}

void NewChestCardPrefab::MoveFromChestToPos() {
  if (skipPressed) return PlaySkippedCard();
  const float d = durCardChestToMid;
  // A card with an unlock or a reveal ahead stops 50 higher, at 300 instead of 250.
  const bool levelsUp = data->level1Done == 1 || data->heroRevealed == 1;
  const Node& middle =
      levelsUp ? *chestRefPoints->cardMiddleLevelUp : *chestRefPoints->cardMiddleNormal;
  Node& node = GetNode();
  Tween(node).Move(middle.Position(), d).Ease(easeChestToMid);
  Tween(node).Scale(kMiddleSquash, d / 3);
  Tween(node).Scale(kMiddleStretch, d / 2).Delay(d / 3);
  Tween(node).Scale(kMiddleScale, d / 6).Delay(5 * d / 6);
  const bool reveals = data->heroRevealed == 1;
  After(d, [this, reveals] {
    // A new hero is first revealed, and its stickers are counted in after `kRevealSeconds`. The
    // filling is asked for through `spitCards`, not by calling this card's own `FillCard`.
    if (!reveals) return spitCards->FillCard();
    particleUnlockedIdle->SetActive(true);
    PlayRevealAnimation();
    After(kRevealSeconds, [this] { spitCards->FillCard(); });
  });
}

// The seated pose goes at 2 s and the faded card parts return at 2.5 s, so the two do not overlap.
// The parts have to be back before the filling starts, since it runs on the bar.
void NewChestCardPrefab::PlayRevealAnimation() {
  animator->Play(kRevealState);
  BindText(*textCatTitle, "Chest_Card_New_Hero_Unlocked");
  BindText(*textCatTitle2, "Chest_Card_Collect_All_Stickers_To_Play");
  After(kRevealEffect, [this] { particleUnlockEffect->SetActive(true); });
  After(kRevealSitGone, [this] { imgHeroSitPoze->GetNode().SetActive(false); });
  After(kRevealPartsBack, [this] { FadeCardParts(1, kRevealPartsFade); });
}

// The label flies from the card to the bar between 0.4 and 0.7 s and has faded by 0.57 s, so it
// melts away just short of the bar. Its arrival starts the count, and `level1Done` decides which
// of the two counts follows.
void NewChestCardPrefab::FillCard() {
  Text& label = *textEarnedCardCount;
  Node& labelNode = label.GetNode();
  label.SetText("+" + std::to_string(earnedCardCount));
  labelNode.SetActive(true);
  // The label starts clear, because the fade below works from the colour it has.
  label.color.Edit().a = 0;
  Tween(label).Fade(1, kLabelFadeIn);
  ShowBarCount(startingCardCount);
  imgBarGreen->fillAmount = FillOf(startingCardCount);
  imgBoosterCount->GetNode().SetActive(false);

  After(kLabelFlightStart, [this, &labelNode] {
    Tween(labelNode).Move(imgBarGreen->GetNode().Position(), kLabelFlight).Ease(Ease::InOutBack);
  });
  After(kLabelFadeOutStart, [this, &label] { Tween(label).Fade(0, kLabelFadeOut); });
  // The pop to 1.9 is taken back to 1.8 later, by `CountIn` or by the unlock.
  After(kFillPopStart, [this] { Tween(GetNode()).Scale(kFillPopScale, kFillPop); });
  After(kLabelArrival, [this, &labelNode] {
    Sounds().Play("CardAdding");
    labelNode.SetActive(false);
    if (data->level1Done == 0) {
      CountIn();
    } else {
      CountInToLevelUp();
    }
  });
}

// Counts n stickers in, one label step each. With s = 2 and n = 5 the steps come every 0.1 s and
// show 3, 4, 5, 6 and 7; the last comes before 0.5 s for any n, and the card leaves at 0.55 s.
void NewChestCardPrefab::CountIn() {
  const int s = startingCardCount, n = earnedCardCount;
  // Moved on at once; the delayed steps work from the captured s, not from this field.
  startingCardCount = s + n;
  Tween(*imgBarGreen, &Image::fillAmount, FillOf(s + n), kCountSeconds);
  for (int i = 0; i < n; ++i) {
    After(kCountLabelSeconds / static_cast<float>(n) * static_cast<float>(i),
          [this, shown = s + i + 1] { ShowBarCount(shown); });
  }
  After(kSettleStart, [this] { Tween(GetNode()).Scale(kMiddleScale, kSettle); });
  After(kJumpCheck, [this] { spitCards->chestAnimController->PlayJumpAnimation(); });
  After(kToSlot, [this] { MoveFromMidToBack(); });
}

// Counts up to the cap, not by the number earned: from 13 of 30 it takes 17 steps of about 0.03 s,
// and the text stops at "30/30" even if the chest gave more. With no steps to the cap the loop is
// skipped and the bar still fills.
void NewChestCardPrefab::CountInToLevelUp() {
  const int s = startingCardCount, m = levelCap - s;
  Tween(*imgBarGreen, &Image::fillAmount, 1, kLevelUpCount);
  After(kLevelUpCount + kLevelUpFullAfter, [this] { imgBarGreen->fillAmount = 1; });
  for (int i = 0; i < m; ++i) {
    After(kLevelUpCount / static_cast<float>(m) * static_cast<float>(i),
          [this, shown = s + i + 1] { ShowBarCount(shown); });
  }
  After(kLevelUpEffect, [this] { particleUnlockEffect->SetActive(true); });
  After(kLevelUpShakeStart, [this] {
    // The other cards fade back for the unlock; `MoveFromMidToBack` calls `ShowOthers` to undo it.
    spitCards->FadeOthers();
    Tween(GetNode())
        .ShakePosition(kShakeStrength, kShakeSeconds, kShakeVibrato, kShakeRandomness, false)
        .Loops(kShakeLoops, LoopType::Yoyo)
        .OnComplete([this] { data->isHero == 1 ? HeroUnlock() : ItemUnlock(); });
  });
}

// The locked parts fade out, the animation plays in two states, and at 3.37 s the open hero's
// picture takes the locked one's place. The bar is not faded back, because `ShowUnlockedHero`
// switches it off.
void NewChestCardPrefab::HeroUnlock() {
  FadeCardParts(0, kPartsFade);
  spitCards->chestAnimController->PlayFireWorks(kUnlockFireworks);
  animator->Play(kHeroUnlockState);
  After(kHeroSound, [] { Sounds().Play("chestLevelUp"); });
  After(kHeroIdle, [this] {
    particleUnlockedIdle->SetActive(true);
    particleUnlockedIdle->SetLocalScale(kHeroIdleScale);
  });
  After(kHeroFadeState, [this] { animator->Play(kHeroUnlockFadeState); });
  After(kHeroLooks, [this] {
    Tween(GetNode()).Scale(kMiddleScale, kSettle);
    ShowUnlockedHero();
    // The frame and picture are set clear before they fade in, so the new looks do not appear in
    // one jump.
    imgCard->color.Edit().a = 0;
    imgFrame->color.Edit().a = 0;
    Tween(*imgCard).Fade(1, kPartsFade);
    Tween(*imgFrame).Fade(1, kPartsFade);
  });
  After(kHeroJump, [this] { spitCards->chestAnimController->PlayJumpAnimation(); });
  After(kHeroToSlot, [this] { MoveFromMidToBack(); });
}

// Shorter than the hero's unlock: the name shows from 0.1 to 1.35 s while the picture returns
// enlarged at 0.5 s. Frame and bar stay faded out, so the item rests in its slot as a bare picture
// with its amount.
void NewChestCardPrefab::ItemUnlock() {
  FadeCardParts(0, kPartsFade);
  spitCards->chestAnimController->PlayFireWorks(kUnlockFireworks);
  Sounds().Play("chestLevelUp");
  particleUnlockedIdle->SetActive(true);
  particleUnlockedIdle->SetLocalScale(kItemIdleScale);
  After(kItemName, [this] { ShowItemName(); });
  After(kItemLooks, [this] {
    Tween(GetNode()).Scale(kMiddleScale, kSettle);
    ShowItemPicture();
    Tween(*imgCard).Fade(1, kPartsFade);
  });
  After(kItemJump, [this] { spitCards->chestAnimController->PlayJumpAnimation(); });
  After(kItemNameOut, [this] {
    Tween(*textTypePlate).Fade(0, kLabelFadeIn);
    Tween(*textType).Fade(0, kLabelFadeIn).OnComplete([this] {
      // The whole plate goes once the name has faded, 0.05 s after the card has set off for its
      // slot.
      textTypePlate->GetNode().SetActive(false);
    });
  });
  After(kItemToSlot, [this] { MoveFromMidToBack(); });
}

// The plate is the words' width plus 44 of margins, held between 160 and 460: words 200 wide give
// 244, words 80 wide give 160, and words 500 wide stay at 460.
void NewChestCardPrefab::ShowItemName() {
  RectTransform& plate = RectOf(*textTypePlate);
  const float words = textType->PreferredSize().x + kTypeMargins.left + kTypeMargins.right;
  plate.SetSizeDelta({std::clamp(words, kTypePlateMinWidth, kTypePlate.size.x), kTypePlate.size.y});
  textTypePlate->GetNode().SetActive(true);
  textTypePlate->color.Edit().a = 0;
  textType->color.Edit().a = 0;
  Tween(*textTypePlate).Fade(kTypePlateAlpha, kLabelFadeIn);
  Tween(*textType).Fade(1, kLabelFadeIn);
}

// The bar goes with the locked hero: an unlocked hero has no stickers left to count, and a skipped
// card would otherwise show the count it had before the chest.
void NewChestCardPrefab::ShowUnlockedHero() {
  ShowPicture(*imgFrame, CardFrame(cardType, true));
  ShowPicture(*imgCard, CardFace(cardType, HeroPose::Open));
  // Has to follow `ShowPicture`, since the native size is that of the picture just set; the uneven
  // scale below then fits it to the card.
  imgCard->SetNativeSize();
  Node& picture = imgCard->GetNode();
  picture.SetLocalScale(kUnlockedHeroScale);
  picture.SetLocalPosition({0, 0});
  textBarCount->GetNode().SetActive(false);
  imgBarBase->GetNode().SetActive(false);
}

// The amount stays, so that the card in its slot says how much the player won.
void NewChestCardPrefab::ShowItemPicture() {
  Node& picture = imgCard->GetNode();
  picture.SetLocalScale(kItemPictureScale);
  // Centres the picture, whatever place `Build` or `ApplyLooks` gave it.
  picture.SetLocalPosition({0, 0});
}

// Plays at the slot itself, with no flight and no count. The next card is called after
// `kSkippedCardGap` without waiting for this one to settle, so skipped cards can overlap in time.
void NewChestCardPrefab::PlaySkippedCard() {
  Node& node = GetNode();
  node.SetPosition(finalPos);
  node.SetLocalScale(0);
  After(kSkipSound, [] { Sounds().Play("ft_itemAdded"); });
  After(kSkippedCardGap, [this] { CallNextCard(); });
  After(kSkipPop, [this, &node] {
    Tween(node).Scale(kFillPopScale, kSkipPopSeconds);
    Tween(node).RotateLocal(kSkippedTilt, kSkipPopSeconds);
  });
  After(kSkipTiltBack, [this, &node] { Tween(node).RotateLocal(0, kSkipTiltBackSeconds); });
  // Starts at 0.7 s, just as the pop ends (0.5 + 0.2), so the two scale tweens do not pull against
  // each other.
  After(kSkipSettle,
        [this, &node] { Tween(node).Scale(kSlotScale, kSkipSettleSeconds).Ease(Ease::OutBack); });
}

// The next card is called as this one sets off, so its flight overlaps the next card's start;
// after the last card, the screen's end sequence starts during the flight.
void NewChestCardPrefab::MoveFromMidToBack() {
  spitCards->ShowOthers();
  CallNextCard();
  Node& node = GetNode();
  Tween(node).Move(finalPos, durMidToBack).Ease(easeChestToPosMov);
  Tween(node).Scale(kSlotScale, durMidToBack).Ease(easeChestToPosScale).OnComplete([this] {
    PlaceIdleParticles();
    const bool firstRow = data->cardRewardType != CardRewardType::Booster;
    (firstRow ? particleSquare : particleCircle)->SetActive(true);
    Sounds().Play("chestCardPlacement");
  });
}

// Passes the turn on. The row is marked before `SpitCards` runs, because that scan deals the first
// row without a mark.
void NewChestCardPrefab::CallNextCard() {
  After(kNextCardParticles, [this] {
    for (Node* particles : {particleCircle.Get(), particleSquare.Get(), particleUnlockEffect.Get()})
      if (particles) particles->SetLocalScale(0);
  });
  NewChestAnimController& screen = *spitCards->chestAnimController;
  for (const CardRow& card : screen.noDupes) {
    // Looked up by card type, and the search stops at the first match, so a type may stand in the
    // list just once.
    if (card && card->card == cardType) {
      card->animCompleted = true;
      break;
    }
  }
  screen.SpitCards();
}

// Under the first card the rays of every card are drawn behind all the cards.
void NewChestCardPrefab::PlaceIdleParticles() {
  if (spitCards->cardPrefabs.empty()) return;
  NewChestCardPrefab* first = spitCards->cardPrefabs.front().Get();
  // The first card's rays are already its own child, and if that card is gone there is nothing to
  // hang these under.
  if (!first || first == this || !particleUnlockedIdle) return;
  particleUnlockedIdle->SetParent(first->GetNode());
  particleUnlockedIdle->SetAsFirstSibling();
}

// Covers what the reveal and the unlocks replace. The amount and the titles are left out, so they
// stay readable while the rest is faded.
void NewChestCardPrefab::FadeCardParts(float alpha, float seconds) {
  Tween(*imgFrame).Fade(alpha, seconds);
  Tween(*imgBarBase).Fade(alpha, seconds);
  Tween(*imgBarGreen).Fade(alpha, seconds);
  Tween(*imgCard).Fade(alpha, seconds);
  Tween(*textBarCount).Fade(alpha, seconds);
}

void NewChestCardPrefab::ShowBarCount(int count) {
  textBarCount->SetText(std::to_string(count) + "/" + std::to_string(levelCap));
}

// The share of the cap, held within 0 to 1: 13 of 30 gives 0.43, and 35 of 30 gives 1. A cap of 0
// or less counts as full, which also avoids the division.
float NewChestCardPrefab::FillOf(int count) const {
  if (levelCap <= 0) return 1;
  return std::clamp(static_cast<float>(count) / static_cast<float>(levelCap), 0.0f, 1.0f);
}

}  // namespace mv
