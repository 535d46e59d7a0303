#include "rewards/classic_chest/chest_reward_card_settlement.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/ui/builders.h"
#include "engine/ui/layout.h"

namespace mv {
namespace {

constexpr int kHeroRow = 0, kBoosterRow = 1, kLiveGemRow = 2;
constexpr Vec2 kRowSize{800, 300};
constexpr Vec2 kSlotSize{200, 300};
/// The rows' places with all three kinds there: heroes on top, under the title, and the lives and
/// gems over the open chest's lid.
constexpr std::array<float, 3> kRowY{375, 112, -150};
/// A row of n cards keeps 400 - 100 n pixels free on each side.
constexpr float kFullPadding = 400;
constexpr float kPaddingPerCard = 100;

}  // namespace

int SettlementRowOf(CardRewardType kind) {
  switch (kind) {
    case CardRewardType::Hero:
      return kHeroRow;
    case CardRewardType::Booster:
      return kBoosterRow;
    case CardRewardType::LivesGem:
      return kLiveGemRow;
  }
  return -1;
}

ChestRewardCardSettlement& ChestRewardCardSettlement::Build(Node& parent) {
  Node& root = AddRect(parent, "CardSettlement", {.size = {kRowSize.x, 900}}).GetNode();
  auto& settlement = root.Add<ChestRewardCardSettlement>();
  static constexpr std::array<const char*, 3> kRowNames{"HeroRow", "BoosterRow", "LiveGemRow"};
  for (int row = 0; row < 3; ++row) {
    RowLayout& layout =
        AddRow(root, kRowNames[row], {.position = {0, kRowY[row]}, .size = kRowSize});
    layout.padding = {kFullPadding, kFullPadding, 0, 0};
    layout.GetNode().SetActive(false);
    settlement.rows[row] = layout;
    for (int slot = 0; slot < kSlotsPerRow; ++slot) {
      Node& element = AddRect(layout, "Slot" + std::to_string(slot), {.size = kSlotSize}).GetNode();
      element.SetActive(false);
      settlement.rowElements[row][slot] = element;
    }
  }
  root.SetActive(false);
  return settlement;
}

void ChestRewardCardSettlement::Init() {
  if (crRef) Layout(crRef->noDupes, true);
}

void ChestRewardCardSettlement::InitM3(ChestRewardM3Scene& chestRewardM3Scene) {
  crRefM3 = chestRewardM3Scene;
  Layout(chestRewardM3Scene.noDupes, false);
}

void ChestRewardCardSettlement::Layout(const CardRows& cards, bool logsFifthBooster) {
  GetNode().SetActive(true);
  rowFull = {};
  countHeroCards = countBoosterCards = countLiveGemCards = 0;
  ArrangePositions(cards, logsFifthBooster);
  CentreRows();
  VerticalSettlement();
}

void ChestRewardCardSettlement::ArrangePositions(const CardRows& cards, bool logsFifthBooster) {
  for (const CardRow& card : cards) {
    if (!card || card->collectedForAnim == 0) continue;
    const int row = SettlementRowOf(card->cardRewardType);
    if (row < 0) continue;
    int& count = row == kHeroRow      ? countHeroCards
                 : row == kBoosterRow ? countBoosterCards
                                      : countLiveGemCards;
    if (count >= kSlotsPerRow) {
      // A row has four slots; a fifth card of a kind is left out of the summary.
      if (row == kBoosterRow && logsFifthBooster)
        LogDebug("{} booster {}", count, rowElements[row].size());
      continue;
    }
    rows[row]->GetNode().SetActive(true);
    rowElements[row][count]->SetActive(true);
    ++count;
  }
}

void ChestRewardCardSettlement::CentreRows() {
  const std::array counts{countHeroCards, countBoosterCards, countLiveGemCards};
  for (int row = 0; row < 3; ++row) {
    if (counts[row] == 0) continue;
    const float side = kFullPadding - kPaddingPerCard * static_cast<float>(counts[row]);
    rows[row]->padding.left = rows[row]->padding.right = side;
    rows[row]->Rebuild();
  }
}

void ChestRewardCardSettlement::VerticalSettlement() {
  Node& hero = rows[kHeroRow]->GetNode();
  Node& booster = rows[kBoosterRow]->GetNode();
  Node& liveGem = rows[kLiveGemRow]->GetNode();
  const Vec2 p0 = hero.LocalPosition();
  const Vec2 p1 = booster.LocalPosition();
  const bool h = countHeroCards > 0, b = countBoosterCards > 0, l = countLiveGemCards > 0;
  if (h && b && !l) {
    hero.SetLocalPosition({p0.x, kUpperRowY});
    booster.SetLocalPosition({p1.x, kLowerRowY});
  } else if (h && !b && l) {
    liveGem.SetLocalPosition({p0.x, kUpperRowY});
    hero.SetLocalPosition({p1.x, kLowerRowY});
  } else if (!h && b && l) {
    booster.SetLocalPosition({p1.x, kLowerRowY});
    liveGem.SetLocalPosition({p0.x, kUpperRowY});
  } else if (!h && b && !l) {
    booster.SetLocalPosition(p0);
  } else if (!h && !b && l) {
    liveGem.SetLocalPosition(p0);
  }
}

Vec2 ChestRewardCardSettlement::FillPosition(const ChestCardsData& chestCardsData) {
  if (isBonusDGCard) {
    const float yB = rowElements[kBoosterRow][0]->Position().y;
    const float yL = rowElements[kLiveGemRow][0]->Position().y;
    bonusDGCardPos = {0, 2 * yB - yL};
    return bonusDGCardPos;
  }
  return TakeSlot(chestCardsData);
}

bool ChestRewardCardSettlement::HasPlaceFor(const ChestCardsData& chestCardsData) const {
  if (isBonusDGCard) return true;
  const int row = SettlementRowOf(chestCardsData.cardRewardType);
  return row >= 0 && std::ranges::find(rowFull[row], false) != rowFull[row].end();
}

Vec2 ChestRewardCardSettlement::FillPositionM3(const ChestCardsData& chestCardsData) {
  return TakeSlot(chestCardsData);
}

Vec2 ChestRewardCardSettlement::TakeSlot(const ChestCardsData& chestCardsData) {
  const int row = SettlementRowOf(chestCardsData.cardRewardType);
  if (row < 0) return {0, 0};
  for (int slot = 0; slot < kSlotsPerRow; ++slot) {
    if (rowFull[row][slot]) continue;
    rowFull[row][slot] = true;
    rows[row]->Rebuild();
    return rowElements[row][slot]->Position();
  }
  return {0, 0};
}

}  // namespace mv
