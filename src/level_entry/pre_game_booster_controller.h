// The booster panel of the level-enter popup: the three boosters that may be armed before the
// level, and what their taps lead to. An armed booster is stored at once as a preference, which
// the level reads as it starts; a booster that has run out opens the buy panel, and a pack that
// needs more gems than the player has opens the bank, from which the popup comes back as it was.
#pragma once

#include <array>

#include "engine/scene/node.h"
#include "foundation/records/booster.h"

namespace mv {

class BuyPreGameBoosterPopup;
class LevelEnterPopup;
class PreGameBoosterButton;
class Text;

class PreGameBoosterController : public Component {
 public:
  /// Once for each popup, before it first shows: a selection left over from an earlier popup is
  /// dropped, and the buttons are bound to the player's records.
  void StartOnce();
  void OnStart() override { StartOnce(); }

  /// Stores whether the button's booster is armed.
  void SetBoosterBeforeGameStart(BoosterType type, const PreGameBoosterButton& button);
  void OnBuyBoosterPopupActivated(BoosterType type);

  /// A tap on a pack of 3, 9 or 18. Taps within 0.6 s of it are ignored.
  void BuyClicked(int amount);
  void BuyGemClicked();
  /// Slides the popup aside and opens the bank, which calls `HideBank` as it closes.
  void ShowBank();
  void HideBank();

  /// Disco, Triple, Double.
  std::array<Ref<PreGameBoosterButton>, 3> boosterButtonList;
  Ref<Text> unlockText;
  BoosterType currentBuyBooster = BoosterType::None;
  Ref<LevelEnterPopup> levelEnterPopup;
  Ref<BuyPreGameBoosterPopup> buyPanel;
  Ref<Text> textGemCount;
  Ref<Node> disableClick;
  /// What slides aside while the bank is open.
  Ref<Node> heroSelectionPanel;
  Ref<Node> buyPreGameBooster1, buyPreGameBooster2, buyPreGameBooster3, buyPreGameBooster2Gem;

 private:
  void OnBoosterPurchased(PreGameBoosterButton& button, int amount);
  PreGameBoosterButton* ButtonOf(BoosterType type) const;
  void BlockClicksFor(float seconds);
  void RefreshGemText();

  Vec2 defaultUnlockTextPos_{};
  float moveDifference_ = 0;
  bool isStarted_ = false;
  bool canClickBuy_ = true;
  TweenHandle bankSlide_;
};

}  // namespace mv
