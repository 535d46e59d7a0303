#include "tower/fortunes_tower_card_prefab.h"

#include <string>

#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/builders.h"
#include "tower/fortune_tower_counter.h"
#include "tower/fortunes_tower_controller.h"

namespace mv {

FortunesTowerCardPrefab& FortunesTowerCardPrefab::Build(Node& parent) {
  Node& node = AddRect(parent, "FortunesTowerCard", {.size = kSize}).GetNode();
  auto& card = node.Add<FortunesTowerCardPrefab>();
  card.cardBack = AddImage(node, "CardBack", "", {.size = kSize});
  card.cardBack->color = Color(0.35f, 0.22f, 0.5f, 1);
  card.cardBack->blocksTaps = true;
  card.imgFrame = AddImage(node, "ImgFrame", "", {.size = kSize});
  card.imgFrame->GetNode().SetActive(false);
  card.imgCard = AddImage(node, "ImgCard", "", {.size = {180, 180}});
  card.imgCard->GetNode().SetActive(false);
  card.textLiveGem = AddLabel(node, "TextLiveGem", "", {Anchor::Center, {0, 120}, {260, 60}}, 44);
  card.textLiveGem->GetNode().SetActive(false);
  card.textCount = AddLabel(node, "TextCount", "", {Anchor::Bottom, {0, 60}, {260, 70}}, 56);
  card.textCount->GetNode().SetActive(false);
  for (int i = 0; i < kIdlePoints; ++i) {
    card.idlePoints[i] = node.AddChild("IdlePoint" + std::to_string(i));
  }
  node.Add<Button>().onClick.Add(card, [&card] { card.CardSelected(); });
  node.SetActive(false);
  // TODO(tower): the card's pictures, shines and jackpot effects.
  return card;
}

void FortunesTowerCardPrefab::InitCard(Vec2 pos, CardType type, int slot, int stickers) {
  GetNode().SetLocalPosition({pos.x < 0 ? pos.x - kSpawnOffset : pos.x + kSpawnOffset, pos.y});
  index = slot;
  cardType = type;
  count = stickers;
  textCount->SetText("+" + std::to_string(count));
}

void FortunesTowerCardPrefab::CardSelected() {
  if (!ftcRef || !ftcRef->canClickCard) return;
  ftcRef->clickedCardIndex = index;
  ftcRef->CardSelected();
}

void FortunesTowerCardPrefab::FlipCard(bool /*turnInverse*/, bool /*isSelectedCard*/) {
  After(kFlipSeconds / 2, [this] {
    imgFrame->GetNode().SetActive(cardType != CardType::None);
    SetTurnedCardSprite();
  });
}

void FortunesTowerCardPrefab::SetTurnedCardSprite() {
  textCount->GetNode().SetActive(cardType != CardType::None);
}

void FortunesTowerCardPrefab::StartIdle() {}

void FortunesTowerCardPrefab::StopIdle() {
  KillTweens(std::string(FortunesTowerContoller::kIdleTweenId));
  KillTweens(std::string(FortunesTowerContoller::kRotationTweenId));
}

void FortunesTowerCardPrefab::EnableJackPotEffects(int /*x*/) {}

void FortunesTowerCardPrefab::DressAsRat() {
  cardType = CardType::None;
  count = 1;
}

}  // namespace mv
