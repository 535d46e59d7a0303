/*
 * Carries a swap from its animation to its effects. The handlers keep a copy of the swap and play
 * the animation; a legal swap then goes through OnPlayerMoved, CommitSwap and RunSwapData in that
 * order, while a combo skips the commit and is blasted directly. RunSwapData also serves power-ups
 * that go off without a swap, and splits into a disco path and a plain one. The turn-end check is
 * switched on only after the effects have been started.
 */
#include "play/moves/move_handling.h"

#include "board/drops/difficulty_manager.h"
#include "board/rules/game_manager.h"
#include "board_view/animations/board_animation_controller.h"
#include "board_view/animations/swap_animations.h"
#include "board_view/board_view.h"
#include "board_view/drop_view.h"
#include "foundation/player/player_data_manager.h"
#include "hud/hud_controller.h"
#include "hud/hud_platform_bar.h"
#include "hud/tutorial/tutorial_controller.h"
#include "level_flow/match3_scene_game_event_controller.h"
#include "obstacles/obstacle_hits.h"
#include "obstacles/owl_eggs/owl_eggs.h"
#include "play/board_input.h"
#include "play/game_scene_controller.h"
#include "play/gravity/fall_targets.h"
#include "play/gravity/spawning.h"
#include "play/gravity/tile_locks.h"
#include "play/moves/blasts.h"
#include "play/moves/combos.h"
#include "play/moves/power_ups.h"
#include "play/turn_end.h"

