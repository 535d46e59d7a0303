#include "rewards/classic_chest/spit_one_card_anim.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/builders.h"
#include "foundation/widgets/safe_area.h"
#include "rewards/classic_chest/chest_card_prefab.h"
#include "rewards/classic_chest/chest_reward_anim.h"

namespace mv {
namespace {

/// A card's fade-in and flight start this long after it is made.
constexpr float kSpitDelay = 0.15f;
constexpr float kChestParticlesAfter = 0.2f;
/// The gap between one card's placement and the next card.
constexpr float kGapBetweenCards = 0.5f;
constexpr float kChestHopSeconds = 1;

bool AnyLevelDone(const ChestCardsData& row) {
  return row.level1Done == 1 || row.level2Done == 1 || row.level3Done == 1 || row.level4Done == 1;
}

}  // namespace

float SpitOneCardAnim::SpitOneCard(const CardRow& row, float d, float p, float m, float n) {
  GetNode().SetLocalScale(ScreenFitScale(ScreenFitForm::TallScreen));
  FillParticlePool();
  ChestRewardAnim& screen = *craRef;
  if (screen.isFirstCard) {
    screen.cardDurations = 0;
    screen.isFirstCard = false;
  }
  const float a = d + 0.2f + (row->heroRevealed == 1 ? screen.durHeroReveal : 0.0f);
  const float f = p * static_cast<float>(row->collectedForAnim + 1);
  float t = 0;
  if (row->level1Done == 1 && row->isHero == 0) {
    t = n + m;
  } else if (row->isHero == 1 && AnyLevelDone(*row)) {
    t = screen.durCatLevelUp + m;
  } else if (row->level1Done == 0 && (row->isHero == 0 || row->isHero == 1)) {
    t = m;
  }
  const float start = screen.cardDurations;
  After(start, [this, row, d, n, a, f] { StartCard(row, d, n, a, f); });
  screen.cardDurations = start + a + f + t + kGapBetweenCards;
  return 0;
}

void SpitOneCardAnim::FillParticlePool() {
  if (!cardFillParticlesList.empty()) return;
  Node& layer = *craRef->GetNode().Find("Stickers");
  for (int i = 0; i < kParticleCount; ++i) {
    Image& sticker = AddImage(layer, "Sticker", "classic_chest/sticker", {.size = {54, 54}});
    sticker.GetNode().SetActive(false);
    cardFillParticlesList.push_back(sticker.GetNode());
  }
}

void SpitOneCardAnim::StartCard(const CardRow& row, float d, float n, float a, float f) {
  ChestRewardAnim& screen = *craRef;
  ChestCardPrefab& card = ChestCardPrefab::Build(GetNode(), *this, *crcsRef);
  cardList.push_back(card);
  const int index = static_cast<int>(cardList.size()) - 1;
  card.GetNode().SetActive(true);
  card.InitSprts(*row);
  card.SetInitPosition(row);
  card.SetAlphas(1, d);
  Animator* chest = screen.chestAnim->Get<Animator>();
  if (screen.isChapterChest) {
    if (isFirstCardForChestOpenAnim) {
      isFirstCardForChestOpenAnim = false;
    } else if (chest) {
      chest->Play("ChestChainedOpenSequence");
    }
  }
  After(kSpitDelay, [this, row, index] {
    ChestRewardAnim& screen = *craRef;
    Animator* chest = screen.chestAnim->Get<Animator>();
    if (isFirstCardForChestOpenAnim) {
      isFirstCardForChestOpenAnim = false;
    } else if (!screen.isChapterChest && chest) {
      const std::string state = ChestStatesOf(screen.chestType).openSequence;
      if (!state.empty()) chest->Play(state);
    }
    Tween(*screen.chestAnim).MoveLocalY(spitMoveY, kChestHopSeconds).Relative().Ease(easeSpitMoveY);
    After(kChestParticlesAfter, [this] {
      if (craRef->chestType != ChestType::Chapter) craRef->chestOpenedPS->SetActive(true);
    });
    cardList[index]->MoveChestToFill(row, index);
  });
  After(a, [this, row, index] { cardList[index]->FillingCard(row->collectedForAnim, row); });
  After(a + f - 0.1f, [] { Time().scale = 1; });
  After(a + f, [this, row, n, index] {
    Time().scale = 1;
    craRef->chestOpenedPS->SetActive(false);
    cardList[index]->MoveChestToPos(row, n, index);
  });
}

void SpitOneCardAnim::FadeOthers(int index) {
  for (int i = 0; i < static_cast<int>(cardList.size()); ++i)
    if (i != index && cardList[i]) cardList[i]->Fade(true);
}

void SpitOneCardAnim::ShowAll(int index) {
  for (int i = 0; i < static_cast<int>(cardList.size()); ++i)
    if (i != index && cardList[i]) cardList[i]->Show();
}

void SpitOneCardAnim::Update() {
  if (TheInput().PointerPressed() && ChestCardPrefab::cardFillingTime) skipPressed = true;
}

}  // namespace mv
