/*
 * Applies one hit to a tile, drop first and obstacles after. HitDrop deals with the drop and
 * answers with a Reach, which decides how many of the obstacle checks HitObstacles may run. A
 * rocket is also stopped when the drop is a cheese, and it jolts the drops beside its path.
 * Power-ups that are hit go back to PowerUps, so a single collision can start a chain of
 * explosions.
 */
#include "play/moves/missile_hits.h"

#include <algorithm>

#include "board/model/game_view_model.h"
#include "board_view/animations/board_animation_controller.h"
#include "board_view/board_view.h"
#include "board_view/drop_view.h"
#include "obstacles/collectors/drop_collection.h"
#include "obstacles/obstacle_hits.h"
#include "play/game_scene_controller.h"
#include "play/gravity/tile_locks.h"
#include "play/moves/blasts.h"
#include "play/moves/combos.h"
#include "play/moves/power_ups.h"
#include "pool/effect_components.h"
#include "pool/pool_manager.h"

namespace mv::BasicMatch3 {
namespace {

constexpr float kVanishSeconds = 0.1f;
constexpr float kVanishScale = 0.6f;
constexpr float kJoltDistance = 0.15f;
/// Each way.
constexpr float kJoltSeconds = 0.155f;

bool IsRocket(const Node* other) {
  return other && other->name.find(kRocketTriggerName) != std::string::npos;
}

}  // namespace

void MissileHits::HandleCollision(TileView& tileView, Node* other) {
  const int tile = tileView.tileIndex;
  // A snowy tile takes no hit at all, not even the highlight.
  if (!Model().IsIndexValidForMultipleBoard(tile) || Model().HasSnow(tile)) return;
  Animations().HighlightSingleTileView(&tileView);

  DropView* drop = Board().GetDropViewByTileIndex(tile);
  // Read before HitDrop, which may set the drop off or destroy it and clear its cell.
  const bool isCheese = drop && drop->dropType == DropType::Cheese;
  const Reach reach = drop ? HitDrop(*drop, tile) : Reach::Everything;
  if (reach == Reach::Nothing) return;

  const bool isRocket = IsRocket(other);
  std::optional<HitDirection> rocketOnCheese;
  // An empty optional means that no rocket hit a cheese. HitDirection::None inside it still counts
  // as a rocket hit, only one without a side.
  if (isCheese && isRocket) rocketOnCheese = StopRocket(*other, tile);
  if (reach != Reach::DropOnly) HitObstacles(tile, reach, rocketOnCheese);
  if (isRocket) PushDropsAfterDoubleFireworkCollision(*other, tile);
}

MissileHits::Reach MissileHits::HitDrop(DropView& drop, int tile) {
  // A power-up that may not be blasted stays as it is, but the hit goes on to the obstacles of its
  // tile. This must come before the lock test, which would swallow the hit.
  if (drop.IsPowerUp() && !drop.isBlastable) return Reach::Everything;
  if (drop.isLocked || std::ranges::count(gsc.powerUps.selectedDropsByDisco, tile) > 0) {
    return Reach::Nothing;
  }
  if (IsSpecialDrop(drop.dropType)) return Reach::Everything;

  // Resin takes the whole hit: the drop stays, and HandleCollision skips the obstacles.
  if (drop.IsColorDrop() && drop.hasResin) {
    gsc.obstacles.CheckResin(&drop);
    return Reach::DropOnly;
  }
  if (Model().HasIvy(tile)) {
    gsc.obstacles.CheckIvy(tile);
    // Under ivy a colour drop survives, and the hit reaches neither grass nor stone. With another
    // kind of drop the hit goes all the way down.
    return drop.IsColorDrop() ? Reach::AboveGround : Reach::Everything;
  }
  if (drop.IsPowerUp()) {
    SetOff(drop, tile);
  } else {
    Destroy(drop, tile);
  }
  return Reach::Everything;
}

void MissileHits::SetOff(DropView& powerUp, int tile) {
  // Kept in a local because the view is read here for the last time before its explosion starts.
  const bool isDiscoBall = powerUp.dropType == DropType::DiscoBall;
  KillTweensOf(powerUp.GetNode());
  powerUp.isMoving = true;
  gsc.powerUps.OnPowerUpTriggered(powerUp);
  // The flag is cleared as it is read, so only one ball of the pair unlocks its tile here. The
  // test for a ball comes first, so another power-up leaves the flag alone.
  if (isDiscoBall && std::exchange(gsc.combos.isDiscoDiscoCombo, false)) {
    gsc.tileLocks.UnlockTile(tile);
  }
}

void MissileHits::Destroy(DropView& drop, int tile) {
  gsc.obstacles.CheckIcesAround(tile);
  // True means that the collector check has dealt with the drop, so it is neither faded nor
  // cleared here.
  if (gsc.collectors.CheckOrangutanForDiscoDrop(&drop, true)) return;

  KillTweensOf(drop.GetNode());
  drop.isMoving = true;
  drop.DoFade(kVanishSeconds, 0);
  Tween(drop.GetNode()).Scale(kVanishScale, kVanishSeconds).OnComplete([this, view = Ref(drop)] {
    gsc.blasts.SendToPool(view.Get());
  });
  // The cell is emptied at once, while the view shrinks and fades for another 0.1 s and only then
  // goes to the pool. The callback therefore holds the view itself and does not look it up by
  // tile.
  gsc.blasts.ClearCell(tile);
}

// Names the side of the tile on which the rocket's origin lies. With 9 columns, tile 20 and origin
// 23 share row 2, and 20 < 23 gives Right; tile 11 and origin 29 share column 2 and give Up. A hit
// on the origin itself, or off both lines, has no side.
HitDirection MissileHits::StopRocket(Node& rocket, int tile) {
  const int origin = rocket.Require<TileIndexComponent>().tileIndex;
  KillTweensOf(rocket);
  Pool().DeactivateAnimationObject(rocket);

  if (tile == origin) return HitDirection::None;
  if (InSameRow(tile, origin)) return tile < origin ? HitDirection::Right : HitDirection::Left;
  if (InSameColumn(tile, origin)) return tile < origin ? HitDirection::Up : HitDirection::Down;
  return HitDirection::None;
}

void MissileHits::HitObstacles(int tile, Reach reach, std::optional<HitDirection> rocketOnCheese) {
  ObstacleHits& obstacles = gsc.obstacles;
  const bool reachesGround = reach == Reach::Everything;
  // Ivy is looked up now, after HitDrop has had its turn at it, so stone is hit only if no ivy is
  // on the tile at this point.
  const bool reachesStone = reachesGround && !Model().HasIvy(tile);
  if (reachesGround) obstacles.CheckGrasses(tile);
  obstacles.CheckCheeses(tile, rocketOnCheese.has_value(),
                         rocketOnCheese.value_or(HitDirection::None));
  obstacles.CheckFireflies(tile);
  obstacles.CheckDiscoFlowers(tile);
  obstacles.CheckBirdCages(tile);
  obstacles.CheckIvy(tile);
  obstacles.CheckSpreadingLeaves(tile);
  obstacles.CheckCoconutTrees(tile);
  obstacles.CheckOrangeBaskets(tile, true);
  obstacles.CheckIces(tile);
  obstacles.CheckChineseFirework(tile);
  obstacles.CheckMole(tile);
  if (reachesStone) obstacles.CheckStone(tile);
}

void MissileHits::PushDropsAfterDoubleFireworkCollision(const Node& other, int tileIndex) {
  if (other.Get<VerticalFireworkIndicator>()) {
    for (const int side : {-1, 1}) {
      // Keeps the jolt from wrapping round the board's edge: with 9 columns, tile 18 less 1 is 17,
      // which is in the row before.
      if (InSameRow(tileIndex, tileIndex + side)) Jolt(tileIndex + side, {side, 0});
    }
  } else {
    for (const int side : {1, -1}) Jolt(tileIndex + side * Model().columnCount, {0, side});
  }
}

void MissileHits::Jolt(int tile, Vec2 away) {
  const DropView* drop = Board().GetDropViewByTileIndex(tile);
  // Drops in motion are left alone. SetOff and Destroy mark theirs as moving, so a jolt cannot
  // disturb a drop that is going off.
  if (!drop || drop->isMoving) return;
  Node& node = drop->GetNode();
  const Vec2 home = Board().GetDropPositionByTileIndex(tile);
  const Vec2 out = home + away * kJoltDistance;

  TweenHandle swing;
  if (away.x != 0) {
    // Only the axis of the jolt is put back on the cell; the other keeps its current value until
    // the swing ends.
    node.SetPosition({home.x, node.Position().y});
    swing = Tween(node).MoveX(out.x, kJoltSeconds);
  } else {
    node.SetPosition({node.Position().x, home.y});
    // Covers the way out and the way back, 2 * 0.155 = 0.31 s, which is as long as the swing with
    // its two loops.
    gsc.tileLocks.HoldFor(2 * kJoltSeconds, tile);
    swing = Tween(node).MoveY(out.y, kJoltSeconds);
  }
  swing.Loops(2, LoopType::Yoyo).OnComplete([view = Ref(node), home] { view->SetPosition(home); });
}

bool MissileHits::InSameRow(int firstTile, int secondTile) const {
  return firstTile / Model().maxColumnCount == secondTile / Model().maxColumnCount;
}

bool MissileHits::InSameColumn(int firstTile, int secondTile) const {
  return firstTile % Model().maxColumnCount == secondTile % Model().maxColumnCount;
}

}  // namespace mv::BasicMatch3
