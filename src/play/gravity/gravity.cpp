/*
 * Moves drops down one tile per fall and settles them when they can go no further. Each tick
 * starts the falls that are possible; from there tween callbacks carry a drop past its midpoint to
 * its arrival, where it either waits in `fallingOn_` for the next tick or lands. Three records
 * must stay in step on the way: the board's registry of views, the drop data in the model's tiles,
 * and the animation counter that is raised on departure and lowered on arrival.
 */
#include "play/gravity/gravity.h"

#include <algorithm>
#include <string>

#include "board/rules/game_manager.h"
#include "board_view/board_view.h"
#include "board_view/drop_view.h"
#include "obstacles/owl_eggs/owl_eggs.h"
#include "play/animation_locks.h"
#include "play/game_scene_controller.h"
#include "play/gravity/fall_targets.h"
#include "play/gravity/tile_locks.h"
#include "play/success_sequence.h"

namespace mv::BasicMatch3 {
namespace {

constexpr float kFireAfterFormingSeconds = 0.71f;
constexpr float kFireAfterLandingSeconds = 0.3f;
// Landing adds this to the delay before firing: 0.3 + 0.2 keeps the tile held for 0.5 seconds.
constexpr float kHoldAfterFiringSeconds = 0.2f;

/// The pool removes the same reason, should the drop go back to it in mid-fall.
std::string FallingReason(const DropView& drop) {
  return "falling" + std::to_string(drop.instanceId);
}

TweenId ExplodeItselfId(const DropView& powerUp) { return {"ExplodeItself", powerUp.instanceId}; }

}  // namespace

void Gravity::TryToMove() {
  if (gsc.success.isMergingAfterDiscoDropBlast) return;
  // Falls are started first: a drop that moves on counts as moving again, and so is struck off the
  // stranded list instead of being landed in mid-fall.
  if (IsAnyTileOpen()) StartFalls();
  if (!fallingOn_.empty()) LandStrandedDrops();
}

bool Gravity::IsAnyTileOpen() const {
  const GameManager& rules = Rules();
  for (int tile = rules.GetViewModel().TileCount() - 1; tile >= 0; --tile) {
    if (rules.ShouldBeFilled(tile)) return true;
  }
  return false;
}

void Gravity::StartFalls() {
  const GameManager& rules = Rules();
  const BoardView& board = Board();
  const FallTargets& targets = gsc.fallTargets;
  const int columns = rules.GetViewModel().columnCount;
  const int tileCount = rules.GetViewModel().TileCount();
  // Holes that nothing can fill stay open for a whole level, so most tiles must be passed quickly.
  const auto isAboveOpenTile = [&](int tile) {
    const int below = tile - columns;
    return rules.ShouldBeFilled(below) || rules.ShouldBeFilled(below - 1) ||
           rules.ShouldBeFilled(below + 1);
  };

  for (int column = 0; column < columns; ++column) {
    // Lower rows have lower indexes, so the scan begins in the second row and goes up. With 9
    // columns, column 4 starts at tile 13, which looks at tiles 3, 4 and 5 below it.
    for (int tile = column + columns; tile < tileCount; tile += columns) {
      DropView* drop = isAboveOpenTile(tile) ? board.GetDropViewByTileIndex(tile) : nullptr;
      if (!drop || !targets.IsFreeToLeave(*drop) || !targets.FallsDown(tile)) continue;
      if (const auto target = targets.CalculateTargetPosForDropMovingDown(*drop)) {
        StartFall(*drop, *target);
      }
    }
  }
}

void Gravity::StartFall(DropView& drop, Vec2 target) {
  drop.targetPosition = target;
  // Stretching kills the node's tweens, so it has to come before the glide is started.
  Stretch(drop, kFallStretch);
  // The first leg ends half way, at height 1.5 for a fall from 2 to 1. Until then the model shows
  // a drop in both tiles.
  const Vec2 midpoint = Lerp(Board().GetDropPositionByTileIndex(drop.tileIndex), target, 0.5f);
  Glide(drop, midpoint, [this](DropView& fallen) { PassMidpoint(fallen); });
  Depart(drop);
}

void Gravity::PassMidpoint(DropView& drop) {
  // Vacating reads `tileIndex`, which must still name the old tile, so it comes before the
  // registration at the new one.
  Vacate(drop);
  Board().RegisterDropViewForTileIndex(drop.targetTileIndex, &drop);
  KillTweensOf(drop.GetNode());
  Glide(drop, drop.targetPosition, [this](DropView& fallen) { Arrive(fallen); });
}

void Gravity::Arrive(DropView& drop) {
  // A fall returns on arrival the count that its departure took, so falling three tiles takes and
  // returns it three times.
  gsc.locks.DecreaseAnimationCounter(FallingReason(drop));
  if (!TryToFallOn(drop)) EndFall(drop);
}

void Gravity::EndFall(DropView& drop) {
  Land(drop);
  if (gsc.success.canExplodeItselfAfterFallingFinished && drop.IsPowerUp()) FireAfterLanding(drop);
}

void Gravity::Stretch(DropView& drop, Vec2 scale) {
  KillTweensOf(drop.GetNode());
  drop.GetNode().SetLocalScale(scale);
}

void Gravity::Glide(DropView& drop, Vec2 to, std::function<void(DropView&)> onArrival) {
  Tween(drop.GetNode())
      .Move(to, drop.speed)
      .SpeedBased()
      .Ease(Ease::Linear)
      .OnComplete([view = Ref(drop), onArrival = std::move(onArrival)] {
        if (view->IsInUse()) onArrival(*view);
      });
}

void Gravity::Depart(DropView& drop) {
  Board().UnregisterDropViewReferenceForTileIndex(drop.tileIndex);
  gsc.locks.IncreaseAnimationCounter(FallingReason(drop));
  drop.StartMoving();
  Model().tiles.at(drop.targetTileIndex).dropData = {drop.dropType, drop.dropLevel, drop.hasResin};
}

void Gravity::Vacate(const DropView& drop) {
  Model().tiles.at(drop.tileIndex).dropData = {DropType::None, kNoDropLevel, false};
}

bool Gravity::TryToFallOn(DropView& drop) {
  if (!gsc.fallTargets.CanContinueFalling(drop)) return false;
  // `LandStrandedDrops` strikes off drops that are moving, so this one must not count as such
  // while it waits.
  drop.isMoving = false;
  fallingOn_.emplace_back(drop);
  return true;
}

// Another drop may take the tile that one was about to fall into. It keeps its speed for as long as
// anything moves, but must not be left stretched on a board at rest.
void Gravity::LandStrandedDrops() {
  std::erase_if(fallingOn_, [this](const Ref<DropView>& drop) {
    return !drop || drop->isMoving || drop->speed == DropView::kRestSpeed ||
           drop != Board().GetDropViewByTileIndex(drop->tileIndex);
  });
  if (fallingOn_.empty() || !gsc.locks.AllAnimationsStopped()) return;
  // Emptying the member first lets the loop run on a list of its own, whatever the landings set
  // off.
  for (const Ref<DropView>& drop : std::exchange(fallingOn_, {})) EndFall(*drop);
}

void Gravity::Land(DropView& drop) {
  const int tile = drop.tileIndex;
  if (drop.dropType == DropType::OwlEgg && std::ranges::count(Board().owlEggSeats, tile) > 0) {
    drop.StopOwlEggMoving(Board().GetTileViewByTileIndex(tile)->owlEggSeat.Get());
    gsc.owlEggs.CheckForOwlEggSeat(&drop);
  } else {
    drop.StopMoving();
  }
  drop.ShowIdleState();
}

void Gravity::Abandon(DropView& drop) {
  // A drop waiting between two falls has already returned its count and must not do so again.
  if (!drop.isMoving) return;
  gsc.locks.DecreaseAnimationCounter(FallingReason(drop));
  drop.StopBasemovement();
}

void Gravity::FireOnceFormed(DropView& powerUp) {
  After(kFireAfterFormingSeconds, [this, view = Ref(powerUp)] {
    if (!view->IsInUse() || view->isMoving) return;
    gsc.tileLocks.HoldFor(kHoldAfterFiringSeconds, view->tileIndex);
    gsc.success.PlayLevelSuccessFireworkForPowerUp(view.Get());
  }).Id(ExplodeItselfId(powerUp));
}

void Gravity::FireAfterLanding(DropView& powerUp) {
  const int tile = powerUp.tileIndex;
  // Otherwise a power-up that lands within 0.71 seconds of forming could be fired by both timers.
  KillTweens(ExplodeItselfId(powerUp));
  gsc.tileLocks.HoldFor(kFireAfterLandingSeconds + kHoldAfterFiringSeconds, tile);
  After(kFireAfterLandingSeconds, [this, tile, view = Ref(powerUp)] {
    // A rocket may have set it off meanwhile.
    if (view != Board().GetDropViewByTileIndex(tile)) return;
    gsc.success.PlayLevelSuccessFireworkForPowerUp(view.Get());
  });
}

}  // namespace mv::BasicMatch3
