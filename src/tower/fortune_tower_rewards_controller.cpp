#include "tower/fortune_tower_rewards_controller.h"

#include "engine/ui/builders.h"
#include "tower/fortune_tower_earned_card.h"

namespace mv {

FortuneTowerRewardsController& FortuneTowerRewardsController::Build(Node& parent) {
  Node& node =
      AddRect(parent, "FortuneTowerRewardsController", {Anchor::Bottom, {0, 260}, {1080, 300}})
          .GetNode();
  auto& strip = node.Add<FortuneTowerRewardsController>();
  strip.container = AddRow(node, "Container", {.size = {1080, 260}}, 12).GetNode();
  strip.earnedCardPrefab = &FortuneTowerEarnedCard::Build;
  // TODO(tower): the strip's frame and its scrolling.
  return strip;
}

void FortuneTowerRewardsController::Init() {
  for (int i = 0; i < kSlots; ++i) {
    FortuneTowerEarnedCard& slot = earnedCardPrefab(*container);
    slot.cardType = static_cast<CardType>(kFirstType + i);
    slot.Init();
    earnedCardArr[i] = slot;
  }
}

void FortuneTowerRewardsController::SlideContainerAndFlyCard(CardType cardTypeX) {
  if (FortuneTowerEarnedCard* slot = SlotOf(cardTypeX)) slot->GetNode().SetActive(true);
  if (imgFlayingCard) imgFlayingCard->GetNode().Destroy();
  // TODO(tower): the scroll and the flight into the slot.
}

float FortuneTowerRewardsController::GetTotalValue() const {
  float total = 0;
  for (const auto& slot : earnedCardArr) {
    if (slot)
      total += slot->earnedCardCount * FortuneTowerEarnedCard::ValuePerSticker(slot->cardType);
  }
  return total;
}

FortuneTowerEarnedCard* FortuneTowerRewardsController::SlotOf(CardType type) const {
  const int at = static_cast<int>(type) - kFirstType;
  if (at < 0 || at >= kSlots) return nullptr;
  return earnedCardArr[at].Get();
}

}  // namespace mv
