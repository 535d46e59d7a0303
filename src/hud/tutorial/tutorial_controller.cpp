/*
 * Leads the player through a queue of tutorial steps, one at a time, and tells the board and the
 * boosters what the current step lets through. ShowCurrentTutorial takes the front step once the
 * board is still, its moment has come and it can be done; AnimateCurrentStep then darkens the
 * screen, opens holes and sets the pointer going. HideCurrentTutorial and LeaveOutStepOnShow both
 * end in TakeDownCurrentStep, which restores the HUD and pops the step. While a step is shown,
 * currentStep_ points at the front of the queue, so the queue must not lose that element before
 * the pointer is cleared.
 */
#include "hud/tutorial/tutorial_controller.h"

#include <algorithm>

#include "backend/analytics/brontel_event_manager.h"
#include "battle/hero/hero_attacks.h"
#include "battle/rats/rat_attacks.h"
#include "board/rules/game_manager.h"
#include "board_view/board_view.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/ui/builders.h"
#include "foundation/sorting_layers.h"
#include "hud/boosters/hud_booster_button.h"
#include "hud/boosters/hud_bottom_bar.h"
#include "hud/hud_controller.h"
#include "hud/hud_platform_bar.h"
#include "hud/top_bar/hud_gauge_panel.h"
#include "hud/top_bar/hud_moves_panel.h"
#include "hud/top_bar/hud_top_bar.h"
#include "hud/tutorial/tutorial_brief.h"
#include "hud/tutorial/tutorial_pointer.h"
#include "hud/tutorial/tutorial_shade.h"
#include "obstacles/portal/portal_prefab.h"
#include "play/animation_locks.h"
#include "play/board_input.h"
#include "play/game_scene_controller.h"
#include "play/gravity/fall_targets.h"

