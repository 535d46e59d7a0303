/*
 * Fills open spawner tiles once a tick, either with a newly drawn drop or with a copy of one that
 * waits at a portal. A served drop is created invisible above its tile, booked in the model and
 * the registry at once, and handed to `Gravity` to glide in; on arrival it falls on or lands.
 * Tiles that could not be served are remembered until the next tick, which is how the turn knows
 * not to wait for them. A second record, keyed by drop instance, keeps a drop from going round a
 * ring of portals.
 */
#include "play/gravity/spawning.h"

#include <algorithm>

#include "backend/analytics/brontel_event_manager.h"
#include "board/rules/game_manager.h"
#include "board_view/board_view.h"
#include "board_view/drop_view.h"
#include "engine/audio/sound_manager.h"
#include "foundation/sorting_layers.h"
#include "obstacles/generator/power_up_generator.h"
#include "obstacles/portal/portal_prefab.h"
#include "play/game_scene_controller.h"
#include "play/gravity/fall_targets.h"
#include "play/gravity/gravity.h"
#include "play/gravity/tile_locks.h"
#include "play/success_sequence.h"
#include "pool/pool_manager.h"

namespace mv::BasicMatch3 {
namespace {

constexpr Vec2 kSpawnOffset{0, 1.55f};
constexpr float kFadeInDelay = 0.025f;
constexpr float kFadeInSeconds = 0.07f;
constexpr Sorting kSpawnedSorting{Layer::Drops, 1};

constexpr Vec2 kThrowOffset{0, 0.6f};
constexpr float kThrowSeconds = 0.06f;
constexpr Sorting kThrownSorting{Layer::Animation, 6};

constexpr Vec2 kSinkOffset{0, -BoardView::kTileSize / 4};
constexpr Vec2 kSinkStretch{0.85f, 1.1f};

}  // namespace

void Spawning::TryToSpawn() {
  if (gsc.success.isMergingAfterDiscoDropBlast) return;
  const GameManager& rules = Rules();
  const int tileCount = rules.GetViewModel().TileCount();
  dryTiles_.clear();
  for (int tile = 0; tile < tileCount; ++tile) {
    if (!rules.ShouldBeFilled(tile) || !IsEmptySpawner(tile)) continue;  // The quick test first.
    // A locked tile is skipped without being called dry, so `IsWaitingForDrop` still reports it.
    if (!gsc.tileLocks.IsLocked(tile) && !Serve(tile)) dryTiles_.push_back(tile);
  }
}

bool Spawning::IsEmptySpawner(int tile) const {
  const GameManager& rules = Rules();
  return rules.ShouldBeFilled(tile) && !Model().HasSnow(tile) && rules.IsTileSpawner(tile);
}

bool Spawning::IsWaitingForDrop(int tileIndex) const {
  return IsEmptySpawner(tileIndex) && std::ranges::count(dryTiles_, tileIndex) == 0;
}

bool Spawning::AllSpawnersHaveDrop() const {
  for (int tile = 0; tile < Model().TileCount(); ++tile) {
    if (IsWaitingForDrop(tile) && !gsc.tileLocks.IsLocked(tile)) return false;
  }
  return true;
}

bool Spawning::Serve(int tile) {
  if (gsc.fallTargets.HasLockedDropAtTileForResinCheck(tile)) return false;
  if (PortalPrefab* exit = Board().GetOutPortalByTileIndex(tile)) return PassThrough(*exit);
  const std::optional<DropData> data =
      Model().drops.SpawnNewDropType(gsc.success.normalizedSpawnerChances, tile);
  return data && Spawn(tile, *data);
}

bool Spawning::PassThrough(PortalPrefab& exit) {
  DropView* entering = Board().GetDropViewByTileIndex(exit.inIndex);
  if (!entering || !gsc.fallTargets.IsFreeToLeave(*entering)) return false;
  // A copy, so that a passage that is refused leaves the stored list as it was. The list also has
  // to outlive the entering drop, whose entry is erased below.
  std::vector<int> passed = portalsPassed_[entering->instanceId];
  // If a drop came out at tile 40 earlier in this move, a portal that leads to 40 refuses it.
  if (std::ranges::count(passed, exit.outIndex) > 0) return false;
  passed.push_back(exit.outIndex);

  // Read before the drop sinks, since the sinking ends by emptying this tile in the model.
  const DropData data = Model().tiles[exit.inIndex].dropData;
  // One that a blast has claimed is only waiting to be taken off the board.
  if (data.dropType == DropType::None) return false;
  Sink(*entering, exit.outIndex);
  exit.PlayAction();
  Board().GetInPortalByTileIndex(exit.inIndex)->PlayAction();
  Sounds().Play("portal");

  portalsPassed_.erase(entering->instanceId);
  const DropView* copy = Spawn(exit.outIndex, data);
  // Stored after `Spawn`, which clears whatever was listed under the new view's id.
  if (copy) portalsPassed_[copy->instanceId] = std::move(passed);
  return copy != nullptr;
}

void Spawning::MoveTileToPortalIn(int tileIndex) {
  if (gsc.success.isMergingAfterDiscoDropBlast) return;
  const PortalPrefab* entry = Board().GetInPortalByTileIndex(tileIndex);
  DropView* drop = Board().GetDropViewByTileIndex(tileIndex);
  if (entry && drop && gsc.fallTargets.IsFreeToLeave(*drop)) Sink(*drop, entry->outIndex);
}

void Spawning::Sink(DropView& drop, int exitTile) {
  drop.targetTileIndex = exitTile;
  drop.targetPosition = Board().GetDropPositionByTileIndex(drop.tileIndex) + kSinkOffset;
  Gravity::Stretch(drop, kSinkStretch);
  // The drop is not registered at the exit, so the tile vacated is the way in. Nothing here
  // returns the count that `Depart` takes; the pool does so when the view goes back.
  gsc.gravity.Glide(drop, drop.targetPosition, [this](DropView& sunk) {
    gsc.gravity.Vacate(sunk);
    gsc.gravity.Land(sunk);
    Pool().DeactivateDropView(&sunk);
  });
  gsc.gravity.Depart(drop);
}

DropView* Spawning::Spawn(int tile, const DropData& data) {
  DropView* drop = Board().CreateDropViewByDropType(data.dropType, tile, false, data.level);
  if (!drop) return nullptr;
  // The id may still be listed from an earlier drop, and this one would be turned away from
  // portals it has not passed.
  portalsPassed_.erase(drop->instanceId);
  if (data.hasResin) drop->SetAsResined();
  drop->StartMoving();
  TileData& spawner = Model().tiles[tile];
  spawner.dropData = data;

  drop->targetTileIndex = tile;
  drop->targetPosition = Board().GetDropPositionByTileIndex(tile);
  drop->GetNode().SetPosition(drop->targetPosition + kSpawnOffset);
  drop->ShowSpawnerState(true);
  drop->SetAlpha(0);
  Board().RegisterDropViewForTileIndex(tile, drop);
  if (spawner.isGenerator && data.dropType == spawner.generatorDropType) {
    ThrowFromGenerator(*drop);
  } else {
    FadeIn(*drop);
  }
  // Comes last: `FadeIn` stretches the drop, which kills its tweens, and a throw moves the
  // starting point up to 1.55 + 0.6 = 2.15 above the tile.
  gsc.gravity.Glide(*drop, drop->targetPosition, [this](DropView& entered) { Arrive(entered); });
  return drop;
}

void Spawning::ThrowFromGenerator(DropView& drop) {
  const Ref<PowerUpGenerator> generator =
      Board().GetTileViewByTileIndex(drop.tileIndex)->powerUpGenerator;
  drop.sortGroup->sorting = kThrownSorting;
  generator->AnimateThrow();
  drop.GetNode().SetPosition(drop.GetNode().Position() + kThrowOffset);
  After(kThrowSeconds, [generator, view = Ref(drop)] {
    generator->AnimateSpawn();
    view->SetAlpha(1);
  });
  BrontelEventManager::Instance().EventPowerUpCreated(PowerUpSource::generator, drop.dropType);
}

void Spawning::FadeIn(DropView& drop) {
  Gravity::Stretch(drop, Gravity::kFallStretch);
  // The fade ends 0.025 + 0.07 = 0.095 seconds after the drop was created.
  After(kFadeInDelay, [this, tile = drop.tileIndex, view = Ref(drop)] {
    // A rocket may have hit it on its way in, and it is fading out.
    if (view == Board().GetDropViewByTileIndex(tile)) view->DoFade(kFadeInSeconds, 1);
  });
}

void Spawning::Arrive(DropView& drop) {
  drop.isBlastable = true;
  // Brings a thrown drop back from the animation layer to the layer of the drops.
  drop.sortGroup->sorting = kSpawnedSorting;
  if (!gsc.gravity.TryToFallOn(drop)) gsc.gravity.Land(drop);
}

}  // namespace mv::BasicMatch3
