// Deals the new chest screen's cards one at a time, and holds the skip buttons. After a skip every
// card still to come goes straight to its slot, 0.4 s after the one before.
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "rewards/model/chest_rewards.h"

namespace mv {

class Button;
class Node;
class Text;
class NewChestAnimController;
class NewChestCardPrefab;

class NewChestSpitCards : public Component {
 public:
  /// `cards` is where the cards go; the skip buttons go on `buttons`.
  static NewChestSpitCards& Build(Node& cards, Node& buttons);

  /// Makes the next card and sends it out of the chest.
  void SpitCard(const CardRow& cardData);
  void SkipPressed();
  void ShowSkipButtons(bool shown);
  /// Every card made so far fades in.
  void ShowOthers();
  /// Every card made so far of another type than the current card's fades out.
  void FadeOthers();
  /// Starts the current card's fill; for a clip to call.
  void FillCard();

  Ref<NewChestAnimController> chestAnimController;
  std::vector<Ref<NewChestCardPrefab>> cardPrefabs;
  Ref<NewChestCardPrefab> currentCard;
  bool skipPressed = false;
  Ref<Button> skipButton, skipButton2;
  Ref<Text> textSkip;
};

}  // namespace mv
