// The tower's earned strip: a row of thirteen slots, one to each rewardable card type, shown from
// the first pick of their type on. A picked card's picture flies into its slot, and the row scrolls
// to it once more than five are shown.
#pragma once

#include <array>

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
  static constexpr int kFirstType = static_cast<int>(CardType::Lives30Min);

  /// The strip under `parent`.
  static FortuneTowerRewardsController& Build(Node& parent);

  /// Makes the thirteen slots, hidden, in type order.
  void Init();
  void SlideContainerAndFlyCard(CardType cardTypeX);
  /// The run's value for analytics: every sticker won, by its type's value.
  float GetTotalValue() const;

  /// The slot of a type 10 to 22, or null.
  FortuneTowerEarnedCard* SlotOf(CardType type) const;

  Ref<Node> container;
  FortuneTowerEarnedCard& (*earnedCardPrefab)(Node& parent) = nullptr;
  std::array<Ref<FortuneTowerEarnedCard>, kSlots> earnedCardArr;
  Ref<Node> thirdTransform;
  Ref<Node> lastThirdTransform;
  /// The picked card's picture, handed over by the controller before each flight.
  Ref<Image> imgFlayingCard;
};

}  // namespace mv
