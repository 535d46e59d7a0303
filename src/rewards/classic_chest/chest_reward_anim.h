// The classic chest-opening screen: a full-screen overlay that brings a chest in, waits for a tap,
// opens it, has the spitter send its cards out one after another into the summary, ends with
// sixteen fireworks and "Tap to continue", and on the next tap hands control back to its opener.
//
// The game opens it for a chapter's chained chest, which waits on the story page until it is
// tapped. Its other modes (the star bar's chests, the menu's chests, the daily gift's and the
// level summary's) have no opener today; each hands back through its own delegates.
//
// It only animates: the opener has drawn, granted and logged the chest before the entry, and the
// screen shows the drawer's `noDupes`.
#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"
#include "foundation/records/quest.h"
#include "rewards/model/chest_rewards.h"

namespace mv {

class Animator;
class Button;
class ChapterChestStage;
class ChestRewardCardSettlement;
class Node;
class SpitOneCardAnim;
class Text;

/// The animator's state names of a chest kind. Kinds 2 and 3 play each other's states.
struct ChestStates {
  std::string arrival, dailyGiftArrival, waiting, opening, openSequence;
};
ChestStates ChestStatesOf(ChestType chestType);

class ChestRewardAnim : public Component {
 public:
  /// The screen, built inactive under `parent`; the opener sets `chestType` (for a chapter chest
  /// also `isChapterChest`, `stage` and the first three path points), activates it and calls an
  /// entry.
  static ChestRewardAnim& Build(Node& parent);

  /// The chapter, menu chest, daily-gift and level-summary modes.
  void InitM3(ChestRewardM3Scene& chestRewardM3Scene, QuestCategory qc, bool isMainMenu);
  void InitM3ChapterComplete(ChestRewardM3Scene& chestRewardM3Scene, QuestCategory qc,
                             bool isMainMenu);
  /// The star bar's chests, shown from `crRef`.
  void Init();

  void ButtonTapped();
  void ButtonTappedM3();
  void PassRewardScreenClicked();
  void PassRewardScreenClickedM3();
  /// The daily gift's bonus card, drawn and granted now and spat on its own.
  void SpitCardsDailyForGiftMore();
  void FinishSpitCardsForDailyGift();
  void PlayFireWorkForUpgrade(int count);
  void PlayFireWorkForUpgradeM3(int count);
  /// The menu's screen fit, as (s, s).
  Vec2 HandleScale() const;

  // What the opener supplies.
  ChestType chestType = ChestType::None;
  bool isChapterChest = false;
  bool isDGChest = false;
  QuestCategory questCategory = QuestCategory::None;
  Ref<ChestRewards> crRef;
  Ref<ChestRewardM3Scene> crRefM3;
  /// The story page, for a chapter chest.
  ChapterChestStage* stage = nullptr;

  // How the other origins take control back.
  /// Star chests: the bar's picture of this chest goes while the screen's own flies.
  Delegate<ChestType> hideStarBarChest;
  Delegate<> resetStarBar;
  /// Star chests: the bar's chest is done and the start-up queue goes on.
  Delegate<> starChestDone;
  /// The daily gift's screen takes over again.
  Delegate<> dailyGiftChestFinished;
  /// The level summary marks this category's chest done and goes on.
  Delegate<QuestCategory> summaryChestDone;
  /// Any close, after the origin's own steps.
  Delegate<> closed;

  // The template.
  Ref<SpitOneCardAnim> socaRef;
  Ref<ChestRewardCardSettlement> crcsRef;
  Ref<Text> textfxReward, textfxTaptoOpen, textTapToContinue;
  Ref<Node> chestAnim, chestAnimChapter;
  Ref<Node> chestHitPS, chestOpenedPS, chestOpenedGlowPS;
  Ref<Node> refChest1Ref1, refChest1Ref2, refChest2Ref1, refChest2Ref2, refChest3Ref1,
      refChest3Ref2;
  Ref<Node> refBottom, refBottomest, refHitPS, refChestOpened;
  Ref<Node> chapterRefHitPs, chapterRefChestOpened, chapterRefSpawn, chapterRefSpawnToFill;
  Ease easePath = Ease::InOutQuad;
  Ease easeTaptoOpen = Ease::InOutSine;
  /// The waiting bob's height, in pixels.
  float taptoOpenMoveY = 22;
  Ref<Button> buttonTap;
  Ref<Node> clickBlocker;
  std::vector<std::string> fireworks;
  std::vector<Ref<Node>> fireworkPoses;
  /// The arrival path, in the space of the chest's parent (of its holder for a chapter's chest).
  std::vector<Vec2> path;
  float durCardChesttoMid = 0.6f;
  float durPSChesttoMid = 0.12f;
  float durCardMidtoMainPos = 0.5f;
  float durNonCatLevelUp = 2.4f;
  float durCatLevelUp = 5.8f;
  float durHeroReveal = 3.1f;
  float cardDurations = 0;
  bool isFirstCard = true;
  Vec2 mmChest1StartPos{-300, 760}, mmChest2StartPos{0, 760}, mmChest3StartPos{300, 760};
  bool firstTimeButtonTapped = true;
  bool canPassRewardScreen = false;
  bool _isMainMenu = false;
  Ref<Node> chestParentTransform;
  Ref<Node> chestBottomForIpad1, chestBottomForIpad2;
  bool firstTimeButtonTappedM3 = true;
  bool canPassRewardScreenM3 = false;
  /// The chained chest's step: 1 waiting, 2 broken.
  int chainState = 0;

 private:
  Animator& ChestAnimator() const;
  Node& ChestMover() const;
  const CardRows& Cards() const;
  void DressChest();
  void SetClickBlocker(bool on);
  void FitToScreen();
  void SpreadOverTallScreen();
  void DrawPath();
  void DrawPathM3();
  std::vector<Vec2> PathThrough(std::initializer_list<Ref<Node>> points) const;
  void MoveChest(bool starMode);
  void PlayHitPs(int waypoint);
  void TapToOpen(bool starMode);
  void OpenTapped(bool starMode);
  void ChapterTapped();
  void ChapterSpitCards();
  void SpitCards(float loopDelay, float summaryExtra, bool dailyGift, bool bonus);
  void ShowSummary(bool starMode);
  void ShowTapToContinue();
  void PlayFireWorks(bool m3);
  void LaunchFireworks(int count, bool m3);
  void KillChestTweens();
  void CloseChapter();
  void Close();
};

}  // namespace mv
