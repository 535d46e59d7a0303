// The tower's claim screen. It ends a claimed run, or one that reached the top floor: an entrance,
// then the grant of everything the run earned in one step, and only then the show of each earned
// slot in turn, its bar filling and its items flying to their markers. Since the grant comes
// first, leaving the show early, or being killed in it, loses nothing.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"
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
  /// Markers for the items a slot completes; the items beyond them stack on the last.
  static constexpr int kMarkers = 12;

  /// The screen's own parts over the whole of `parent`: the fade, the title, the prompts, the
  /// markers and the two ways out, all hidden. The scene sets the references it shares.
  static FortuneTowerWinScreen& Build(Node& parent);

  void OnStart() override;

  /// The entrance after a claim.
  void InitWin();
  /// The entrance when the run has reached the top floor.
  void InitWin50Floors();
  /// Grants the run, then starts the show.
  void GiveItems();
  /// Brings in the next earned slot that has not been shown.
  void StartGiftAnim();
  /// One item of the slot on show flies to its marker.
  void ItemEarned();
  void PlayFireWorks(int count);
  /// A tap anywhere: on to the next slot once the one on show has ended; out after the last.
  void SkipTapped();
  /// The skip button: out at once.
  void CompletelySkipPressed();

  /// Whether the show has started leaving the tower.
  bool IsLeaving() const { return leaving_; }

  Ref<Text> textTapToContinue;
  Ref<Text> textClaim;
  Ref<Text> textWellDone;
  Ref<Image> imgFade;
  /// The light the slots are shown in; it comes up with the title and turns until the end.
  Ref<Image> imgSlotLight;
  /// The host cat and its bubble, shared with the lose screen; taken from it unless set.
  Ref<Node> catAndBubble, bubble, cat;
  /// The cat's resting and starting places, in `catAndBubble`.
  Vec2 catPos{}, catInitPos{};
  /// The bubble's two tails; found in it by name unless set.
  Ref<Node> catBubleTailLeft, catBubleTailBot;
  Ref<FortuneTowerLoseScreen> ftlsRef;
  std::string_view fireworkPrefab, rewardGlowPrefab, earnedShinePrefab;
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

 private:
  /// Takes the host cat from the lose screen, if the scene has not given it.
  void FindTheCat();
  /// The cat leaves, the strip and the floors make room, and the show begins.
  void ClearTheStage();
  void Leave(float after);
  /// Where the slot on show stands: between the second and third rows of markers.
  float ShowY() const;
  /// The title's text animation.
  void PlayTitle();
  /// Brings up the light the slots are shown in.
  void ShowTheLight();

  bool granted_ = false;
  bool leaving_ = false;
};

}  // namespace mv
