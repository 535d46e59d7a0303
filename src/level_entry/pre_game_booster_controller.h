// The booster panel of the level-enter popup: the three boosters that may be armed before the
// level, and what their taps lead to. An armed booster is stored at once as a preference, which
// the level reads as it starts; a booster that has run out opens the buy panel, and a pack that
// needs more gems than the player has opens the bank, from which the popup comes back as it was.
#pragma once

#include <array>
#include <string_view>

#include "engine/scene/node.h"
#include "foundation/records/booster.h"

namespace mv {

class BuyPreGameBoosterPopup;
class Image;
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

  /// Redraws the gauge-and-moves panel with every toggle off.
  void RenderState();
  /// The gauge-and-moves panel's toggles. One whose booster has run out opens the buy panel.
  void BoosterFullGaugeClicked();
  void BoosterFasterGaugeClicked();
  void BoosterMoreMovesClicked();
  /// Its grants, on the count's frame: 3 boosters of the one last asked for, `amount` / 3 times,
  /// for no gems.
  void BuyFullGaugeClicked(int amount);
  void BuyFastGaugeClicked(int amount);
  void BuyMoreMovesClicked(int amount);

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

  // The older gauge-and-moves panel, which arms a full gauge, a fast gauge or two more moves for
  // the level. Its grants take no gems, so only a scene for the developers builds it; without it
  // these stay empty and the panel's steps draw nothing.
  Ref<Image> button1Obj, button2Obj, button3Obj;
  Ref<Text> countTextFullGauge, countTextFastGauge, countTextMoreMoves;
  Ref<Image> countTextContObjFullGauge, countTextContObjFastGauge, countTextContObjMoreMoves;
  std::string_view imgButtonClicked, imgButtonNotClicked, greenTick, pinkPlus, pinkEmpty;
  bool isBoosterFullGaugeEnabled = false;
  bool isBoosterFastGaugeEnabled = false;
  bool isBoosterMoreMovesEnabled = false;
  /// The pace of a grant's pulses.
  float delayBuyAnim = 0.4f;

 private:
  void OnBoosterPurchased(PreGameBoosterButton& button, int amount);
  PreGameBoosterButton* ButtonOf(BoosterType type) const;
  void BlockClicksFor(float seconds);
  void RefreshGemText();
  /// The gauge-and-moves panel's toggle in that place.
  void Toggle(int slot);
  void Grant(Image& frame, int amount);
  void PlayGrantPass(Ref<Image> frame, int passesLeft);

  Vec2 defaultUnlockTextPos_{};
  float moveDifference_ = 0;
  bool isStarted_ = false;
  bool canClickBuy_ = true;
  TweenHandle bankSlide_;
};

}  // namespace mv
