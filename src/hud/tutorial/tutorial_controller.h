// Walks the player through a level's tutorial steps, and says what the step on show allows. Its
// node is the tutorial layer: whatever is moved under it is drawn above the shade.
#pragma once

#include <deque>
#include <vector>

#include "board/records/tutorial_step_data.h"
#include "hud/hud_part.h"

namespace mv::BasicMatch3 {

class HudBoosterButton;
class TutorialBrief;
class TutorialPointer;
class TutorialShade;

class TutorialController : public HudPart {
 public:
  using HudPart::HudPart;

  /// Adds the layer to the level's root canvas, switched off.
  static TutorialController& Build(Node& canvas, GameSceneController& gsc);

  void Initialize(const std::vector<TutorialStepData>& steps);
  /// Once the HUD has made its rats.
  void SetRats();

  /// Steps are left.
  bool HasTutorial() const { return !tutorialSteps_.empty(); }
  /// A step is showing.
  bool IsTutorialActive() const { return currentStep_ != nullptr; }
  /// Null unless one is showing.
  const TutorialStepData* CurrentStep() const { return currentStep_; }

  /// True if the next step's moment had come.
  bool ShowCurrentTutorial();
  /// The step on show is done. Does nothing without one.
  void HideCurrentTutorial();
  /// For a board that has changed under the step on show. True if that step could no longer be
  /// done, and is gone.
  bool LeaveOutStepOnShow();
  /// The player has picked the step's booster up, or put it back.
  void ShowNextArrow();
  void RemoveSteps();

  // What the step on show allows. Without one, anything goes.

  bool CanSwap() const;
  bool CanDoubleClick() const { return Allows(TutorialActionType::DoubleClick); }
  bool CanEnableBoosterButtons() const { return Allows(TutorialActionType::UseBooster); }
  bool CanEnableTouchHelper() const;
  bool IsValidIndex(int tileIndex) const;
  /// The step asks for a swap with the paw, and not with the bare hand.
  bool IsPawBoosterActive() const;
  /// -1 unless the step asks for a booster.
  int GetHighlightedBoosterButtonIndex() const;
  HudBoosterButton* HighlightedBoosterButton() const;
  /// Null while no step confines the swap.
  const std::vector<int>* GetActiveTiles() const;
  /// A step that is only to be read has been up for long enough, and a tap ends it.
  bool AwaitsTap() const { return canClick_; }

  void Update() override;

 private:
  bool Asks(TutorialActionType action) const;
  bool Allows(TutorialActionType action) const { return !IsTutorialActive() || Asks(action); }
  bool HasMomentCome(TutorialShowAfterType moment) const;
  /// On the board as it stands. The tiles' number and places are the level's to get right.
  bool CanBeDone(const TutorialStepData& step) const;
  /// Whether the swap would be played, and not bounce or slide back.
  bool WouldSwap(int from, int to, bool byPaw) const;
  /// -1 if the step names no booster.
  static int BoosterButtonIndexOf(const TutorialStepData& step);
  static void WarnLeftOut(const TutorialStepData& step);
  /// Without telling anyone that the step was done.
  void TakeDownCurrentStep();

  void AnimateCurrentStep();
  void Reveal(TutorialHighlightedObjectType object);
  void OpenHoles(const std::vector<int>& tiles, std::initializer_list<float> rises);
  void LiftRat(int zone);
  void PointAtBooster();
  void PlayHand();
  void PutBackWhatWasLifted();

  // In the layer's space.
  Vec2 PlaceOfTile(int tile, float rise = 0) const;
  Vec2 PlaceOfActionTile(std::size_t index) const;

  /// The first is the one on show, or the next.
  std::deque<TutorialStepData> tutorialSteps_;
  const TutorialStepData* currentStep_ = nullptr;

  Ref<TutorialShade> shade_;
  Ref<TutorialBrief> brief_;
  Ref<TutorialPointer> pointer_;
  /// By zone, from 0. Null where there is no rat.
  std::vector<Ref<Node>> rats_;

  TweenHandle readingTime_;
  bool canClick_ = false;
  bool animateRatOnce_ = true;
  /// Odd while the booster is picked up.
  int boosterClickCounter_ = 0;
};

}  // namespace mv::BasicMatch3