namespace mv::BasicMatch3 {
namespace {

using Action = TutorialActionType;
using Highlight = TutorialHighlightedObjectType;

// Compared with the indices from BoosterButtonIndexOf, which count from the hammer.
constexpr int kPawButton = 3;
// Taps do nothing for this long, so that the text is not skipped by a tap meant for the board.
constexpr float kReadingSeconds = 1;
/// Above the middle of the board, in pixels.
constexpr float kBriefHeight = 556;

// Two holes take in what stands over a tile's top edge, or under its foot. In world units.
constexpr std::initializer_list<float> kOverTile{0.93f, 0.62f};
// The lower hole lies a full 0.93 under the upper one, measured from the tile's own position.
constexpr std::initializer_list<float> kUnderTile{0.31f, -0.62f};

// The cut-outs over the HUD, in pixels from the part that each shows.
constexpr Rect kMovesWindow{{-152, -140}, {152, 146}};
constexpr Rect kHeroWindow{{-185, -185}, {185, 178}};
constexpr Rect kPlatformWindow{{-525, -90}, {525, 290}};
constexpr Rect kBoostersWindow{{-500, -40}, {500, 190}};

}  // namespace

TutorialController& TutorialController::Build(Node& canvas, GameSceneController& gsc) {
  // Measured from the foot of the screen like the board, so that a resize moves the two alike.
  Node& layer =
      AddRect(canvas, "Tutorial", {.anchor = Anchor::Stretch, .pivot = {0.5f, 0}}).GetNode();
  layer.SetActive(false);
  layer.Add<Canvas>(Sorting{Layer::Tutorial});
  return layer.Add<TutorialController>(gsc);
}

// Without steps the layer stays switched off and its shade, sign and pointer are never built. The
// steps are copied, so the caller's list need not outlive the call.
void TutorialController::Initialize(const std::vector<TutorialStepData>& steps) {
  if (steps.empty()) return;
  tutorialSteps_.assign(steps.begin(), steps.end());
  shade_ = TutorialShade::Build(GetNode());
  brief_ = GetNode().AddChild("Brief").Add<TutorialBrief>();
  pointer_ = GetNode().AddChild("Pointer").Add<TutorialPointer>();
  GetNode().SetActive(true);
}

// The rat of zone 1 lands at index 0, and so on; LiftRat and PutBackWhatWasLifted rely on that
// order. An entry may be null, and both check for it.
void TutorialController::SetRats() {
  rats_.clear();
  for (int zone = 1; zone <= kRatCount; ++zone) {
    rats_.emplace_back(gsc.hudController->platformBar->GetRatObjectByZone(zone));
  }
}

// Showing a step.

bool TutorialController::ShowCurrentTutorial() {
  if (!HasTutorial() || !gsc.locks.AllAnimationsStoppedForPopups() ||
      !gsc.locks.AllAnimationsStopped()) {
    // The queue is untouched, so a later call can try the same step again.
    return false;
  }
  const TutorialStepData& step = tutorialSteps_.front();
  // The flag is tested second, so steps of other kinds do not use it up. The animation plays even
  // if the step's moment has not come yet.
  if (step.showAfter == TutorialShowAfterType::BeforeRatAttack &&
      std::exchange(animateRatOnce_, false)) {
    gsc.hudController->PlaySpecialRatAnimation();
  }
  if (!HasMomentCome(step.showAfter)) return false;
  if (!CanBeDone(step)) {
    // A step allows nothing but what it asks for, so showing it would end the level's play.
    WarnLeftOut(step);
    // `step` refers into the queue and dangles from here on, which is why the warning is logged
    // first.
    tutorialSteps_.pop_front();
    if (!HasTutorial()) GetNode().SetActive(false);
    // Each round drops one step, so this ends at the latest when the queue is empty.
    return ShowCurrentTutorial();
  }
  currentStep_ = &step;
  AnimateCurrentStep();
  return true;
}

// For a step already on show that the board no longer allows. Unlike HideCurrentTutorial it sends
// no analytics event, as the player has not completed the step.
bool TutorialController::LeaveOutStepOnShow() {
  if (!IsTutorialActive() || CanBeDone(*currentStep_)) return false;
  WarnLeftOut(*currentStep_);
  TakeDownCurrentStep();
  return true;
}

void TutorialController::WarnLeftOut(const TutorialStepData& step) {
  LogWarning("The tutorial step \"{}\" cannot be done on this board, and is left out",
             step.briefText);
}

bool TutorialController::CanBeDone(const TutorialStepData& step) const {
  const GameViewModel& model = gsc.GetViewModel();
  const std::vector<int>& tiles = step.actionTiles;
  switch (step.actionType) {
    case Action::Swap:
      return WouldSwap(tiles.at(0), tiles.at(1), /*byPaw=*/false);
    case Action::DoubleClick:
      // One usable tile is enough. A disco ball does not count, though it is a power-up.
      return std::ranges::any_of(tiles, [&](int tile) {
        const DropType type = model.GetTileDropType(tile);
        return IsPowerUp(type) && type != DropType::DiscoBall &&
               model.IsIndexValidForMultipleBoard(tile);
      });
    case Action::UseBooster: {
      const int index = BoosterButtonIndexOf(step);
      const HudBoosterButton* button = gsc.hudController->bottomBar->GetBoosterButtonByIndex(index);
      if (!button || !button->IsUnlocked()) return false;
      // Only the paw needs two tiles that can trade places; for the other boosters an unlocked
      // button will do.
      return index != kPawButton || WouldSwap(tiles.at(0), tiles.at(1), /*byPaw=*/true);
    }
    case Action::ClickToContinue:
      return true;
  }
  return false;
}

bool TutorialController::WouldSwap(int from, int to, bool byPaw) const {
  GameManager& rules = gsc.GetGameManager();
  const GameViewModel& model = rules.GetViewModel();
  if (!model.IsTileSuitableToSwap(from) || !model.IsTileSuitableToSwap(to)) return false;
  // The paw swaps without a match.
  if (byPaw) return true;
  // Trying a disco ball out may draw numbers, and a look at the board must not change the game.
  const Random untouched = RulesRandom();
  const bool setsOff = rules.swaps.Evaluate(from, to).SetsAnythingOff();
  RulesRandom() = untouched;
  return setsOff;
}

// Looks at the present state only, not at what has happened: AfterHeroAttack holds whenever no
// hero attack is due, even if there has been none yet.
bool TutorialController::HasMomentCome(TutorialShowAfterType moment) const {
  switch (moment) {
    using enum TutorialShowAfterType;
    case Default:
      return true;
    case BeforeHeroAttack:
      return gsc.hero.WillHeroAttack();
    case AfterHeroAttack:
      return !gsc.hero.WillHeroAttack();
    case BeforeRatAttack:
      return gsc.rats.HasAnyRatTakenObstacle();
    case AfterRatAttack:
      return !gsc.rats.WillAnyRatAttack();
  }
  return false;
}

void TutorialController::AnimateCurrentStep() {
  // RefitCanvases has to run before any place is worked out, since the positions below are
  // converted into this layer's own space.
  const TutorialStepData& step = *currentStep_;
  // The camera may have come to this zone in this very tick.
  RefitCanvases();
  boosterClickCounter_ = 0;

  shade_->Show();
  if (!step.briefText.empty()) {
    const Vec2 board = GetNode().WorldToLocal(gsc.boardMask->Position());
    // A briefPositionY of -100 puts the sign 556 - 100 = 456 pixels above the board's middle.
    brief_->Show(step.briefText, board.y + kBriefHeight + step.briefPositionY);
  }
  // Moved into this layer for the length of the step; PutBackWhatWasLifted returns it.
  if (HudBoosterButton* button = HighlightedBoosterButton()) button->GetNode().SetParent(GetNode());
  OpenHoles(step.highlightedTiles, {0});
  for (const Highlight object : step.highlightedObjects) Reveal(object);
  // The button and the rats joined the layer after the pointer did, and would otherwise come after
  // it in the tree.
  pointer_->GetNode().SetAsLastSibling();

  switch (step.actionType) {
    case Action::Swap:
      return PlayHand();
    case Action::DoubleClick:
      return pointer_->DoubleTap(PlaceOfActionTile(0));
    case Action::UseBooster:
      return PointAtBooster();
    case Action::ClickToContinue:
      readingTime_ = After(kReadingSeconds, [this] {
        canClick_ = true;
        brief_->InviteTap();
      });
  }
}

void TutorialController::Reveal(Highlight object) {
  const HudController& hud = *gsc.hudController;
  switch (object) {
    using enum TutorialHighlightedObjectType;
    case MoveCount:
      return shade_->OpenWindow(hud.topBar->movesPanel->GetNode(), kMovesWindow);
    case BoosterPanel:
      return shade_->OpenWindow(hud.bottomBar->GetNode(), kBoostersWindow);
    case HeroPanel:
      return shade_->OpenWindow(hud.topBar->gaugePanel->GetNode(), kHeroWindow);
    case Platform:
      return shade_->OpenWindow(hud.platformBar->GetNode(), kPlatformWindow);
    case HeroWithPlatform:
      Reveal(HeroPanel);
      return Reveal(Platform);
    case Rat1:
    case Rat2:
    case Rat3:
      // Rat2 gives 1 + 1 = zone 2. Rat4 has a case of its own, so only the first three values need
      // to be consecutive.
      return LiftRat(1 + int(object) - int(Rat1));
    case Rat4:
      return LiftRat(4);
    case Generators:
      return OpenHoles(gsc.fallTargets.GetGeneratorTiles(), kOverTile);
    case Nest:
      return OpenHoles(gsc.fallTargets.GetNestTiles(), kUnderTile);
    case Portal: {
      std::vector<int> outs, ins;
      for (const PortalPrefab* portal : gsc.boardView->createdInPortals.All()) {
        outs.push_back(portal->outIndex);
        ins.push_back(portal->inIndex);
      }
      OpenHoles(outs, kOverTile);
      return OpenHoles(ins, kUnderTile);
    }
    // The single boosters end up here, because AnimateCurrentStep has already lifted their button.
    default:
      return;
  }
}

// Opens one hole for each pairing of tile and rise: three generator tiles with the two rises of
// kOverTile make six.
void TutorialController::OpenHoles(const std::vector<int>& tiles,
                                   std::initializer_list<float> rises) {
  for (const int tile : tiles) {
    for (const float rise : rises) shade_->OpenTileHole(PlaceOfTile(tile, rise));
  }
}

void TutorialController::LiftRat(int zone) {
  if (const Ref<Node>& rat = rats_.at(zone - 1)) rat->SetParent(GetNode());
}

Vec2 TutorialController::PlaceOfTile(int tile, float rise) const {
  // The rise is added in world units, before the conversion to the layer's pixels.
  return GetNode().WorldToLocal(gsc.boardView->GetDropPositionByTileIndex(tile) + Vec2{0, rise});
}

Vec2 TutorialController::PlaceOfActionTile(std::size_t index) const {
  const std::vector<int>& tiles = currentStep_->actionTiles;
  // A step with too few action tiles yields kNoTile here instead of a read past the end.
  return PlaceOfTile(index < tiles.size() ? tiles[index] : kNoTile);
}

void TutorialController::PointAtBooster() {
  if (const HudBoosterButton* button = HighlightedBoosterButton()) {
    pointer_->PointDownAt(GetNode().WorldToLocal(button->GetNode().Position()));
  }
}

void TutorialController::PlayHand() {
  pointer_->Swipe(PlaceOfActionTile(0), PlaceOfActionTile(1), currentStep_->handRotation);
}

// Alternates with each click on the booster. The 1st click turns the pointer to the board, the 2nd
// back to the button, the 3rd to the board again; AnimateCurrentStep starts the count afresh.
void TutorialController::ShowNextArrow() {
  if (!Asks(Action::UseBooster)) return;
  if (++boosterClickCounter_ % 2 == 0) return PointAtBooster();
  IsPawBoosterActive() ? PlayHand() : pointer_->PointRightAt(PlaceOfActionTile(0));
}

// Ending a step.

void TutorialController::Update() {
  // canClick_ is set only by the reading timer of a ClickToContinue step, so the other steps
  // cannot be tapped away here.
  if (!canClick_ || !TheInput().PointerPressed()) return;
  gsc.input.CancelTutorialClickToContinueSwapping();
  HideCurrentTutorial();
}

void TutorialController::HideCurrentTutorial() {
  if (!IsTutorialActive()) return;
  // Must come before the step is taken down, while its text still exists.
  BrontelEventManager::Instance().Match3TutorialEvents(currentStep_->briefText);
  TakeDownCurrentStep();
}

void TutorialController::TakeDownCurrentStep() {
  // Finds the lifted button through currentStep_, so it has to run before that is cleared.
  PutBackWhatWasLifted();
  currentStep_ = nullptr;
  tutorialSteps_.pop_front();

  // A timer left running could set canClick_ during a later step and let a tap end it.
  readingTime_.Kill();
  canClick_ = false;
  shade_->Hide();
  brief_->Hide();
  pointer_->Hide();

  TouchHelper& touch = gsc.input.GetTouchHelper();
  if (!touch.IsAlwaysDisabled()) touch.Enable();
  gsc.hudController->EnableBoosterButtons(-1);
  if (!HasTutorial()) GetNode().SetActive(false);
}

void TutorialController::PutBackWhatWasLifted() {
  HudBoosterButton* button = HighlightedBoosterButton();
  // Reset only if it really hangs in this layer; a button that has already gone home is left
  // alone.
  if (button && button->GetNode().Parent() == &GetNode()) button->ResetParent();
  for (std::size_t i = 0; i < rats_.size(); ++i) {
    if (rats_[i]) rats_[i]->SetParent(*gsc.hudController->platformBar->zones[i]);
  }
}

void TutorialController::RemoveSteps() {
  // The step on show goes first, because currentStep_ points into the list that is cleared next.
  HideCurrentTutorial();
  tutorialSteps_.clear();
}

// The gates.

bool TutorialController::Asks(Action action) const {
  return currentStep_ && currentStep_->actionType == action;
}

bool TutorialController::CanSwap() const { return Allows(Action::Swap) || IsPawBoosterActive(); }

bool TutorialController::CanEnableTouchHelper() const {
  return Allows(Action::Swap) || Asks(Action::DoubleClick) || Asks(Action::ClickToContinue) ||
         Asks(Action::UseBooster);
}

// With no step every tile is valid. With action tiles 12 and 13, tile 13 passes and 14 does not; a
// step with no action tiles, or with more than two, lets no tile through.
bool TutorialController::IsValidIndex(int tileIndex) const {
  const std::vector<int>* tiles = GetActiveTiles();
  return !tiles || (tiles->size() <= 2 && std::ranges::count(*tiles, tileIndex) > 0);
}

bool TutorialController::IsPawBoosterActive() const {
  return GetHighlightedBoosterButtonIndex() == kPawButton;
}

// Gives -1 unless the current step asks for a booster, even if it highlights one.
int TutorialController::GetHighlightedBoosterButtonIndex() const {
  return Asks(Action::UseBooster) ? BoosterButtonIndexOf(*currentStep_) : -1;
}

int TutorialController::BoosterButtonIndexOf(const TutorialStepData& step) {
  for (const Highlight object : step.highlightedObjects) {
    if (object >= Highlight::Hammer && object <= Highlight::Paw) {
      // The hammer gives 0 and the rest follow in the order of the enum. The first booster in the
      // list wins.
      return int(object) - int(Highlight::Hammer);
    }
  }
  return -1;
}

HudBoosterButton* TutorialController::HighlightedBoosterButton() const {
  return gsc.hudController->bottomBar->GetBoosterButtonByIndex(GetHighlightedBoosterButtonIndex());
}

// Null means that no step is shown, which IsValidIndex treats differently from an empty list.
const std::vector<int>* TutorialController::GetActiveTiles() const {
  return currentStep_ ? &currentStep_->actionTiles : nullptr;
}

}  // namespace mv::BasicMatch3
