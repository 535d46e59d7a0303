/*
 * Builds a card for each row it is given, remembers it as the current one and sends it out of the
 * chest. A skip is kept as a flag that SpitCard copies into the cards made after it. The fades and
 * the fill work on the list of cards and on the current card that SpitCard leaves behind. The anim
 * controller is not set by Build and must be in place before the first SpitCard.
 */
#include "rewards/new_chest/new_chest_spit_cards.h"

#include "engine/ui/builders.h"
#include "foundation/localization/labels.h"
#include "rewards/new_chest/new_chest_anim_controller.h"
#include "rewards/new_chest/new_chest_card_prefab.h"

namespace mv {
namespace {

constexpr float kFadeSeconds = 0.3f;
constexpr Place kSkipLabel{Anchor::Bottom, {0, 130}, {760, 90}};

}  // namespace

NewChestSpitCards& NewChestSpitCards::Build(Node& cards, Node& buttons) {
  auto& spitter = cards.Add<NewChestSpitCards>();
  // The whole screen skips; the label says so.
  Button& anywhere = AddButton(buttons, "SkipAnywhere", "", Place::Stretch());
  Button& label = AddButton(buttons, "Skip", "", kSkipLabel);
  spitter.textSkip = AddLocalizedLabel(label, "Text", "TapToSkip", Place::Stretch(), 58);
  spitter.skipButton = anywhere;
  spitter.skipButton2 = label;
  for (Button* button : {&anywhere, &label}) {
    button->onClick.Add(spitter, [&spitter] { spitter.SkipPressed(); });
  }
  spitter.ShowSkipButtons(false);
  return spitter;
}

void NewChestSpitCards::SpitCard(const CardRow& cardData) {
  NewChestCardPrefab& card = NewChestCardPrefab::Build(GetNode());
  cardPrefabs.emplace_back(card);
  currentCard = card;
  // The card gets its links and the skip flag before Init and the move, so both can rely on them.
  card.spitCards = *this;
  card.chestRefPoints = chestAnimController->chestRefPoints;
  card.skipPressed = skipPressed;
  card.Init(cardData);
  card.MoveFromChestToPos();
}

void NewChestSpitCards::SkipPressed() {
  skipPressed = true;
  ShowSkipButtons(false);
}

void NewChestSpitCards::ShowSkipButtons(bool shown) {
  for (const Ref<Button>& button : {skipButton, skipButton2}) {
    if (button) button->GetNode().SetActive(shown);
  }
}

void NewChestSpitCards::ShowOthers() {
  for (const Ref<NewChestCardPrefab>& card : cardPrefabs) {
    if (card) card->group->Fade(*this, 1, kFadeSeconds);
  }
}

void NewChestSpitCards::FadeOthers() {
  if (!currentCard) return;
  for (const Ref<NewChestCardPrefab>& card : cardPrefabs) {
    // Compares types, not cards: with types A, B, A and the last one current, only B fades.
    if (card && card->cardType != currentCard->cardType) card->group->Fade(*this, 0, kFadeSeconds);
  }
}

void NewChestSpitCards::FillCard() {
  if (currentCard) currentCard->FillCard();
}

}  // namespace mv
