/*
 * A call for one tile can set off a chain of delayed steps. The pack first leaves the model and
 * the board's list, then its view gives way to an opening effect while the tiles under it are
 * blasted, and the reward follows while that effect still plays. Each blasted tile takes one path,
 * chosen by what lies on it: an obstacle check, or the fade and clearing of a plain colour drop.
 * The locks taken on the way cover the delays between the steps.
 */
#include "obstacles/sealed_pack/sealed_pack_rules.h"

#include "battle/health_manager.h"
#include "board/model/game_view_model.h"
#include "board_view/animations/board_animation_controller.h"
#include "board_view/animations/swap_animations.h"
#include "board_view/board_view.h"
#include "board_view/drop_view.h"
#include "engine/audio/sound_manager.h"
#include "hud/hud_controller.h"
#include "level_flow/quest_manager_match3_scene.h"
#include "obstacles/collectors/drop_collection.h"
#include "obstacles/obstacle_hits.h"
#include "obstacles/sealed_pack/sealed_pack_prefab.h"
#include "play/animation_locks.h"
#include "play/game_scene_controller.h"
#include "play/gravity/tile_locks.h"
#include "play/moves/blasts.h"

namespace mv::BasicMatch3 {
namespace {

constexpr float kOpeningDelay = 0.2f;

// From the opening.
constexpr float kSoundDelay = 0.41f;
constexpr float kPayOutDelay = 0.8333333f;
constexpr float kLockSeconds = 1.2f;
constexpr float kOpeningSeconds = 1.7f;

constexpr float kVanishSeconds = 0.04f;
constexpr float kVanishScale = 0.7f;
constexpr int kEnergyPerItem = 10;

}  // namespace

void SealedPackRules::CheckSealedPacks(int tileIndex) {
  if (Model().HasSnow(tileIndex)) return;
  const std::vector packs = Board().createdSealedPacks.All();
  const auto found = std::ranges::find_if(packs, [=](auto* p) { return p->Covers(tileIndex); });
  if (found == packs.end()) return;
  // The given tile may be any that the pack covers, so the removals below use the pack's own
  // tileIndex.
  const Ref<SealedPackPrefab> pack = *found;
  const auto hasGrass = [this](int tile) { return Model().GetGrassByTileIndex(tile) != nullptr; };
  if (std::ranges::any_of(pack->GetTiles(), hasGrass)) return;

  // Both entries go before the delay starts. A second call within those 0.2 seconds finds no pack
  // here, so it cannot open twice.
  Model().RemoveSealedPackByTileIndex(pack->tileIndex);
  Board().createdSealedPacks.RemoveAt(pack->tileIndex);
  // 0.2 + 1.2 = 1.4 seconds, which spans the wait and then the tile locks that Open takes.
  gsc.locks.HoldFor(kOpeningDelay + kLockSeconds, "sealed open", LockList::CatControl);
  After(kOpeningDelay, [this, pack] { Open(*pack); });
}

void SealedPackRules::Open(SealedPackPrefab& pack) {
  for (const int tile : pack.GetTiles()) gsc.tileLocks.HoldFor(kLockSeconds, tile);
  gsc.questManager->OpenSealedPackSolo(1);

  const Ref<Node> opening = pack.CreateOpening(gsc.GetNode());
  After(kSoundDelay, [] { Sounds().Play("Sealed Pack"); });
  // Type, position and count are copied now, because the pack's node is destroyed below, long
  // before PayOut runs.
  After(kPayOutDelay, [this, type = pack.data.type, from = opening->Position(),
                       count = pack.GetItemCount()] { PayOut(type, from, count); });
  After(kOpeningSeconds, [opening] { opening->Destroy(); });

  pack.GetNode().Destroy();
  for (const int tile : pack.GetTiles()) Blast(tile);
}

void SealedPackRules::PayOut(SealedPackType type, Vec2 from, int itemCount) {
  if (gsc.hm.allRatsDead) return;
  if (type != SealedPackType::Energy) return fireworks_.PlaySealedFireworks(from, itemCount);
  // Three items make three calls of 10 each, 30 in all, told apart by their index.
  for (int i = 0; i < itemCount; ++i) Hud().FillGauge(kEnergyPerItem, from, i);
}

void SealedPackRules::Blast(int tile) {
  ObstacleHits& obstacles = gsc.obstacles;
  DropView* drop = Board().GetDropViewByTileIndex(tile);
  // This comes before the early return, so leaves are checked even where the tile is empty or
  // holds a power-up.
  obstacles.CheckSpreadingLeaves(tile);
  if (!drop || drop->IsPowerUp()) return;

  if (!drop->IsColorDrop()) {
    obstacles.CheckCheeses(tile);
    obstacles.CheckFireflies(tile);
    obstacles.CheckDiscoFlowers(tile);
  } else if (drop->hasResin) {
    // Resin goes before ivy: a resin drop on an ivy tile has only its resin checked in this blast.
    obstacles.CheckResin(drop);
  } else if (Model().HasIvy(tile)) {
    obstacles.CheckIvy(tile);
  } else {
    BlastColorDrop(*drop);
  }
}

void SealedPackRules::BlastColorDrop(DropView& drop) {
  const int tile = drop.tileIndex;
  gsc.obstacles.CheckIcesAround(tile);
  // When this returns true the blast ends here, with no fade, no return to the pool and no
  // clearing of the cell by this method.
  if (gsc.collectors.CheckOrangutanForDiscoDrop(&drop, /*clearData=*/true)) return;

  // Tweens still running on the node would compete with the fade and the scaling below.
  KillTweensOf(drop.GetNode());
  drop.isMoving = true;
  Animations().swaps.PlayBlastParticleFor(&drop, /*isDisco=*/false);
  drop.DoFade(kVanishSeconds, 0);
  Tween(drop.GetNode()).Scale(kVanishScale, kVanishSeconds);
  After(kVanishSeconds, [this, gone = Ref(drop)] { gsc.blasts.SendToPool(gone.Get()); });
  // The cell is cleared at once, while the view lives on for 0.04 seconds to finish its fade.
  gsc.blasts.ClearCell(tile);
}

}  // namespace mv::BasicMatch3
