// The tower's overlay with two modes. After a rat: the rat card large, the play-on's price, the
// play-on, video, gem and give-up buttons, and a cat that warns on the first give-up tap. After the
// claim button: the cat says how far the next jackpot floor is, and a popup asks whether to claim
// now. The play-ons behind its buttons are the controller's.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace mv {

class CanvasGroup;
class FortunesTowerCardPrefab;
class FortunesTowerContoller;
class Image;
class MVButton;
class Node;
class Text;

class FortuneTowerLoseScreen : public Component {
 public:
  /// The screen under `parent`, switched off.
  static FortuneTowerLoseScreen& Build(Node& parent);

  /// The screen-fit scale, with the power 1.12.
  static Vec2 HandleScale();

  /// Lose mode, 0.15 s after a rat card turned.
  void Init();
  /// Shows the video button when a video play-on is allowed today.
  void CheckAds();
  /// The claim confirmation.
  void InitExit();
  /// The first of the two answers is the one taken.
  void ExitStayed();
  void ExitClaimed();
  /// The first tap warns, the second leaves.
  void GiveUpClicked();
  void DissolveRatCard();
  void Close();

  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  /// Brings the tower's claim button back, or puts it away, over `seconds`.
  void ShowClaimButton(bool shown, float seconds);

  /// The bubble's text on the claim popup for floor `floor`, and the popup's main text.
  static std::string ExitBubbleText(int floor);
  static std::string ExitMainText(int floor);

  Ref<CanvasGroup> canvasGroup;
  Ref<Text> gemCount;
  Ref<Text> textOfferPrice;
  /// The rat card on show, set by the controller.
  Ref<FortunesTowerCardPrefab> ratCard;
  Ref<Text> textRatCard;
  Ref<Text> textCatBubbleLose;
  Ref<Text> textCatBubbleExit;
  Ref<Text> textExitMain;
  /// The cat (child 0), its bubble (1), the cat's target (2) and start (3).
  Ref<Node> catAndBubble;
  Ref<Node> bubble;
  Ref<Node> cat;
  Vec2 catPos{};
  Vec2 initCatPos{};
  Ref<FortunesTowerContoller> fortunesTowerContoller;
  /// Where the rat card goes at the first give-up tap.
  Ref<Node> trash;
  Curve bubleScaleEase;
  Ref<MVButton> adsButton;
  Ref<Image> imgFadeForBank;
  Ref<Image> imgLoseFade;
  Ref<Node> exitPopup;
  Ref<Node> loseScrenOnly;
  /// The tower's claim button. It belongs to the cards under this screen, but the screen's fade
  /// lets it through right among the screen's own buttons, and it cannot be tapped meanwhile: it
  /// goes while the screen is up.
  Ref<CanvasGroup> claimButtonGroup;
  /// The rat card's dissolve: `_DissolveAmount`, `_Lerp` and `_PowerofGeneral`, which the
  /// engine's dissolve takes as its amount, its edge's colour and its edge's strength.
  float dissolveAmount = 0, dissolveLerp = 0, dissolvePower = 0;
  Vec2 posBubbleGiveUp{};
  Vec2 posBubbleExit{};
  int giveUpCount = 0;

 private:
  /// The cat's parts, from the children of `catAndBubble`.
  void FindCat();

  /// Counts the openings of lose mode, so that a late answer about the video meets only its own.
  int adsCheck_ = 0;
  /// The claim confirmation has had its answer, stay or claim; the other then does nothing.
  bool exitAnswered_ = false;
};

}  // namespace mv