namespace mv::BasicMatch3 {
namespace {

constexpr float kHiddenScale = 0.001f;
constexpr float kRevealSeconds = 0.6f;

// A swap is worth a move if it makes a merge, blasts tiles or sets off a power-up; one of the
// three is enough.
bool IsLegal(const SwapData& swap) {
  return swap.ContainsMerges() || swap.ContainsBlastedTiles() || swap.ContainsBlastedPowerUp();
}

}  // namespace

void MoveHandling::PossibleLegalSwapHandler(const SwapData& swapData) {
  // Copied because the animation callbacks run later, when the caller's object may be gone.
  swapData_ = swapData;
  SwapAnimations& swaps = Animations().swaps;
  const Ref<DropView> touched = Board().GetDropViewByTileIndex(swapData.touchedTile);
  if (swapData.canMoveSingleDrop) {
    TileView& emptyTile = *Board().GetTileViewByTileIndex(swapData.otherTile);
    // A drop moved into an empty cell needs no match, so this goes to HandleMoveData without the
    // IsLegal test.
    After(swaps.PlayMoveSwap(*touched, emptyTile), [this] { HandleMoveData(); });
  } else if (swapData.ContainsCombo()) {
    // A combo plays no swap here and changes no cells through CommitSwap: the move is spent and
    // both power-ups go off from the tiles they stand on.
    OnPlayerMoved();
    gsc.combos.BlastCombo(swapData_);
    gsc.tutorialController->HideCurrentTutorial();
    gsc.turnEnd.canCheckMoving = true;
  } else {
    const Ref<DropView> other = Board().GetDropViewByTileIndex(swapData.otherTile);
    // The animation is told the verdict beforehand. HandleSwapData works it out again from the
    // kept copy, so both must go through IsLegal to agree.
    After(swaps.PlayPossibleLegalSwap(*touched, *other, IsLegal(swapData)),
          [this] { HandleSwapData(); });
  }
}

void MoveHandling::IllegalSwapHandler(int firstTileIndex, Vec2 swapDirection) {
  const Ref<DropView> drop = Board().GetDropViewByTileIndex(firstTileIndex);
  // No move is spent; input comes back only after the animation, so a second swap cannot start
  // during it.
  After(Animations().swaps.PlayIllegalSwap(*drop, swapDirection),
        [this] { gsc.input.EnableUserInteraction(); });
}

void MoveHandling::HandleSwapData() {
  if (IsLegal(swapData_)) {
    HandleMoveData();
  } else {
    gsc.input.EnableUserInteraction();
  }
}

void MoveHandling::HandleMoveData() {
  // The move is counted before the swap has any effect. CommitSwap must come before RunSwapData,
  // which looks up views by tile and would otherwise find them on their old cells.
  OnPlayerMoved();
  CommitSwap(swapData_.touchedTile, swapData_.otherTile);
  RunSwapData(swapData_);
  gsc.turnEnd.canCheckMoving = true;
}

void MoveHandling::OnPlayerMoved() {
  gsc.tutorialController->HideCurrentTutorial();
  // The count drops before UpdateHUD is called, so that the HUD refresh comes after the change.
  Rules().DecreaseMoveCount();
  DifficultyManager::Instance().CheckDifficulty();
  ++PlayerDataManager::Instance().moveCount;
  gsc.turnEnd.UpdateHUD(/*pulse=*/true);
  Hud().OnPlayerMoved();
  gsc.obstacles.leaves.OnPlayerMoved();
  gsc.obstacles.moles.OnPlayerMoved();
  gsc.spawning.OnPlayerMoved();
  // Asked last, after the HUD has been told of the move.
  canPlaySpecialRatAnimation = Hud().platformBar->HasAnyRatWillMakeMove();
}

void MoveHandling::CommitSwap(int firstTile, int secondTile) {
  BoardView& board = Board();
  // Both views are fetched before either entry is removed, since the registry could not give them
  // afterwards. With A on tile 4 and B on tile 5, A ends on 5 and B on 4.
  DropView* first = board.GetDropViewByTileIndex(firstTile);
  DropView* second = board.GetDropViewByTileIndex(secondTile);
  board.UnregisterDropViewReferenceForTileIndex(firstTile);
  board.UnregisterDropViewReferenceForTileIndex(secondTile);
  board.RegisterDropViewForTileIndex(secondTile, first);
  board.RegisterDropViewForTileIndex(firstTile, second);
  Rules().SwapDrops(firstTile, secondTile);
}

float MoveHandling::RunSwapData(const SwapData& swapData, bool pawActive,
                                bool isComboFireworkCombo) {
  // The type of the blasted power-up alone picks the path, even with pawActive, when the ball
  // itself does not go off.
  const bool isDisco = swapData.blastedPowerUp.typeOfPowerUp == PowerUpType::DiscoBall;
  const float seconds = isDisco ? RunDiscoSwap(swapData, pawActive, isComboFireworkCombo)
                                : RunPlainSwap(swapData, pawActive, isComboFireworkCombo);
  gsc.tutorialController->HideCurrentTutorial();
  return seconds;
}

// The ball takes every drop of the swapped colour, those of a merge too. The merge's power-up waits
// unseen on its tile until the ball is done.
float MoveHandling::RunDiscoSwap(const SwapData& swapData, bool pawActive,
                                 bool isComboFireworkCombo) {
  // The comparison serves as the index: the second merge if it has a type, otherwise the first,
  // which may be None too. So this path handles one merge at most.
  const MergedData& merge = swapData.merges[swapData.merges[1].typeOfMerge != MergeType::None];
  const int mergeTile = merge.parentTile;
  Ref<DropView> mergedDrop;
  TileViews lockTiles;
  if (merge.typeOfMerge != MergeType::None) {
    mergedDrop = gsc.blasts.CreateMergedDrop(merge.typeOfMerge, mergeTile);
    mergedDrop->GetNode().SetLocalScale(kHiddenScale);
    // Handed to the explosion as a tile to hold, next to the lock that is taken below for the time
    // after it.
    lockTiles.emplace_back(Board().GetTileViewByTileIndex(mergeTile));
  }

  // With pawActive there is nothing to wait for, so a merge is revealed after a delay of 0.
  const float seconds = pawActive ? 0
                                  : gsc.powerUps.ExplodePowerUpAtBoard(
                                        swapData.blastedPowerUp, lockTiles, isComboFireworkCombo);
  if (mergedDrop) {
    // This lock outlasts the explosion and is released at the end of RevealMerge. The two calls
    // are a pair: a path that skips the reveal would leave the tile locked.
    gsc.tileLocks.LockTile(mergeTile);
    After(seconds, [this, mergedDrop, mergeTile] { RevealMerge(*mergedDrop, mergeTile); });
  }
  return seconds;
}

void MoveHandling::RevealMerge(DropView& powerUp, int tile) {
  gsc.gameEventController->CheckVictoryFeastGameEventForMerge(
      powerUp.dropType, Board().GetDropPositionByTileIndex(tile));
  // The old view is fetched before its entry goes, because the merge animation still needs it.
  DropView* oldDrop = Board().GetDropViewByTileIndex(tile);
  Board().UnregisterDropViewReferenceForTileIndex(tile);
  Animations().swaps.PlayMergeByType(oldDrop, powerUp, {}, {Board().GetTileViewByTileIndex(tile)});
  After(kRevealSeconds, [this, tile, view = Ref(powerUp)] {
    // The new power-up gets the cell only after the 0.6 s reveal, and before the unlock, so the
    // tile is never unlocked while still waiting for its drop.
    gsc.blasts.FillCell(tile, *view);
    gsc.tileLocks.UnlockTile(tile);
  });
}

float MoveHandling::RunPlainSwap(const SwapData& swapData, bool pawActive,
                                 bool isComboFireworkCombo) {
  float seconds = 0;
  if (swapData.ContainsBlastedTiles()) seconds = gsc.blasts.BlastTiles(swapData.blastedTiles);
  for (const MergedData& merge : swapData.merges) {
    // Each step overwrites the time, so the result is neither a sum nor a maximum: a blast of 0.5
    // s followed by a merge of 0.3 s gives 0.3.
    if (merge.typeOfMerge != MergeType::None) seconds = gsc.blasts.MergeTiles(merge);
  }
  if (swapData.ContainsBlastedPowerUp() && !pawActive) {
    // Matched tiles in the firework's way stay empty until it has passed.
    TileViews lockTiles;
    for (const int tile : swapData.blastedTiles) {
      // Only tiles that are both matched and in the power-up's blast are held: matches {3, 4, 5}
      // and a blast of {5, 14} hold tile 5 alone.
      if (!swapData.blastedPowerUp.blastedTiles.Contains(tile)) continue;
      lockTiles.emplace_back(Board().GetTileViewByTileIndex(tile));
    }
    seconds = gsc.powerUps.ExplodePowerUpAtBoard(swapData.blastedPowerUp, lockTiles,
                                                 isComboFireworkCombo);
  }
  for (const int tile : {swapData.otherTile, swapData.touchedTile}) {
    if (!gsc.fallTargets.HasOwlEggAtTile(tile)) continue;
    // Looked up after the blasts and merges have been started, so the seat is checked against the
    // drop that is on the tile now.
    gsc.owlEggs.CheckForOwlEggSeat(Board().GetDropViewByTileIndex(tile));
  }
  return seconds;
}

}  // namespace mv::BasicMatch3
