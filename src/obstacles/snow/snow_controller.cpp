/*
 * Takes the areas that the creator laid, lets the base class collect drops for them, and melts
 * those that are full. A melt is a row of delayed steps counted from one start: the hidden
 * elements are switched on, the cover gives way to an effect, the area leaves the model, and its
 * node goes last. The board's updating is stopped at the start and must be resumed by the matching
 * later step.
 */
#include "obstacles/snow/snow_controller.h"

#include "board/model/game_view_model.h"
#include "board_view/board_view.h"
#include "board_view/drop_view.h"
#include "engine/audio/sound_manager.h"
#include "engine/effects/particle_system.h"
#include "engine/render/sprite.h"
#include "level_flow/quest_manager_match3_scene.h"
#include "obstacles/ivy/ivy_prefab.h"
#include "obstacles/snow/snow_creator.h"
#include "obstacles/snow/snow_sign_prefab.h"
#include "play/animation_locks.h"
#include "play/board_input.h"
#include "play/game_scene_controller.h"
#include "play/gravity/tile_locks.h"

namespace mv::BasicMatch3 {
namespace {

// From the start of a melt.
constexpr float kBurstAt = 0.3f;
constexpr float kSoundAt = 0.35f;
constexpr float kIvyAt = 0.73f;
constexpr float kInPlayAt = 1.03f;
constexpr float kBoardMovesAt = 1.76f;
constexpr float kGoneAt = 2.76f;

}  // namespace

void SetElementsVisibilityUnderSnow(BoardView& board, int tileIndex, bool isVisible) {
  // The model must still hold the snow when this is called, so Melt calls it well before
  // ReturnToPlay removes the snow.
  if (!board.Model().HasSnow(tileIndex)) return;
  const ObstacleViewList* const hidden[] = {
      &board.createdCoconutTrees, &board.createdOrangeBaskets, &board.createdOrangutans,
      &board.createdCannonBalls,  &board.createdLeaves,        &board.createdGrasses,
      &board.createdIces,         &board.createdBirdCages,     &board.createdSealedPacks};
  for (const ObstacleViewList* views : hidden) views->SetActiveAt(tileIndex, isVisible);
  if (DropView* drop = board.GetDropViewByTileIndex(tileIndex))
    drop->GetNode().SetActive(isVisible);
  if (const Ref<Sprite> floor = board.GetTileViewByTileIndex(tileIndex)->spriteRenderer) {
    floor->SetEnabled(isVisible);
  }
}

SnowController::SnowController(GameSceneController& controller)
    : CollectorController(
          controller,
          {.isStoppedBySnow = false, .swallowsDrops = true, .flightLock = "snow collecting"}) {}

void SnowController::Initialize() {
  creator_ = Board().GetNode().Get<SnowCreator>();
  if (!creator_) return;
  for (CreatedSnowData* snow : creator_->createdSnows.All()) collectors_.emplace_back(snow);
}

bool SnowController::IsWaitingForRemove() const {
  // This class does not erase an entry when its area's node is destroyed, so each one is tested
  // before use.
  return std::ranges::any_of(collectors_, [](const auto& one) { return one && one->IsWaiting(); });
}

bool SnowController::IsWaitingForRemoveEndGame() const {
  return creator_ && std::ranges::any_of(creator_->createdSnows.All(), [](CreatedSnowData* snow) {
           // The sign keeps isDestroying for 3.5 seconds from the start of a shake, so this can
           // stay true when no area is full.
           return snow->IsWaiting() || snow->signPrefab->isDestroying;
         });
}

void SnowController::TryToRemove() {
  if (!creator_) return;
  // Melt changes createdSnows only in a delayed step, so the list is not altered during this loop.
  for (CreatedSnowData* snow : creator_->createdSnows.All()) {
    // The shake has to be over, because its end resets the sign's animator and switches it off,
    // which would cut short the fade that Melt starts on the same animator.
    if (snow->IsWaiting() && snow->canRemove && !snow->signPrefab->isCollecting) Melt(*snow);
  }
}

void SnowController::Melt(CreatedSnowData& area) {
  const Ref snow(area);
  snow->isLocked = true;
  snow->signPrefab->AnimateRemove();
  // Paired with EnableUpdating at 1.76 seconds. Without that step the board would stay stopped.
  gsc.locks.DisableUpdating();
  // Locks on snowed tiles do not hold the turn, whose end would hand the control back at once.
  gsc.locks.HoldFor(kInPlayAt, "snow melting");
  gsc.input.TakeControl();
  for (const auto& [tile, patch] : snow->area) {
    gsc.tileLocks.HoldFor(kInPlayAt, tile);
    // The elements are switched on while the cover still hides them, so they are already there
    // when it goes at 0.3 seconds.
    SetElementsVisibilityUnderSnow(Board(), tile, true);
  }

  After(kBurstAt, [snow] {
    for (const auto& [tile, patch] : snow->area) {
      patch.cover->SetActive(false);
      patch.meltEffect->SetActive(true);
    }
  });
  After(kSoundAt, [] { Sounds().Play("snow"); });
  After(kIvyAt, [this, snow] {
    for (const auto& [tile, patch] : snow->area) {
      // Ivy is not among the views that SetElementsVisibilityUnderSnow switches, so its sprite is
      // enabled here.
      if (IvyPrefab* ivy = Board().ivyPrefabs.At(tile)) ivy->EnableSprite();
    }
  });
  After(kInPlayAt, [this, snow] { ReturnToPlay(*snow); });
  After(kBoardMovesAt, [this, snow] {
    gsc.locks.EnableUpdating();
    // The node is destroyed one second later, at 2.76 seconds.
    StopEffects(snow->GetNode());
  });
  After(kGoneAt, [snow] { snow->GetNode().Destroy(); });
}

void SnowController::ReturnToPlay(CreatedSnowData& snow) {
  // Only the sign goes now. The area's node stays for the melt effects, though the list and the
  // model no longer know the area.
  snow.signPrefab->GetNode().Destroy();
  creator_->createdSnows.RemoveAt(snow.tileIndex);
  Model().RemoveSnow(snow.tileIndex);
}

void SnowController::CountForQuests() { gsc.questManager->SnowCollectSolo(1); }

}  // namespace mv::BasicMatch3
