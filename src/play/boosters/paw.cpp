// InGameBoosters: the paw, which swaps two neighbouring drops without a match and without a move.

#include "board/model/game_view_model.h"
#include "board/rules/game_manager.h"
#include "board_view/board_view.h"
#include "board_view/drop_view.h"
#include "board_view/tile_view.h"
#include "engine/audio/sound_manager.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/scene/screen.h"
#include "foundation/sorting_layers.h"
#include "hud/tutorial/tutorial_controller.h"
#include "obstacles/owl_eggs/owl_eggs.h"
#include "play/animation_locks.h"
#include "play/board_input.h"
#include "play/boosters/in_game_boosters.h"
#include "play/game_scene_controller.h"
#include "play/moves/move_handling.h"
#include "play/turn_end.h"

namespace mv::BasicMatch3 {
namespace {

constexpr const char* kPawLock = "paw";
/// From the drop it holds to where the paw's picture stands.
constexpr Vec2 kPawOffset{0.35f, -0.55f};
constexpr float kPawScale = 0.9f;
// Counted from the start of the swap, the paw grows until 0.25 s, tilts until 0.5 s, pulls from
// 0.6 to 0.8 s and shrinks from 1.1 to 1.2 s. The delays all count from that same moment, so a
// longer pull does not push the shrinking back.
constexpr float kPawInSeconds = 0.25f;
constexpr float kPullAt = 0.6f;
constexpr float kPullSeconds = 0.2f;
constexpr float kShrinkAt = 1.1f;
constexpr float kShrinkSeconds = 0.1f;
constexpr float kGrabTilt = -12;
// The held drop's order is one higher than the passed drop's, so it stays on top as the two cross.
constexpr Sorting kHeldSorting{Layer::Animation, 2};
constexpr Sorting kPassedSorting{Layer::Animation, 1};

// An empty tile counts as pawable, so a drop can be pulled into it. A caller that needs a drop to
// hold must test for null itself, as TryToStartSwappingByPaw does.
bool IsPawable(const DropView* drop) {
  return !drop || (!drop->hasResin && !IsDiscoFlower(drop->dropType));
}

}  // namespace

bool InGameBoosters::TryToStartSwappingByPaw() {
  // Comes before the early returns, so that a press that starts nothing still clears the last
  // highlights.
  RemovePawHighlights();
  const int tile = gsc.input.TileUnderPointer();
  if (tile < 0 || !gsc.tutorialController->IsValidIndex(tile)) return true;
  const DropView* drop = Board().GetDropViewByTileIndex(tile);
  const Vec2 pointer = MainCamera().ScreenToWorld(TheInput().PointerPosition());
  if (!Model().IsIndexValidForMultipleBoard(tile)) return true;
  // This is the one refusal that shows a text, at the camera's x and the pointer's height. The
  // others take the press silently.
  if (!drop || !IsPawable(drop)) {
    effects.AnimateIllegalBoosterUsageText({MainCamera().GetNode().Position().x, pointer.y});
    return true;
  }
  if (drop->isMoving) return true;
  gsc.input.isSwapping = true;
  Rules().StartPossibleSwap(tile);
  SelectTilesForPaw(tile);
  return false;
}

// Also makes sure that the tile has a view, which SelectTilesForPaw dereferences without a test.
bool InGameBoosters::IsPawTarget(int tile) const {
  return Model().IsIndexValidForMultipleBoard(tile) && !Model().HasObstacle(tile) &&
         Board().GetTileViewByTileIndex(tile) && IsPawable(Board().GetDropViewByTileIndex(tile));
}

void InGameBoosters::SelectTilesForPaw(int tileIndex) {
  pawableTiles_.clear();
  const int columns = Model().columnCount;
  const auto sameRow = [columns, tileIndex](int other) {
    return other / columns == tileIndex / columns;
  };
  for (const int near : {tileIndex + columns, tileIndex - columns, tileIndex - 1, tileIndex + 1}) {
    // Must come before the row test: integer division rounds toward zero, so for tile 0 the left
    // neighbour -1 gives row 0 and would pass as the same row.
    if (!Model().IsOnBoard(near)) continue;
    // Indices run on from one row to the next. With 9 columns, tile 17 ends row 1 and 18 begins
    // row 2, so 18 is no neighbour of 17.
    if ((near == tileIndex - 1 || near == tileIndex + 1) && !sameRow(near)) continue;
    if (!IsPawTarget(near)) continue;
    TileView& view = *Board().GetTileViewByTileIndex(near);
    pawableTiles_.push_back(&view);
    view.HighlightForPaw();
  }
}

void InGameBoosters::RemovePawHighlights() {
  for (const Ref<TileView>& view : pawableTiles_) {
    if (view) view->RemoveHighlightForPaw();
  }
  pawableTiles_.clear();
}

void InGameBoosters::SwapByPawDelegate(const SwapData& swapData) {
  // This lock and the stop of updating last through the whole animation. ResolvePawSwap undoes
  // both, so each way through it has to reach those calls.
  gsc.locks.IncreaseAnimationCounter(kPawLock);
  gsc.tutorialController->HideCurrentTutorial();
  gsc.locks.DisableUpdating();
  RemovePawHighlights();

  const int touched = swapData.touchedTile;
  const int other = swapData.otherTile;
  const Ref<DropView> first = Board().GetDropViewByTileIndex(touched);
  const Ref<DropView> second = Board().GetDropViewByTileIndex(other);
  for (const Ref<DropView>& drop : {first, second}) {
    // Either tile may be empty, hence the null tests here and below. Until ResolvePawSwap clears
    // the flag, a press with the paw on these drops is refused.
    if (drop) drop->isMoving = true;
  }
  SpendActiveBooster(CardType::BoosterPaw);

  if (first) first->sortGroup->sorting = kHeldSorting;
  if (second) second->sortGroup->sorting = kPassedSorting;
  // The swap is committed before anything moves on screen; the tweens below then bring the two
  // pictures to their new places.
  gsc.moves.CommitSwap(touched, other);

  const Vec2 from = Board().GetDropPositionByTileIndex(touched);
  const Vec2 to = Board().GetDropPositionByTileIndex(other);
  Node& paw = paw_->GetNode();
  // A tween left on the paw would work against the position, scale and rotation set next.
  KillTweensOf(paw);
  paw.SetPosition(from + kPawOffset);
  paw.SetLocalScale(0);
  paw.SetLocalRotation(0);
  paw.SetActive(true);
  Tween(paw).Scale(kPawScale, kPawInSeconds).Ease(Ease::OutBack);
  Tween(paw).RotateLocal(kGrabTilt, kPawInSeconds).Delay(kPawInSeconds);
  Tween(paw).Move(to + kPawOffset, kPullSeconds).Delay(kPullAt);
  if (first) Tween(first->GetNode()).Move(to, kPullSeconds).Delay(kPullAt);
  if (second) Tween(second->GetNode()).Move(from, kPullSeconds).Delay(kPullAt);
  // The last step hangs on the paw's own tween, since either drop can be null and the swap must
  // still be resolved.
  Tween(paw).Scale(0, kShrinkSeconds).Delay(kShrinkAt).OnComplete([this, swapData, first, second] {
    ResolvePawSwap(swapData, first, second);
  });
  Sounds().Play("glove_swapping");
}

// swapData comes by value, so resetting its power-up below changes only this copy.
void InGameBoosters::ResolvePawSwap(SwapData swapData, Ref<DropView> first, Ref<DropView> second) {
  paw_->GetNode().SetActive(false);
  for (const Ref<DropView>& drop : {first, second}) {
    // Out of the Animation layer again, ordered by the tile that the drop holds now.
    if (drop) drop->sortGroup->sorting = {Layer::Drops, drop->tileIndex};
  }
  // Nothing is swapped back: a pair that matches nothing stays exchanged, and the player simply
  // gets the input back.
  if (swapData.ContainsBlastedTiles() || swapData.ContainsMerges()) {
    // The paw sets off no power-up by itself: only what the new places match.
    swapData.blastedPowerUp.Reset();
    gsc.moves.RunSwapData(swapData, /*pawActive=*/true);
    gsc.turnEnd.canCheckMoving = true;
  } else {
    gsc.input.EnableUserInteraction();
  }
  // Cleared only after RunSwapData, which therefore still finds both drops marked as moving.
  for (const Ref<DropView>& drop : {first, second}) {
    if (drop) drop->isMoving = false;
  }
  gsc.locks.EnableUpdating();
  gsc.locks.DecreaseAnimationCounter(kPawLock);
  // Comes last, once the drops are no longer marked as moving and the paw's locks are released.
  for (const Ref<DropView>& drop : {first, second}) {
    if (drop && drop->dropType == DropType::OwlEgg) gsc.owlEggs.CheckForOwlEggSeat(drop.Get());
  }
}

}  // namespace mv::BasicMatch3
