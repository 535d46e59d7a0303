/*
 * Takes a hit to the grass on a tile unless something there shields it, and plays the effect in
 * step with the redraw. When the last layer goes, the grass leaves the board and the model at
 * once, while its view stays a little longer. Sealed packs are checked last, after both have been
 * updated.
 */
#include "obstacles/grass/grass_rules.h"

#include "board/model/game_view_model.h"
#include "board_view/board_view.h"
#include "board_view/drop_view.h"
#include "obstacles/grass/grass_prefab.h"
#include "obstacles/obstacle_hits.h"
#include "play/animation_locks.h"
#include "play/game_scene_controller.h"
#include "play/gravity/tile_locks.h"
#include "pool/pool_manager.h"

namespace mv::BasicMatch3 {
namespace {

constexpr float kEffectSeconds = 2;

// From the last hit.
constexpr float kTurnWaitSeconds = 0.1f;
constexpr float kTileLockSeconds = 0.3f;
constexpr float kDestroyDelay = 0.8f;

}  // namespace

void GrassRules::CheckGrasses(int tileIndex) {
  GrassPrefab* grass = Hittable(Board().createdGrasses, ObstacleType::Grass, tileIndex);
  if (!grass || IsShielded(tileIndex)) return;
  const int level = grass->level;
  grass->HandleHit();
  // Waits as long as the view's own redraw, so the burst covers the change of picture. It captures
  // the old level, since the hit has already lowered the one in the view.
  After(GrassPrefab::kRedrawDelay, [=, this] { PlayGrassExplosion(tileIndex, level); });
  if (grass->level > 0) return;

  gsc.locks.HoldFor(kTurnWaitSeconds, "grass destroy");
  gsc.tileLocks.HoldFor(kTileLockSeconds, tileIndex);
  Board().createdGrasses.RemoveAt(tileIndex);
  Model().RemoveObstacleByTileIndex(tileIndex, ObstacleType::Grass);
  Model().RemoveGrassByTileIndex(tileIndex);
  // The view has to outlive the redraw due at 0.05 s, which empties its picture.
  grass->DestroyAfter(kDestroyDelay);
  gsc.obstacles.CheckSealedPacks(tileIndex);
}

void GrassRules::PlayGrassExplosion(int tileIndex, int grassLevel) {
  PlayEffect(Pool().GetGrassExplosionFor(grassLevel), CenterOf(tileIndex), kEffectSeconds, "Grass");
}

bool GrassRules::IsShielded(int tile) const {
  const BoardView& board = Board();
  const DropView* drop = board.GetDropViewByTileIndex(tile);
  return (drop && (IsSpecialDrop(drop->dropType) || drop->hasResin)) ||
         board.createdOrangeBaskets.Has(tile) || board.createdCoconutTrees.Has(tile) ||
         board.createdOrangutans.Has(tile);
}

}  // namespace mv::BasicMatch3
