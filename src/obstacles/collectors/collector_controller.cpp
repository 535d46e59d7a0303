/*
 * Takes drops off the board for one kind of collector. The batch checks scan a list of tiles, book
 * each wanted drop with the first collector that wants it, and queue a copy for the flight. The
 * queues are launched after the scan, so drops taken together fly together. A disco ball's target
 * comes singly and flies at once. The original goes back to the pool, except in a merge, where it
 * is left alone.
 */
#include "obstacles/collectors/collector_controller.h"

#include "board/model/game_view_model.h"
#include "board_view/animations/board_animation_controller.h"
#include "board_view/animations/swap_animations.h"
#include "board_view/board_view.h"
#include "board_view/drop_view.h"
#include "play/game_scene_controller.h"
#include "play/gravity/tile_locks.h"
#include "play/moves/blasts.h"

namespace mv::BasicMatch3 {
namespace {

constexpr float kSourceTileHoldSeconds = 0.3f;
constexpr float kUnseenScale = 0.001f;

}  // namespace

// Booking changes the answer, so it has to be asked anew for every drop. With a target of 10 and 9
// booked, a collector takes one more, and the next drop of that colour goes to a later collector
// or to none.
Collector* CollectorController::GetRelatedByDropType(DropType dropType) const {
  for (const Ref<Collector>& collector : collectors_) {
    if (!collector || !collector->Wants(dropType)) continue;
    const int anchor = collector->tileIndex;
    if (!Model().IsIndexValidForMultipleBoard(anchor)) continue;
    if (!kind_.isStoppedBySnow || !Model().HasSnow(anchor)) return collector.Get();
  }
  return nullptr;
}

bool CollectorController::CanBeCollectable(const DropView* drop, bool checkResin) const {
  return drop && !(checkResin && drop->hasResin) && GetRelatedByDropType(drop->dropType);
}

void CollectorController::CheckBlastedTiles(std::span<int> blastedTiles, float animDelay) {
  bool tookAny = false;
  Scan(blastedTiles, [&](Collector& collector, DropView& drop, int tile) {
    Take(collector, drop.dropType, tile);
    // The cell is emptied below, and the hold keeps its tile back for a moment after that.
    gsc.tileLocks.HoldFor(kSourceTileHoldSeconds, tile);
    gsc.blasts.ClearCell(tile);
    gsc.blasts.SendToPool(&drop);
    tookAny = true;
  });
  if (tookAny) Animations().swaps.PlayNextMatchSound();
  FlyQueues({.hops = true, .delay = animDelay});
}

void CollectorController::CheckMergedTiles(std::span<int> mergedTiles, int pivotTile) {
  Scan(mergedTiles, [&](Collector& collector, DropView& drop, int /*tile*/) {
    // The copy is made on the pivot tile and kept too small to see, since the merging drops are
    // still on show there. FollowPath gives it a visible scale when its flight starts.
    Take(collector, drop.dropType, pivotTile).GetNode().SetLocalScale(kUnseenScale);
  });
  FlyQueues({.fromMerge = true});
}

// Resin on the drop rules out collecting here without a switch, unlike in CanBeCollectable. On
// false nothing has changed, and the drop is still the caller's to deal with.
bool CollectorController::CheckDiscoDropCombo(DropView& drop, bool clearData) {
  Collector* collector = drop.hasResin ? nullptr : GetRelatedByDropType(drop.dropType);
  if (!collector) return false;
  Take(*collector, drop.dropType, drop.tileIndex);
  // A disco ball lets go of its targets' cells when it lights them, and the board may have filled
  // one again by the time the drop is taken: the newcomer keeps its cell.
  if (clearData && Board().GetDropViewByTileIndex(drop.tileIndex) == &drop) {
    gsc.blasts.ClearCell(drop.tileIndex);
  }
  gsc.blasts.SendToPool(&drop);
  FlyQueue(*collector, {.hops = clearData, .lock = kind_.flightLock});
  return true;
}

void CollectorController::Scan(std::span<int> tiles,
                               const std::function<void(Collector&, DropView&, int)>& take) {
  for (int& slot : tiles) {
    if (slot < 0) continue;
    DropView* drop = Board().GetDropViewByTileIndex(slot);
    // A tile filled by an obstacle is passed over, but a tile with neither drop nor obstacle ends
    // the scan, as a moving drop does.
    if (!drop && Model().HasObstacle(slot)) continue;
    if (!drop || drop->isMoving) return;
    if (gsc.blasts.IsCovered(slot)) continue;
    if (Collector* collector = GetRelatedByDropType(drop->dropType)) {
      // The slot is emptied as its tile is handed over, so a later scan of the same list does not
      // take the drop twice.
      take(*collector, *drop, std::exchange(slot, kNoTile));
    }
  }
}

// Books first, so that the collector's count is right before the next drop is offered. The copy
// stands in for the original, which may go back to the pool while the copy flies.
DropView& CollectorController::Take(Collector& collector, DropType color, int copyTile) {
  collector.Book();
  CountForQuests();
  const Ref<DropView> copy = Board().CreateDropViewByDropType(color, copyTile, false, kNoDropLevel);
  copy->ShowSpawnerState(true);
  copy->isBeingCollected = true;
  collector.animationQueue.push_back(copy);
  return *copy;
}

}  // namespace mv::BasicMatch3
