// The slots of the new chest screen's cards: heroes, lives and gems in the first row, boosters in
// the second, each row spread for its own count; or, for the daily gift's bonus card, one slot of
// its own. Slots are handed out in the order the cards are dealt.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "rewards/model/chest_rewards.h"

namespace mv {

class Node;

class NewChestCardLayout : public Component {
 public:
  static constexpr int kSlotsPerRow = 4;

  static NewChestCardLayout& Build(Node& parent);

  /// Lays the slots out for the cards of `noDupes` that have stickers.
  void Init();
  /// The next slot, in world space.
  Vec2 GetPosForCard(const ChestCardsData& data);

  Ref<Node> row1, row2;
  std::vector<Ref<Node>> firstRowRefs, secondRowRefs;
  Ref<Node> bonusCardPos;
  /// Every card from now on goes to the bonus slot.
  bool isDGBonusCard = false;
  CardRows noDupes;

  /// The slots that `Init` showed, first row left to right, then the second.
  const std::vector<Ref<Node>>& CardSlots() const { return _cardSlots; }

 private:
  void LayOutRow(Node& row, std::vector<Ref<Node>>& slots, int count);

  /// Read as each card is dealt, so a slot is where it stands on the screen by then.
  std::vector<Ref<Node>> _cardSlots;
  int _cardPosIndex = 0;
  int firstRowCount_ = 0;
};

}  // namespace mv
