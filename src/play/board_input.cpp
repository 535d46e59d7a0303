/*
 * Reads the pointer once per tick and routes it by the active booster: no booster leads to swaps
 * and double taps, the paw to its own swaps, and the rest to the hammers. A swap spans several
 * ticks: a press marks the drag and names its tile to the rules, later ticks pass on the
 * direction, and the release cancels what is left. The tutorial can narrow each of these steps.
 * Initialize must run first, since the touch helper is built there.
 */
#include "play/board_input.h"

#include <algorithm>

#include "backend/analytics/brontel_event_manager.h"
#include "board/rules/game_manager.h"
#include "board_view/board_view.h"
#include "engine/input/input.h"
#include "hud/hud_controller.h"
#include "hud/tutorial/tutorial_controller.h"
#include "play/boosters/in_game_boosters.h"
#include "play/game_scene_controller.h"
#include "play/hints.h"
#include "play/moves/move_handling.h"
#include "play/moves/power_ups.h"

namespace mv::BasicMatch3 {

void BoardInput::Initialize() {
  // The helper gets a function, not a list of rectangles, so the tile positions stay the board's
  // own business.
  touchHelper_.emplace(Model().TileCount(), [this](int tile) {
    return Rect::Around(Board().GetDropPositionByTileIndex(tile), Vec2(BoardView::kTileSize));
  });
}

int BoardInput::TileUnderPointer() {
  return GetTouchHelper().GetTileViewIndexForTouchPosition(TheInput().PointerPosition());
}

void BoardInput::TakeControl() {
  GetTouchHelper().Disable();
  Hud().DisableBoosterButtons();
}

void BoardInput::GiveControl() {
  EnableUserInteraction();
  GetTouchHelper().Enable();
  Hud().EnableBoosterButtons(-1);
}

void BoardInput::EnableUserInteraction() {
  isSwapping = false;
  Rules().CancelPossibleSwap();
}

bool BoardInput::HandlePointer() {
  const Input& pointer = TheInput();
  if (!pointer.PointerPressed() && !pointer.PointerReleased() && !isSwapping) return false;
  // Comes before the check for a possible move, so a release brings the hint back even when the
  // rules refuse a move.
  if (pointer.PointerReleased()) gsc.hints.ScheduleShowingHint();
  if (!Rules().CanMakeMove()) return false;

  const BoosterType booster = Hud().activeBoosterType;
  if (booster == BoosterType::None) return HandleBareHand();
  if (booster == BoosterType::Paw) return HandlePaw();
  // Hammers act on the press, not the release, and have no drag.
  if (pointer.PointerPressed()) {
    gsc.hints.CancelHintShow();
    gsc.boosters.TryToUseHammerBoosters();
  }
  return false;
}

bool BoardInput::HandlePaw() {
  const TutorialController& tutorial = *gsc.tutorialController;
  if (!tutorial.CanSwap()) return false;
  if (IsFreshPress()) {
    gsc.hints.CancelHintShow();
    return !isSwapping && gsc.boosters.TryToStartSwappingByPaw();
  }
  if (TheInput().PointerReleased()) {
    EnableUserInteraction();
  } else if (isSwapping && !fromTutorialTouch_) {
    // A touch that closed a tutorial bubble is left out here, so it can't drag a swap along.
    Rules().TrySwappingByPaw(DragDirection(), tutorial.GetActiveTiles());
  }
  return false;
}

bool BoardInput::HandleBareHand() {
  const TutorialController& tutorial = *gsc.tutorialController;
  if (IsFreshPress()) {
    gsc.hints.CancelHintShow();
    if (tutorial.CanDoubleClick() && GetTouchHelper().HasDoubleClick()) {
      FireByDoubleTap();
      // True even if the tap fired nothing, so a double tap doesn't also begin a swap in this
      // tick.
      return true;
    }
  }
  // Stands after the double tap, which a tutorial step may allow while it forbids swaps.
  if (!tutorial.CanSwap() || tutorial.IsPawBoosterActive()) return false;

  if (IsFreshPress()) {
    if (isSwapping) return false;
    if (const int tile = TileUnderPointer(); tutorial.IsValidIndex(tile)) {
      isSwapping = true;
      Rules().StartPossibleSwap(tile);
    }
  } else if (TheInput().PointerReleased()) {
    EnableUserInteraction();
  } else if (isSwapping) {
    Rules().TrySwapping(DragDirection(), tutorial.GetActiveTiles());
  }
  return false;
}

void BoardInput::FireByDoubleTap() {
  // The first of the two taps may have begun a possible swap, which must not outlive the blast.
  EnableUserInteraction();
  const int tile = TileUnderPointer();
  const GameViewModel& model = Model();
  const DropType type = model.GetTileDropType(tile);
  const bool isInWindow = std::ranges::count(model.currentValidIndexList, tile) > 0;
  if (!gsc.tutorialController->IsValidIndex(tile) || !isInWindow) return;
  // A disco ball is left out, so a double tap on one does nothing.
  if (!IsPowerUp(type) || type == DropType::DiscoBall) return;

  gsc.moves.OnPlayerMoved();
  BrontelEventManager::Instance().EventPowerUpExploded(PowerUpExplodedBy::doubleClick, type);
  gsc.powerUps.TriggerPowerUp(tile, false);
}

bool BoardInput::IsFreshPress() const { return TheInput().PointerPressed() && !fromTutorialTouch_; }

void BoardInput::WatchForRelease() {
  if (!TheInput().PointerReleased()) return;
  fromTutorialTouch_ = false;
  // A drag whose touch ends while the board takes no input would outlast it, and swallow the
  // next press when a tutorial step hands the board back.
  isSwapping = false;
}

Vec2 BoardInput::DragDirection() const {
  return touchHelper_->GetSwapDirection(TheInput().PointerPosition());
}

}  // namespace mv::BasicMatch3
