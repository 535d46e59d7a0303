// The tower's earned strip: a row of one slot per rewardable card type, each hidden until the run
// first picks its type. A picked card's picture flies into its slot; with six slots or more shown
// the row scrolls to bring the slot to the middle, never past the third slot from either end.
#pragma once

#include <array>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "foundation/records/card.h"

namespace mv {

class FortuneTowerEarnedCard;
class Image;
class Node;

class FortuneTowerRewardsController : public Component {
 public:
  static constexpr int kSlots = 13;
  /// Slots shown side by side before the row scrolls.
  static constexpr int kSlotsInView = 5;
  /// From one slot's middle to the next.
  static constexpr float kSlotPitch = 196;

  /// The strip along the foot of `parent`; it makes its slots at `Init`.
  static FortuneTowerRewardsController& Build(Node& parent);

  /// Makes the 13 slots, types 10 to 22 in order, each reading what the player holds; all hidden.
  void Init();
  /// Shows the slot of the picked type, scrolls to it and flies `imgFlayingCard` into it.
  void SlideContainerAndFlyCard(CardType cardTypeX);
  /// The run's value for analytics: the stickers won, each at its type's worth.
  float GetTotalValue() const;

  /// The slot of a card type 10 to 22; null for any other.
  FortuneTowerEarnedCard* SlotOf(CardType card) const;
  /// The slots that are shown, in strip order.
  int ShownCount() const;

  /// The row that holds the slots; it moves sideways to scroll.
  Ref<Node> container;
  /// Makes one hidden slot under its parent.
  FortuneTowerEarnedCard& (*earnedCardPrefab)(Node& parent) = nullptr;
  std::array<Ref<FortuneTowerEarnedCard>, kSlots> earnedCardArr;
  Ref<Node> thirdTransform;
  Ref<Node> lastThirdTransform;
  /// The picked card's picture, handed over and re-parented here before each fly-in.
  Ref<Image> imgFlayingCard;

 private:
  /// Lays the shown slots out side by side about the row's middle.
  void Arrange();
  void Scroll(FortuneTowerEarnedCard& target);
  void Fly(FortuneTowerEarnedCard& target, bool soundAfterLanding);
};

}  // namespace mv
