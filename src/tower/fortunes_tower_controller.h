// The fortune tower's run: one climb of 50 floors, in the scene "FortuneTowerScene" over the main
// menu. Each floor deals four face-down cards; a good card goes to the earned strip and the next
// floor comes, a rat opens the lose screen, where a play-on buys the floor back. A claim, or the
// top floor, ends on the claim screen, which grants what the run earned. Nothing runs per tick:
// taps, delayed calls and the ends of tweens drive it all.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "foundation/records/card.h"

namespace mv {

class FortunesTowerCardPrefab;
class FortuneTowerCounter;
class FortuneTowerDeckCreator;
class FortuneTowerLoseScreen;
class FortuneTowerRewardsController;
class FortuneTowerWinScreen;
class LoadingPopup;
class Node;
class Text;

class FortunesTowerContoller : public Component {
 public:
  static constexpr int kCards = 4;
  static constexpr int kFloors = 50;
  /// The loading popup of the tower's calls goes here.
  static constexpr std::string_view kCanvasName = "CanvasFortuneTower";
  /// The tween id of the cards' idle float, and of their tilts.
  static constexpr std::string_view kIdleTweenId = "cardIdleFT";
  static constexpr std::string_view kRotationTweenId = "FTCardRotation";

  /// That of the loaded tower, or null.
  static FortunesTowerContoller* Current();

  // The run (fortunes_tower_controller.cpp).

  /// Deals the next floor, or ends the run at floor 50.
  void Init();
  void CreateFourCards();
  void SpitCards();
  /// The card's tap handler has tested `canClickCard` and stored `clickedCardIndex`.
  void CardSelected();
  void LoseOrContinue();
  void GetRewardsAndContinue();
  /// The claim button: accepted only while the player is choosing.
  void ClaimClicked();
  /// Leaves the tower, once however it is reached.
  void ExitScene();
  void InitEarnedCards();
  /// The screen-fit scale of the lose screen, with the power 1.12.
  float HandleScale() const;

  // The play-on after a rat (fortunes_tower_play_on.cpp).

  void LosePlayWithGemClicked();
  void OpenBank();
  void ShowBankWithConnectionError();
  void FortuneTowerBankClosed();
  void LoseVideoWatchClicked();
  void LoseVideoWatched();
  void LoseVideoNoInternetConnection();
  void SpitCardsAfterLose();
  void CloseBankWithConnectionErrorPopup() {}
  void LoseQuitClicked() {}

  // The grant of a claimed run (fortunes_tower_give_rewards.cpp).

  void GiveRewards();

  void OnStart() override;
  void OnDestroy() override;

  // The fields, in pixels of the tower's canvas.

  /// Where card slot i is created; the card itself starts 400 pixels further out to the side.
  std::array<Vec2, kCards> posCardSpawn{};
  /// Where card slot i lies while the player chooses.
  std::array<Vec2, kCards> posCards{};
  /// Where the three cards that were not picked go, in slot order.
  std::array<Vec2, 3> posNotSelectedCards{};
  /// Where the cards that remain after a play-on go.
  std::array<Vec2, 3> posAfterLose{};
  Vec2 posSelectedCard{};
  Ref<Node> spawnedCardsCont;
  /// Makes one card under `parent`, face-down and switched off.
  FortunesTowerCardPrefab& (*cardPrefab)(Node& parent) = nullptr;
  /// The cards of the floor on the table, by slot.
  std::array<Ref<FortunesTowerCardPrefab>, kCards> spawnedCards;
  int clickedCardIndex = 0;
  bool canClickCard = false;
  Ref<FortuneTowerLoseScreen> fortuneTowerLoseScreen;
  Ref<FortuneTowerRewardsController> fortuneTowerRewardsController;
  Ref<FortuneTowerCounter> fortuneTowerCounter;
  Ref<FortuneTowerDeckCreator> fortuneTowerDeckCreator;
  /// Holds the discarded rat card; its children go at a play-on.
  Ref<Node> trash;
  std::array<int, 4> playOnOffers{30, 90, 180, 360};
  int playOnOffersCounter = 0;
  /// Where the gem bank opens from the tower: the tower's canvas.
  Ref<Node> bankPopupRef;
  Ref<FortuneTowerWinScreen> ftwsRef;
  int totalGemSpent = 0;
  /// The short notice shown when a video needs an internet connection.
  Ref<Text> flyingAdsText;
  int notSelectedLastCardIndex = 0;
  int playOnCounterForBrontel = 1;
  bool _isFlyingAdsTextAnimating = false;

  /// The price of the next play-on, the counter capped at 3.
  int CurrentPlayOnPrice() const;
  /// The picked card, or null.
  FortunesTowerCardPrefab* ClickedCard() const;

 private:
  void StartMusicAndDeal();
  /// The tower's canvas, "CanvasFortuneTower".
  Node* TowerCanvas() const;
  void DestroyCards();

  // The play-on's steps (fortunes_tower_play_on.cpp).
  struct SpendRequest;
  /// The loading popup of the tower's calls, on the tower's canvas.
  LoadingPopup& ShowTowerSpinner();
  void SpendAnswered(const std::shared_ptr<SpendRequest>& request, const std::string& result);
  /// Without the server's answer: with the gems on the device the play-on goes ahead and the
  /// server hears of it later; without them, the bank.
  void ChargeOffline(const std::shared_ptr<SpendRequest>& request);
  void CompletePlayOn(SpendRequest& request, bool chargedOffline);
  /// The lose screen and the discarded rat go, and the floor's other cards come back.
  void LeaveLoseScreen();
  /// The cards were tilted by the pick.
  void UntiltCards();
  void OpenBankOverTheTower();
  /// The controller's children go while the bank is open, and those that were shown come back.
  void PutChildrenAway(bool away);
  std::vector<Ref<Node>> putAway_;

  bool exited_ = false;
};

}  // namespace mv
