// One card of the heroes page: a hero cat with its level and its sticker progress, or another card
// with its stickers. An owned hero's card opens the hero's info popup, and carries a "new" marker
// until that has been opened once on this device.
#pragma once

#include <string>

#include "engine/ui/builders.h"
#include "foundation/records/chest_reward.h"

namespace mv {

class Button;
class ChestRewards;
class Image;
class Text;

class HeroPageCardPrefab : public Component {
 public:
  /// A card of 228 by 228 as the last child of `parent`, drawn once `Init` runs.
  static HeroPageCardPrefab& Build(NodeArg parent, std::string name);

  /// The preference that holds 1 once the info popup of `card` has been opened.
  static std::string FirstTimeKey(CardType card);

  /// Draws card `index` (its `CardType`, from 1) from the catalogue and the player's record.
  void Init(int index);
  /// The info button's own part: the marker goes, for good.
  void CatInfoClicked();

  /// What the bar reads once drawn; 0 for a card at the top level, which has nothing to fill.
  int LevelCap() const { return levelCap; }
  float FillAmount() const { return fillAmount; }

  Ref<ChestRewards> refCR;
  Ref<Image> imgHero;
  Ref<Image> imgFrame;
  Ref<Image> imgBarBase;
  Ref<Image> imgBarGreen;
  Ref<Text> textLevel;
  Ref<Text> textCardCount;
  /// The info button, which a tap on the whole card presses.
  Ref<Button> _infoButton;
  /// The new-card marker.
  Ref<Node> firstTimeImage;
  ChestCardsData cardData;
  int cardLevel = 0;
  int cardCount = 0;

 private:
  void LayOut();
  void DrawOwned();
  void DrawStickers();
  void DrawUnknown();
  void ShowBar(bool shown);

  int levelCap = 0;
  float fillAmount = 0;
  std::string firstTimeKey_;
};

}  // namespace mv
