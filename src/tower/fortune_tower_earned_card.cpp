#include "tower/fortune_tower_earned_card.h"

#include <string>

#include "engine/text/text.h"
#include "engine/ui/builders.h"
#include "foundation/player/player_data_manager.h"

namespace mv {

FortuneTowerEarnedCard& FortuneTowerEarnedCard::Build(Node& parent) {
  Node& node = AddRect(parent, "FortuneTowerEarnedCard", {.size = {170, 240}}).GetNode();
  auto& slot = node.Add<FortuneTowerEarnedCard>();
  slot.imgFrame = AddImage(node, "ImgFrame", "", {.size = {170, 240}});
  slot.imgCard = AddImage(node, "ImgCard", "", {.size = {120, 120}});
  slot.imgBarBase = AddImage(node, "ImgBarBase", "", {Anchor::Bottom, {0, -30}, {160, 30}});
  slot.imgBarGreen = AddImage(node, "ImgBarGreen", "", {Anchor::Bottom, {0, -30}, {160, 30}});
  slot.textBarCount = AddLabel(node, "TextBarCount", "", {Anchor::Bottom, {0, -30}, {160, 30}}, 26);
  slot.textEarnedCardCount =
      AddLabel(node, "TextEarnedCardCount", "", {Anchor::Top, {0, 20}, {160, 40}}, 32);
  slot.textLiveGem = AddLabel(node, "TextLiveGem", "", {Anchor::Center, {0, -60}, {160, 40}}, 28);
  slot.textType = AddLabel(node, "TextType", "", {Anchor::Bottom, {0, -80}, {300, 40}}, 28);
  slot.imgBoosterCount =
      AddImage(node, "ImgBoosterCount", "", {Anchor::TopRight, {0, 0}, {50, 50}});
  slot.textEarnedBoosterCount =
      AddLabel(*slot.imgBoosterCount, "TextEarnedBoosterCount", "0", Place::Stretch(), 28);
  slot.imgBoosterCount->GetNode().SetActive(false);
  node.SetActive(false);
  // TODO(tower): the slot's pictures and its claim-screen presentation.
  return slot;
}

int FortuneTowerEarnedCard::LevelCapOf(CardType type) {
  switch (type) {
    case CardType::Lives30Min:
    case CardType::Lives1Hour:
    case CardType::Lives2Hour:
      return 10;
    case CardType::Gem100:
    case CardType::Gem250:
    case CardType::Gem500:
      return 20;
    case CardType::BoosterHammerLevel2:
    case CardType::BoosterHammerLevel3:
    case CardType::BoosterPaw:
      return 40;
    default:
      return 30;
  }
}

float FortuneTowerEarnedCard::ValuePerSticker(CardType /*type*/) {
  return 0;  // TODO(tower): the value of a sticker by its type.
}

void FortuneTowerEarnedCard::Init() {
  startingCardCount = initCardCount = PlayerDataManager::Instance().GetCardCount(cardType);
  levelCap = LevelCapOf(cardType);
  textBarCount->SetText(std::to_string(initCardCount) + "/" + std::to_string(levelCap));
  GetNode().SetActive(false);
}

void FortuneTowerEarnedCard::Earn(int count) {
  earnedCardCount += count;
  const int total = initCardCount + count;
  earnedBoosterCount += total / levelCap;
  initCardCount = total % levelCap;
  textEarnedCardCount->SetText("x" + std::to_string(earnedCardCount));
  textBarCount->SetText(std::to_string(initCardCount) + "/" + std::to_string(levelCap));
  // TODO(tower): the bar's fill and the completed items' steps.
}

int FortuneTowerEarnedCard::GetItemCount() const {
  return (startingCardCount + earnedCardCount) / levelCap;
}

void FortuneTowerEarnedCard::WinScreenAnimInit() {}
void FortuneTowerEarnedCard::WinScreenAnim() { canMoveLeft = true; }
void FortuneTowerEarnedCard::MoreWinScreenAnim() {}
void FortuneTowerEarnedCard::MoveLeftAfterAnim() { isWinAnimDone = true; }

}  // namespace mv
