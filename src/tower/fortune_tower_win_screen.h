// The tower's claim screen: an entrance after a claim or at the top floor, the grant of everything
// the run earned, and then the earned slots one after another, each filling its bar again while its
// items fly to their markers. A tap moves on; the skip button leaves at once, having lost nothing.
#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mv {

class FortuneTowerEarnedCard;
class FortuneTowerLoseScreen;
class FortuneTowerRewardsController;
class FortunesTowerContoller;
class Image;
class Node;
class Text;

class FortuneTowerWinScreen : public Component {
 public:
  static constexpr int kMarkers = 9;

  /// The screen under `parent`, with nothing shown.
  static FortuneTowerWinScreen& Build(Node& parent);

  /// The entrance after a claim.
  void InitWin();
  /// The entrance at floor 50.
  void InitWin50Floors();
  /// The grant, then the first slot.
  void GiveItems();
  void StartGiftAnim();
  /// One item flies to its marker; called by the slot.
  void ItemEarned();
  void PlayFireWorks(int count);
  void SkipTapped();
  void CompletelySkipPressed();

  void OnStart() override;

  Ref<Text> textTapToContinue;
  Ref<Text> textClaim;
  Ref<Text> textWellDone;
  Ref<Image> imgFade;
  Ref<Node> catAndBubble, bubble, cat;
  Ref<Node> catPos, catInitPos;
  Ref<Node> catBubleTailLeft, catBubleTailBot;
  Ref<FortuneTowerLoseScreen> ftlsRef;
  /// The effects: a firework, and the glow and shine behind a flown item.
  std::string fireworkPrefab, rewardGlowPrefab, earnedShinePrefab;
  Ref<Node> floorContainer;
  Ref<FortuneTowerRewardsController> rewardsRef;
  Ref<Node> skipBut;
  Ref<Node> bossSkipButton;
  std::vector<Ref<Node>> refPoints;
  Ref<FortunesTowerContoller> ftcRef;
  int remainingEarnedItemsCount = 0;
  bool winInitted = false;
  Ref<FortuneTowerEarnedCard> currentCard;
  int earnedCount = 0;
  std::vector<Ref<Node>> earnedItems, particles;
  bool canCompletylySkip = true;
};

}  // namespace mv
