// The summary of the classic chest screen: one row per kind of card (heroes, boosters, lives and
// gems), each centred on its cards, and the slot that each card flies to as it settles.
#pragma once

#include <array>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "rewards/model/chest_rewards.h"

namespace mv {

class Node;
class RowLayout;

class ChestRewardCardSettlement : public Component {
 public:
  static constexpr int kSlotsPerRow = 4;
  /// The rows' places when two kinds share the summary, in the rows' own pixels.
  static constexpr float kUpperRowY = 390;
  static constexpr float kLowerRowY = 90;

  /// The rows and their slots, built inactive under `parent`.
  static ChestRewardCardSettlement& Build(Node& parent);

  /// Lays the rows out for the star chest's cards.
  void Init();
  /// Lays the rows out for the cards of `chestRewardM3Scene`, which it keeps.
  void InitM3(ChestRewardM3Scene& chestRewardM3Scene);
  /// The world position of the next free slot of the card's row, or of the bonus place.
  Vec2 FillPosition(const ChestCardsData& chestCardsData);
  /// Whether `FillPosition` has a place for the card: the bonus place, or a free slot of its row.
  bool HasPlaceFor(const ChestCardsData& chestCardsData) const;
  /// As `FillPosition`, without the bonus place.
  Vec2 FillPositionM3(const ChestCardsData& chestCardsData);

  Ref<ChestRewards> crRef;
  Ref<ChestRewardM3Scene> crRefM3;
  /// Heroes, boosters, lives and gems.
  std::array<Ref<RowLayout>, 3> rows;
  std::array<std::array<Ref<Node>, kSlotsPerRow>, 3> rowElements;
  std::array<std::array<bool, kSlotsPerRow>, 3> rowFull{};
  int countHeroCards = 0, countBoosterCards = 0, countLiveGemCards = 0;
  /// The daily gift's bonus card goes to one place of its own.
  bool isBonusDGCard = false;
  Vec2 bonusDGCardPos{0, 0};

 private:
  void Layout(const CardRows& cards, bool logsFifthBooster);
  void ArrangePositions(const CardRows& cards, bool logsFifthBooster);
  void CentreRows();
  void VerticalSettlement();
  Vec2 TakeSlot(const ChestCardsData& chestCardsData);
};

/// The row that a kind of card settles in; -1 for none.
int SettlementRowOf(CardRewardType kind);

}  // namespace mv
