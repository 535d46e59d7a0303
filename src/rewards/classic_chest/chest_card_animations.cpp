// The three phases of a classic chest card. They only schedule tweens and delayed calls; the
// spitter calls them at times that it works out from the same durations.
#include <algorithm>

#include "engine/audio/sound_manager.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/text_styles.h"
#include "rewards/card_art.h"
#include "rewards/classic_chest/chest_card_prefab.h"
#include "rewards/classic_chest/chest_reward_anim.h"
#include "rewards/classic_chest/chest_reward_card_settlement.h"
#include "rewards/classic_chest/spit_one_card_anim.h"

namespace mv {
namespace {

/// The titles' gold, faded in from nothing.
constexpr Color kTitleGold{1, 1, 16.0f / 255.0f, 0};
constexpr float kTitleFade = 0.3f;
constexpr float kTitleInScale = 0.9f;
constexpr float kTitleScaleSeconds = 0.8f;
// In the parent's local units, like the offset below; MoveChestToFill converts both to world
// space.
constexpr Vec2 kLevelUpLift{0, 200};
constexpr Vec2 kRevealOffset{-25, 150};
constexpr int kFireworksForUpgrade = 5;
/// The card's jolt before a payout or a level-up: 0.15 s, back and forth.
constexpr float kShakeSeconds = 0.15f;
constexpr Vec2 kShakeStrength{20, 20};
constexpr int kShakeVibrato = 22;
constexpr float kShakeRandomness = 302;
// Nine rounds of 0.15 s shake an item for 1.35 s before it grows; a hero's five take 0.75 s.
constexpr int kItemShakes = 9;
constexpr int kHeroShakes = 5;
constexpr float kItemGrow = 2;
constexpr float kHeroIdleAfter = 1.3f;

int Number(CardType card) { return static_cast<int>(card); }

// Tests for exactly 1, so a done flag with any other value does not count.
bool AnyLevelDone(const ChestCardsData& row) {
  return row.level1Done == 1 || row.level2Done == 1 || row.level3Done == 1 || row.level4Done == 1;
}

/// The title of an item that filled its card.
std::string_view WonItemKey(int c) {
  // A card without an entry in the item table gets the default title instead of a null
  // dereference.
  const CardItem* item = CardItemOf(static_cast<CardType>(c));
  return item ? item->wonKey : "Chest_Card_Won_Item_Default";
}

std::string HeroReadyKey(int c) {
  // Cards 2 to 8 have a line of their own; card 5 gives "Chest_Card_Cat5_Ready". Any other number
  // falls back to the shared line.
  if (c >= 2 && c <= 8) return "Chest_Card_Cat" + std::to_string(c) + "_Ready";
  return "Chest_Card_Cat_Ready_Default";
}

// Adds up the first `count` durations, which is the moment when step `count` begins: for 0.2, 0.1,
// 0.3 and a count of 2 it is 0.3. A count of 0 gives 0, and more than 4 would read past the array.
// The sum fills both components, and callers read x.
Vec2 Sum(const std::array<float, 4>& durations, int count) {
  float sum = 0;
  for (int i = 0; i < count; ++i) sum += durations[i];
  return Vec2(sum);
}

}  // namespace

// The three steps follow each other and fill exactly d: for 0.6 s they last 0.2, 0.3 and 0.1 s,
// starting at 0, 0.2 and 0.5. Changing one share means changing the delays after it. The title
// scales on its own clock.
void ChestCardPrefab::ScaleInThreeSteps(float d) {
  Tween(GetNode()).Scale(Vec2{0.35f, 0.5f}, d / 3);
  Tween(GetNode()).Scale(Vec2{1.15f, 1.25f}, d / 2).Delay(d / 3);
  Tween(GetNode()).Scale(Vec2{1.2f, 1.2f}, d / 6).Delay(5 * d / 6);
  Tween(textHeroTitle->GetNode()).Scale(kTitleInScale, kTitleScaleSeconds);
}

// Brings the card from the spawn point to the middle. SetInitPosition must have run before, as it
// decides levelUp and the starting scale. An ordinary card just moves; a card about to level up
// stops higher and clears the others away; a newly revealed hero hides its card parts and travels
// as a full-height picture, which RevealHero then turns back into a card.
void ChestCardPrefab::MoveChestToFill(const CardRow& row, int index) {
  const float d = socaRef->craRef->durCardChesttoMid;
  const Vec2 middle = socaRef->refSpawnToFill->Position();
  if (row->heroRevealed != 1) {
    Vec2 target = middle;
    if (levelUp) {
      // Subtracting the converted origin leaves an offset without the parent's position, so the
      // lift follows the parent's scale and can be added to a world point.
      target = middle + GetNode().Parent()->LocalToWorld(kLevelUpLift) -
               GetNode().Parent()->LocalToWorld({0, 0});
      socaRef->FadeOthers(index);
    }
    Tween(GetNode()).Move(target, d).Ease(easeMovetoFill);
    ScaleInThreeSteps(d);
    return;
  }
  socaRef->FadeOthers(index);
  textCardCount->GetNode().SetActive(false);
  imgFrame->GetNode().SetActive(false);
  imgBarBase->GetNode().SetActive(false);
  imgBaseGreen->GetNode().SetActive(false);
  imgCardType->GetNode().SetActive(false);
  imgHeroReveal->GetNode().SetActive(true);
  // False keeps the full-height picture visible, since it stands in for the card during the
  // reveal.
  Fade(false);
  const int c = Number(row->card);
  if (c >= 2 && c <= 9) imgHeroReveal->SetPicture(CardFace(row->card, HeroPose::Standing));
  // Card 2 has its pivot at y 0 where the others have it in the middle, so the same node position
  // places its picture differently. CatLevelUp makes the same exception.
  RectOf(*imgHeroReveal).SetPivot(c == 2 ? Vec2{0.5f, 0} : Vec2{0.5f, 0.5f});
  // Has to follow SetPicture, as the native size is that of the picture now set.
  imgHeroReveal->SetNativeSize();
  const Vec2 target = middle + GetNode().Parent()->LocalToWorld(kRevealOffset) -
                      GetNode().Parent()->LocalToWorld({0, 0});
  Tween(GetNode()).Move(target, d).Ease(easeMovetoFill);
  ScaleInThreeSteps(d);
  RevealHero(index);
}

// A timeline counted from the start of the move: the title appears at d, the hero flies to the
// card's place from d + w, and lands at d + w + t. With d 0.5, w 2 and t 1, the burst comes at
// 2.95, the card parts return at 3.3, the tall picture is gone by 3.7 and the other cards are
// called back at 4.5.
void ChestCardPrefab::RevealHero(int index) {
  const float d = socaRef->craRef->durCardChesttoMid;
  const float w = timings.durRevealImageWaitToCard;
  const float t = timings.durTotalRevealToCard;
  After(d, [this] {
    socaRef->craRef->PlayFireWorkForUpgrade(kFireworksForUpgrade);
    heroIdle->SetActive(true);
    Text& title = *textHeroTitle;
    title.GetNode().SetActive(true);
    title.SetText(Localized("Chest_Card_New_Hero_Unlocked"));
    // This gold has an alpha of 0, so the title is invisible until the fade below raises it.
    title.color = kTitleGold;
    Subtitle().SetText(Localized("Chest_Card_Collect_All_Stickers_To_Play"));
    Subtitle().GetNode().SetActive(true);
    Subtitle().color = kWhite.WithAlpha(0);
    Tween(title).Fade(1, kTitleFade);
    Tween(Subtitle()).Fade(1, kTitleFade);
  });
  After(d + w, [this, t] {
    Tween(Subtitle()).Fade(0, kTitleFade);
    Tween(*textHeroTitle).Fade(0, kTitleFade).OnComplete([this] {
      textHeroTitle->GetNode().SetActive(false);
      Subtitle().GetNode().SetActive(false);
    });
    Node& reveal = imgHeroReveal->GetNode();
    // The target is read when this call runs, after the card has reached the middle. Read at the
    // start, it would be a point near the spawn.
    Tween(reveal).Move(refRevealCard->Position(), t).Ease(easeHeroAyaktaDown);
    const float s1 = timings.durReveal1stScale, s2 = timings.durReveal2stScale;
    Tween(reveal).Scale(timings.reveal1stScale, s1);
    // Each scale step waits for the durations before it. The last one also hides the picture.
    Tween(reveal).Scale(timings.reveal2stScale, s2).Delay(s1);
    Tween(reveal)
        .Scale(timings.reveal3stScale, timings.durReveal3stScale)
        .Delay(s1 + s2)
        .OnComplete([this] { imgHeroReveal->GetNode().SetActive(false); });
  });
  // The burst starts 0.55 s before the hero lands, so that it covers the change from picture to
  // card.
  After(d + w + t - 0.55f, [this] {
    psCardTransitionSHero->SetActive(true);
    Sounds().Play("chestLevelUp");
    After(kHeroIdleAfter, [this] { heroIdle->SetActive(true); });
  });
  // Undoes the hiding in MoveChestToFill. Reactivating is not enough, because Fade also took the
  // alphas to 0; Show brings those back. The face follows 0.65 s later.
  After(d + w + t - 0.2f, [this] {
    textCardCount->GetNode().SetActive(true);
    imgFrame->GetNode().SetActive(true);
    imgBarBase->GetNode().SetActive(true);
    imgBaseGreen->GetNode().SetActive(true);
    Show();
    After(0.65f, [this] { imgCardType->GetNode().SetActive(true); });
  });
  // Hides the picture whatever the scale steps are doing, in case their durations add up to more
  // than t.
  After(d + w + t + 0.2f, [this, index] {
    imgHeroReveal->GetNode().SetActive(false);
    After(0.8f, [this, index] { socaRef->ShowAll(index); });
  });
}

// Sends one particle per sticker from the spawn to the bar, and the landings drive the count.
// Particle i leaves at p * i and lands at p * (i + 1): with p 0.2, the third leaves at 0.4 and
// lands at 0.6. cardFillingTime stays true until the last landing.
void ChestCardPrefab::FillingCard(int amount, const CardRow& /*chestCardsData*/) {
  SpitOneCardAnim& spitter = *socaRef;
  const float p = spitter.craRef->durPSChesttoMid;
  const Vec2 s0 = GetNode().LocalScale();
  const Vec2 s1 = s0 * 1.1f;
  // The tallies are shared by the completion callbacks, which run after this method has returned,
  // so they cannot be plain locals.
  auto shown = std::make_shared<int>(cardCount);
  auto counted = std::make_shared<int>(0);
  if (levelCap > 0) {
    // Held at 1 for a card that overfills: 8 stickers plus 5 against a cap of 10 would be 1.3. A
    // cap of 0 or less skips the bar, which SetInitPosition has already shown as full.
    const float full =
        std::min(1.0f, static_cast<float>(cardCount + amount) / static_cast<float>(levelCap));
    Tween(*imgBaseGreen, &Image::fillAmount, full, p * static_cast<float>(amount));
  }
  cardFillingTime = true;
  // The pool limits the flight, not the count: 12 stickers with a pool of 10 send 10 particles.
  const int particles = std::min(amount, static_cast<int>(spitter.cardFillParticlesList.size()));
  const Vec2 spawn = spitter.refSpawn->Position();
  const Vec2 bar = imgBarBase->GetNode().Position();
  const Vec2 along = (bar - spawn) * 0.5f;
  for (int i = 0; i < particles; ++i) {
    Node& particle = *spitter.cardFillParticlesList[i];
    // Switched off while it is moved, so a reused particle does not show at its former place.
    particle.SetActive(false);
    particle.SetPosition(spawn);
    particle.SetActive(true);
    // Bends the path sideways at its midpoint by up to 100 units of the parent, to either side, so
    // the particles do not all follow one line.
    const float wobble = static_cast<float>(DecorRandom().Range(-100, 100)) / 100.0f;
    const Vec2 middle = spawn + along +
                        (GetNode().Parent()->LocalToWorld({wobble * 100, 0}) -
                         GetNode().Parent()->LocalToWorld({0, 0}));
    Tween(particle)
        .Path({spawn, middle, bar}, p)
        .Delay(p * static_cast<float>(i))
        .OnComplete([this, i, amount, particles, shown, counted, s0, s1, p, spawn] {
          SpitOneCardAnim& soca = *socaRef;
          const bool last = i >= particles - 1;
          // Comes before the skip test below on purpose: clearing skipPressed here sends the last
          // landing down the normal path, which leaves the game at normal speed.
          if (last) {
            cardFillingTime = false;
            Time().scale = 1;
            soca.skipPressed = false;
          }
          ++*shown;
          ++*counted;
          // A card of more stickers than the pool has particles counts the rest with its last.
          if (last) *shown = cardCount + amount, *counted = amount;
          SetCountText(*shown);
          textCardCounter->SetText(" +" + std::to_string(*counted));
          // After a skip the tweens still run, ten times faster, so that each landing goes on
          // counting. The pool is hidden once, and the sound and the pulse are left out.
          if (soca.skipPressed) {
            Time().scale = 10;
            if (skippedFirstTime) {
              skippedFirstTime = false;
              for (const Ref<Node>& each : soca.cardFillParticlesList) each->SetActive(false);
            }
            return;
          }
          Time().scale = 1;
          Sounds().Play("CardAdding");
          Node& particle = *soca.cardFillParticlesList[i];
          particle.SetActive(false);
          particle.SetPosition(spawn);
          // Only even particles pulse the card. Growing and shrinking take 1.5 p together, and the
          // next pulse is 2 p away, so pulses do not overlap. Both ends come from the scale at the
          // start, which keeps the card from drifting larger.
          if (i % 2 == 0) {
            Tween(GetNode()).Scale(s1, 0.75f * p).OnComplete([this, s0, p] {
              Tween(GetNode()).Scale(s0, 0.75f * p);
            });
          }
        });
  }
  if (particles == 0) {
    // Nothing to fly in: the fill is over at once.
    cardFillingTime = false;
    spitter.skipPressed = false;
  }
}

// Jumps to the end of the fill: the bar and the count take their final values at once. The return
// value is the share of that fill already shown, times the cap: a bar at 0.2 heading for 0.8 with
// a cap of 20 gives 5. Without a row nothing is added, and a final fill of 0 returns 0 instead of
// dividing by it.
float ChestCardPrefab::FillingCardSkipped() {
  const float before = imgBaseGreen->fillAmount;
  const int total = cardCount + (cardsData ? cardsData->collectedForAnim : 0);
  const float after =
      levelCap > 0 ? static_cast<float>(total) / static_cast<float>(levelCap) : 1.0f;
  imgBaseGreen->fillAmount = after;
  SetCountText(total);
  return after > 0 ? before / after * static_cast<float>(levelCap) : 0.0f;
}

// Ends the card's turn in the middle, by what the row achieved. An item that filled pays out first
// and takes its slot after durNonCatLevelUp; an unfilled card goes straight to its slot; a hero
// with a level done plays CatLevelUp and goes after durCatLevelUp.
void ChestCardPrefab::MoveChestToPos(const CardRow& row, float durNonCatLevelUp, int index) {
  // A skipped fill may have left the clock at ten times its speed.
  Time().scale = 1;
  const float catLevelUp = socaRef->craRef->durCatLevelUp;
  if (row->level1Done == 1 && row->isHero == 0) {
    NonCatLevelUp();
    After(durNonCatLevelUp, [this, index] {
      textHeroTitle->GetNode().SetActive(false);
      Tween(*textHeroTitle).Fade(0, kTitleFade);
      Tween(Subtitle()).Fade(0, kTitleFade);
      socaRef->ShowAll(index);
      PlaceAtSlot(1.2f, kTitleInScale, false);
      if (IsLivesCard(cardsData->card)) {
        // NonCatLevelUp hid the time; it returns at the moment of the landing burst, shortly
        // before the card arrives.
        After(socaRef->craRef->durCardMidtoMainPos - timings.durSquareCircleNegDelay - 0.1f,
              [this] { textLive->GetNode().SetActive(true); });
      }
    });
  } else if (row->level1Done == 0 && row->isHero == 0) {
    PlaceAtSlot(1, 1, false);
  } else if (row->isHero == 1 && AnyLevelDone(*row)) {
    socaRef->FadeOthers(index);
    ShakeCard(kHeroShakes);
    // The card's parts fade as the hero's picture rises in the next call, so both start at the
    // same 0.6 s. These waits run on real time, apart from the game's time scale.
    After(0.6f, [this] {
      FadeFaceParts(0, 0.2f);
      Tween(*textCardCount).Fade(0, 0.2f);
      // The hero stands where the card was; the stickers won come back with the card.
      Tween(*textCardCounter).Fade(0, 0.2f);
      Tween(BadgeImage()).Fade(0, 0.2f);
      Tween(BadgeText()).Fade(0, 0.2f).OnComplete([this] { textLevel->SetActive(false); });
    }).RealTime();
    After(0.6f, [this, row] { CatLevelUp(row); }).RealTime();
    psCardTransitionSHero->SetActive(true);
    Sounds().Play("chestLevelUp");
    After(kHeroIdleAfter, [this] { heroIdle->SetActive(true); });
    After(catLevelUp, [this, index] {
      socaRef->ShowAll(index);
      PlaceAtSlot(1, 1, true);
    }).RealTime();
  } else if (row->level1Done == 0 && row->isHero == 1) {
    PlaceAtSlot(1, 1, false);
  } else {
    return;  // stays in the middle
  }
  Sounds().Play("chestCardPlacement");
  const float m = socaRef->craRef->durCardMidtoMainPos;
  // A paid-out item's title and glow stay with the summary, above the cards that come later.
  for (int pass = 0; pass < 2; ++pass) {
    After(m + 3, [this] {
      // A card faded out in the meantime has this effect switched off, and then it stays with its
      // card.
      if (nonHeroIdle->IsActiveInHierarchy()) {
        nonHeroIdle->SetParent(socaRef->GetNode());
        nonHeroIdle->SetAsFirstSibling();
      }
    });
  }
}

// Moves the card from the middle to its slot in the summary. The two scales are separate because a
// paid-out item's title may no longer be a child of the card.
void ChestCardPrefab::PlaceAtSlot(float scale, float titleScale, bool burstFirst) {
  // Asked before FillPosition, so a card without room requests no slot. leftOut then makes Show
  // ignore the card, so a later call cannot bring it back.
  if (!crcsRef->HasPlaceFor(*cardsData)) {
    // A row holds four cards; one more of a kind leaves the middle rather than cover the others.
    leftOut = true;
    Fade(true);
    Tween(*textHeroTitle).Fade(0, kTitleFade);
    Tween(Subtitle()).Fade(0, kTitleFade);
    return;
  }
  const Vec2 slot = crcsRef->FillPosition(*cardsData);
  const float m = socaRef->craRef->durCardMidtoMainPos;
  // Counted back from the landing: with a move of 0.8 s and a lead of 0.2 s the burst comes at 0.5
  // s.
  const float burstAt = m - timings.durSquareCircleNegDelay - 0.1f;
  Tween(GetNode()).Move(slot, m).Ease(easeChestToPosMov);
  if (burstFirst) After(burstAt, [this] { Burst(); }).RealTime();
  Tween(GetNode()).Scale(scale, m).Ease(easeChestToPosScale);
  Tween(textHeroTitle->GetNode()).Scale(titleScale, kTitleScaleSeconds);
  if (!burstFirst) After(burstAt, [this] { Burst(); }).RealTime();
}

void ChestCardPrefab::Burst() {
  // The burst is delayed, and without a row there is no kind to choose an effect by.
  if (!cardsData) return;
  const CardRewardType kind = cardsData->cardRewardType;
  if (kind == CardRewardType::Hero || kind == CardRewardType::LivesGem) psSquare->SetActive(true);
  if (kind == CardRewardType::Booster) psCircle->SetActive(true);
}

void ChestCardPrefab::ShakeCard(int times) {
  Tween(GetNode())
      .ShakePosition(kShakeStrength, kShakeSeconds, kShakeVibrato, kShakeRandomness, false)
      .Loops(times, LoopType::Yoyo);
}

// Plays an item's payout: the shake ends at 1.35 s and the card then doubles in size, while the
// frame and the bar fade out from 0.9 to 1.5 s. The title comes in at 1.3 s and the idle glow
// follows at 1.6 s. The face is left visible, as it is what moves on to the slot.
void ChestCardPrefab::NonCatLevelUp() {
  textCardCount->GetNode().SetActive(false);
  textLive->GetNode().SetActive(false);
  Tween(GetNode())
      .ShakePosition(kShakeStrength, kShakeSeconds, kShakeVibrato, kShakeRandomness, false)
      .Loops(kItemShakes, LoopType::Yoyo)
      .OnComplete([this] { Tween(GetNode()).Scale(kItemGrow, 0.3f); });
  psCardTransitionSNonHero->SetActive(true);
  psRewardCardParticles->SetActive(true);
  Sounds().Play("chestLevelUp");
  Tween(*imgFrame).Fade(0, 0.6f).Delay(0.9f);
  Tween(*imgBarBase).Fade(0, 0.6f).Delay(0.9f);
  Tween(*imgBaseGreen).Fade(0, 0.6f).Delay(0.9f);
  After(1.3f, [this] {
    Text& title = *textHeroTitle;
    title.style = TextStyles::kOnDark;
    title.GetNode().SetActive(true);
    title.SetText(Localized(WonItemKey(Number(cardsData->card))));
    title.color = kWhite.WithAlpha(0);
    if (title.GetNode().IsActiveInHierarchy()) {
      // From here on the title no longer follows the card's growth or its move to the slot. The
      // subtitle, being its child, goes with it.
      title.GetNode().SetParent(socaRef->GetNode());
      title.GetNode().SetAsFirstSibling();
    }
    Tween(title).Fade(1, kTitleFade);
    After(kTitleFade, [this] { nonHeroIdle->SetActive(true); });
  });
}

// Raises the full-height hero over u seconds, holds it for 3 seconds with its title, then lowers
// it into the card, which returns at its new level. MoveChestToPos fades the card's parts as this
// starts and places the card after durCatLevelUp, so a longer u or hold needs that duration to
// grow too.
void ChestCardPrefab::CatLevelUp(const CardRow& row) {
  const ChestCardTimings& k = timings;
  const float u = Sum(k.durHeroLevelUpScale, 4).x;
  // Times the card's return from the reveal's durations, whereas the descent below uses the
  // level-up ones. Tuning either set shifts the two against each other.
  const float r = k.durReveal1stScale + k.durReveal2stScale + k.durReveal3stScale;
  const int c = Number(row->card);
  Image& image = *imgHeroLevelUp;
  if (c >= 1 && c <= 9) image.SetPicture(CardFace(row->card, HeroPose::Standing));
  RectOf(image).SetPivot(c == 2 ? Vec2{0.5f, 0} : Vec2{0.5f, 0.5f});
  image.SetNativeSize();
  image.GetNode().SetLocalScale(k.reveal3stScale);
  image.GetNode().SetActive(true);
  // Starts from nothing, so the fade below has its full range even if an earlier one left the
  // picture opaque.
  image.color = image.color->WithAlpha(0);
  Tween(image.GetNode()).Move(imgHeroReveal->GetNode().Position(), u).Ease(easeHeroAyaktaUp);
  Tween(image).Fade(1, u).Delay(0.05f);
  for (int step = 0; step < 4; ++step) {
    // Each step starts when those before it end: with durations of 0.2, 0.1, 0.3 and 0.1 the
    // delays are 0, 0.2, 0.3 and 0.6.
    Tween(image.GetNode())
        .Scale(k.heroLevelUpScale[step], k.durHeroLevelUpScale[step])
        .Delay(Sum(k.durHeroLevelUpScale, step).x);
  }
  After(u, [this, row, c] {
    imgBarBase->GetNode().SetActive(false);
    socaRef->craRef->PlayFireWorkForUpgrade(kFireworksForUpgrade);
    Text& title = *textHeroTitle;
    title.GetNode().SetActive(true);
    // The first level makes the hero ready to play and has its own words; later levels share one
    // title and empty the subtitle, which could still hold earlier text.
    if (row->level1Done == 1) {
      title.SetText(Localized(HeroReadyKey(c)));
      title.format.Edit().lineSpacing = -35;
      Subtitle().SetText(Localized("Chest_Card_Cat_Collect_All_Stickers"));
    } else {
      title.SetText(Localized("Chest_Card_Cat_Level_Up"));
      Subtitle().SetText("");
    }
    title.color = kTitleGold;
    Subtitle().color = kWhite.WithAlpha(0);
    Subtitle().GetNode().SetActive(true);
    Tween(title).Fade(1, kTitleFade);
    Tween(Subtitle()).Fade(1, kTitleFade);
  });
  After(u + 3, [this] {
    const ChestCardTimings& k = timings;
    Tween(Subtitle()).Fade(0, kTitleFade);
    Tween(*textHeroTitle).Fade(0, kTitleFade).OnComplete([this] {
      textHeroTitle->GetNode().SetActive(false);
      Subtitle().GetNode().SetActive(false);
    });
    Node& up = imgHeroLevelUp->GetNode();
    Tween(up)
        .Move(refRevealCard->Position(), Sum(k.durHeroLevelUpDownScale, 4).x)
        .Ease(easeHeroAyaktaDown);
    Tween(*imgHeroLevelUp).Fade(0, 0.4f).Delay(0.4f);
    for (int step = 0; step < 4; ++step) {
      Tween(up)
          .Scale(k.heroLevelUpDownScale[step], k.durHeroLevelUpDownScale[step])
          .Delay(Sum(k.durHeroLevelUpDownScale, step).x);
    }
  });
  After(u + 3 + r - 0.05f, [this, row] {
    // The level changes while the card's parts are still transparent, so the new face and the
    // emptied bar are first seen in the fade that follows.
    SetNewLevel(*row);
    Tween(*imgHeroLevelUp).Fade(0, 0.2f);
    FadeFaceParts(1, 0.2f);
    Tween(*textCardCount).Fade(1, 0.2f);
    Tween(*textCardCounter).Fade(1, 0.2f);
  });
}

// Moves the card on to the level just reached, with an empty bar. It writes to the row itself, so
// a later Show or InitSprts works from the new level and count.
void ChestCardPrefab::SetNewLevel(ChestCardsData& row) {
  struct Step {
    int ChestCardsData::*done;
    int level;
    int ChestCardsData::*nextCap;
    const char* badgeKey;
  };
  static constexpr std::array kSteps{
      Step{&ChestCardsData::level1Done, 1, &ChestCardsData::level2Cap, "Chest_Card_Cat_Level_1"},
      Step{&ChestCardsData::level2Done, 2, &ChestCardsData::level3Cap, "Chest_Card_Cat_Level_2"},
      Step{&ChestCardsData::level3Done, 3, &ChestCardsData::level4Cap, "Chest_Card_Cat_Level_3"},
      Step{&ChestCardsData::level4Done, 4, &ChestCardsData::level4Cap, "Chest_Card_Cat_Level_4"},
  };
  // The first flag equal to 1 wins, and without one nothing changes. With level2Done at 1 and
  // level1Done not, the level is 2 and the bar counts towards level3Cap. The fourth level has no
  // next cap and keeps its own.
  const auto step = std::ranges::find_if(kSteps, [&](const Step& s) { return row.*s.done == 1; });
  if (step == kSteps.end()) return;
  row.firstLevelCountForAnim = step->level;
  row.firstCardCountForAnim = 0;
  // Only the first level swaps the locked portrait and frame for the open ones. This also writes a
  // badge text, which the last line here replaces.
  if (step->level == 1) InitSprts(row);
  levelCap = row.*step->nextCap;
  cardCount = 0;
  imgBaseGreen->fillAmount = 0;
  textCardCount->SetText("0/" + std::to_string(levelCap));
  textLevel->SetActive(false);
  Tween(BadgeImage()).Fade(0.4f, 0.2f);
  Tween(BadgeText()).Fade(1, 0.2f);
  BadgeText().SetText(Localized(step->badgeKey));
}

}  // namespace mv
