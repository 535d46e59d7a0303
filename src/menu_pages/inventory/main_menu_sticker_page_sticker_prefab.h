// A card of the inventory page that collects stickers (lives, gems and boosters): its stickers
// towards its cap once the player has seen or held it, and before that a question mark.
#pragma once

#include <string>

#include "engine/ui/builders.h"
#include "foundation/records/chest_reward.h"

namespace mv {

class ChestRewards;
class Image;
class Text;

class MainMenuStickerPageStickerPrefab : public Component {
 public:
  /// As the last child of `parent`, drawn once `Init` runs.
  static MainMenuStickerPageStickerPrefab& Build(NodeArg parent, CardType type);

  /// Redraws it from the player's record.
  void Init();

  CardType cardType = CardType::None;
  Ref<ChestRewards> refCR;
  Ref<Image> imgCardType;
  Ref<Image> imgFrame;
  /// The badge of a lives card.
  Ref<Image> imgImmortal;
  Ref<Image> imgBaseBase;
  Ref<Image> imgBarGreen;
  Ref<Text> textCardCount;
  Ref<Text> textGemLive;
  std::string sprtActive, sprtPassive, sprtGemFrame, sprtHearthFrame, sprtBoosterFrame;
  /// The picture is a heart, which sits a little to the left.
  bool isHeart = false;

  ChestCardsData cardData;
  /// The picture's size as laid out.
  Vec2 orgSize;
  int cardCount = 0;
  int levelCap = 0;
  float fillAmount = 0;
  bool isSeen = false;
};

}  // namespace mv
