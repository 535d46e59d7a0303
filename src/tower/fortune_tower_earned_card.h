// One slot of the tower's earned strip, one to a rewardable card type: the stickers held before the
// run, those won, and the whole items (lives time, gems, a booster) they have completed. On the
// claim screen it shows the run's stickers filling its bar again, item by item.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "foundation/records/card.h"

namespace mv {

class FortuneTowerWinScreen;
class Image;
class Node;
class Text;

class FortuneTowerEarnedCard : public Component {
 public:
  /// A hidden slot under `parent`: the strip's slot template.
  static FortuneTowerEarnedCard& Build(Node& parent);

  /// Stickers per item of a card type 10 to 22, and the value of one sticker won.
  static int LevelCapOf(CardType type);
  static float ValuePerSticker(CardType type);

  /// Reads the held stickers and dresses the slot for its `cardType`.
  void Init();
  /// Adds the stickers of one picked card and turns full bars into items.
  void Earn(int count);
  /// The items the run completed: (held + won) / cap.
  int GetItemCount() const;

  // The claim screen's presentation.
  void WinScreenAnimInit();
  void WinScreenAnim();
  void MoreWinScreenAnim();
  void MoveLeftAfterAnim();

  CardType cardType = CardType::None;
  int startingCardCount = 0;
  int initCardCount = 0;
  int levelCap = 10;
  int earnedCardCount = 0;
  int earnedBoosterCount = 0;
  Ref<Image> imgBoosterCount;
  Ref<Text> textEarnedCardCount;
  Ref<Text> textLiveGem;
  Ref<Text> textBarCount;
  Ref<Text> textEarnedBoosterCount;
  Ref<Text> textType;
  std::string sprtArr[13];
  std::string frameSprt[3];
  Ref<Image> imgFrame, imgCard;
  Ref<Image> imgBarBase, imgBarGreen;
  /// The effect of a completed item, one to a family, and the one `Init` chose.
  std::string levelUpHeartAnimPrefab, levelUpGemAnimPrefab, levelUpBoosterAnimPrefab;
  std::string levelUpAnimPrefab;
  Ref<FortuneTowerWinScreen> ftwsRef;
  bool isWinAnimDone = false;
  bool isItemGivenToPlayer = false;
  int _remainingFillCount = 0;
  bool canMoveLeft = false;
};

}  // namespace mv
