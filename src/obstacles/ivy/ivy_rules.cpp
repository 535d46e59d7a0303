/*
 * Takes one layer off the ivy on a tile while the drop beneath is held still. The drop is pinned
 * for half a second, and the ivy is then either redrawn at its lower level or, at level 0, gone
 * from model and board at once while its node lingers. Two locks turn away a second hit in that
 * time: the ivy's own and the drop's.
 */
#include "obstacles/ivy/ivy_rules.h"

#include "board/model/game_view_model.h"
#include "board_view/board_view.h"
#include "board_view/drop_view.h"
#include "level_flow/quest_manager_match3_scene.h"
#include "obstacles/ivy/ivy_prefab.h"
#include "obstacles/owl_eggs/owl_eggs.h"
#include "play/game_scene_controller.h"
#include "pool/pool_manager.h"

namespace mv::BasicMatch3 {
namespace {

constexpr float kHitSeconds = 0.5f;
constexpr float kDestroyDelay = 1;
constexpr float kEffectSeconds = 1.5f;

}  // namespace

void IvyRules::CheckIvy(int tileIndex) {
  IvyPrefab* ivy = Board().ivyPrefabs.At(tileIndex);
  if (!ivy || ivy->isLocked || Model().HasSnow(tileIndex)) return;
  const Ref<DropView> drop = Board().GetDropViewByTileIndex(tileIndex);
  if (drop && drop->isLocked) return;

  Pin(tileIndex, drop.Get());
  // Comes before HandleHit, which lowers the level: a double ivy passes 2 here and has 1 left
  // afterwards.
  PlayIvyExplosion(tileIndex, ivy->level);
  gsc.questManager->ClearIvy(1);
  ivy->HandleHit();
  After(kHitSeconds, [this, tileIndex, drop] { Release(tileIndex, drop.Get()); });
  if (ivy->level > 0) {
    // SetData also clears the ivy's lock, so until then a remaining vine cannot be hit again.
    ivy->After(kHitSeconds, [ivy] { ivy->SetData(); });
    return;
  }

  Model().RemoveIvyByTileIndex(tileIndex);
  Model().RemoveObstacleByTileIndex(tileIndex, ObstacleType::Ivy);
  Board().ivyPrefabs.RemoveAt(tileIndex);
  After(kHitSeconds, [this, drop] { gsc.owlEggs.CheckForOwlEggSeat(drop.Get()); });
  ivy->DestroyAfter(kDestroyDelay);
}

void IvyRules::PlayIvyExplosion(int tileIndex, int ivyLevel) const {
  const bool isDouble = ivyLevel == 2;
  PlayEffect(isDouble ? Pool().GetIvyDoubleDestroyPrefab() : Pool().GetIvySingleDestroyPrefab(),
             CenterOf(tileIndex), kEffectSeconds, isDouble ? "cheese_rind" : "cheese");
}

}  // namespace mv::BasicMatch3
