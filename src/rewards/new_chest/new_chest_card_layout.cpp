#include "rewards/new_chest/new_chest_card_layout.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/ui/builders.h"

namespace mv {
namespace {

constexpr float kRowWidth = 1040;
constexpr Vec2 kSlotSize{150, 210};
constexpr Vec2 kFirstRow{0, 470};
constexpr Vec2 kSecondRow{0, 95};
// The daily gift's bonus card comes after the chest's own cards, which fill the two rows: it stands
// beside the open chest, under both rows and clear of the chest itself.
constexpr Vec2 kBonusSlot{390, -470};

/// The gap between slots by the count of the row: the fewer the cards, the closer they stand to
/// the middle. A row of more than four keeps the gap of four and takes more slots.
float SpacingFor(int count) {
  switch (count) {
    case 1:
      return 0;
    case 2:
      return -565;
    case 3:
      return -300;
    default:
      return -30;
  }
}

bool IsFirstRow(const ChestCardsData& card) {
  return card.cardRewardType != CardRewardType::Booster;
}

}  // namespace

NewChestCardLayout& NewChestCardLayout::Build(Node& parent) {
  Node& root = AddRect(parent, "CardLayout", Place::Stretch()).GetNode();
  auto& layout = root.Add<NewChestCardLayout>();
  layout.row1 =
      AddRect(root, "Row1", {.position = kFirstRow, .size = {kRowWidth, kSlotSize.y}}).GetNode();
  layout.row2 =
      AddRect(root, "Row2", {.position = kSecondRow, .size = {kRowWidth, kSlotSize.y}}).GetNode();
  layout.bonusCardPos =
      AddRect(root, "BonusCard", {.position = kBonusSlot, .size = kSlotSize}).GetNode();
  return layout;
}

void NewChestCardLayout::Init() {
  int first = 0, second = 0;
  for (const CardRow& card : noDupes) {
    if (!card || card->collectedForAnim == 0) continue;
    ++(IsFirstRow(*card) ? first : second);
  }
  firstRowCount_ = first;
  _cardPosIndex = 0;
  LayOutRow(*row1, firstRowRefs, first);
  LayOutRow(*row2, secondRowRefs, second);

  _cardSlots.clear();
  for (const auto* slots : {&firstRowRefs, &secondRowRefs}) {
    for (const Ref<Node>& slot : *slots) {
      if (slot->IsActiveSelf()) _cardSlots.push_back(slot);
    }
  }
}

// As a row that shares its width out among its slots: each slot is (width - gaps) / count wide, so
// neighbours stand (width + spacing) / count apart.
void NewChestCardLayout::LayOutRow(Node& row, std::vector<Ref<Node>>& slots, int count) {
  while (static_cast<int>(slots.size()) < std::max(count, kSlotsPerRow)) {
    const int index = static_cast<int>(slots.size());
    Node& slot = AddRect(row, fmt::format("Slot{}", index), {.size = kSlotSize}).GetNode();
    slot.SetActive(false);
    slots.emplace_back(slot);
  }
  const float step = count > 0 ? (kRowWidth + SpacingFor(count)) / static_cast<float>(count) : 0;
  for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
    slots[i]->SetActive(i < count);
    slots[i]->SetLocalPosition({(static_cast<float>(i) - (count - 1) / 2.0f) * step, 0});
  }
}

Vec2 NewChestCardLayout::GetPosForCard(const ChestCardsData& data) {
  if (isDGBonusCard) return bonusCardPos->Position();
  if (_cardPosIndex >= static_cast<int>(_cardSlots.size())) {
    LogWarning("No slot is left for card {}", static_cast<int>(data.card));
    return bonusCardPos->Position();
  }
  if (data.cardRewardType == CardRewardType::Booster && _cardPosIndex < firstRowCount_) {
    LogWarning("wrong pos: booster card {} in the first row", static_cast<int>(data.card));
  }
  return _cardSlots[_cardPosIndex++]->Position();
}

}  // namespace mv
