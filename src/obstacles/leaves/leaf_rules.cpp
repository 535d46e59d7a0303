/*
 * Clears the leaf on one tile, or those on all valid tiles, and reports whether anything went.
 * Model and board give the leaf up at once, while its node stays for the scatter.
 */
#include "obstacles/leaves/leaf_rules.h"

#include "board/model/game_view_model.h"
#include "board_view/board_view.h"
#include "engine/audio/sound_manager.h"
#include "level_flow/quest_manager_match3_scene.h"
#include "obstacles/leaves/leaf_prefab.h"
#include "obstacles/obstacle_hits.h"
#include "play/animation_locks.h"
#include "play/game_scene_controller.h"
#include "play/gravity/tile_locks.h"

namespace mv::BasicMatch3 {
namespace {

constexpr float kClearSeconds = 0.3f;
constexpr float kScatterSeconds = 1.2f;

}  // namespace

bool LeafRules::CheckSpreadingLeaves(int tileIndex) {
  if (!IsExposed(tileIndex, ObstacleType::Leaf)) return false;
  LeafPrefab* leaf = Board().createdLeaves.At(tileIndex);
  if (!leaf) return false;

  // LeavesController::ApplyChanges reads this flag and grows nothing while it is false.
  gsc.obstacles.leaves.canSpreadNextTurn = false;
  gsc.questManager->ClearLeaves(1);
  leaf->DestroyLeaf();
  gsc.tileLocks.HoldFor(kClearSeconds, tileIndex);
  gsc.locks.HoldFor(kClearSeconds, "leaf cleared");
  Uncover(Board().createdLeaves, ObstacleType::Leaf, tileIndex);
  Model().RemoveLeafByTileIndex(tileIndex);
  Sounds().Play("Leaf_Explosion");
  // Outlasts the 0.3 second locks: play can go on while the leaves still drift.
  leaf->After(kScatterSeconds, [leaf] { leaf->GetNode().Destroy(); });
  return true;
}

bool LeafRules::ExplodeAllLeavesAtBoard() {
  bool anyCleared = false;
  // `|=` makes the call for each tile, where `||` would stop after the first leaf cleared.
  for (const int tile : Model().currentValidIndexList) anyCleared |= CheckSpreadingLeaves(tile);
  return anyCleared;
}

}  // namespace mv::BasicMatch3
