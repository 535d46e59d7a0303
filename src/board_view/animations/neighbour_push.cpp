/*
 * Turns a list of forces around a tile into tweens on the drops there. MakeExplosion finds the
 * cell of each force, picks a drop for it, checks that the drop is free to move and gives it a set
 * of swings. The tweens of one drop share an id, by which EndPush can stop them without touching
 * other tweens.
 */
#include "board_view/animations/neighbour_push.h"

#include "board/model/game_view_model.h"
#include "board_view/animations/board_animation_controller.h"
#include "board_view/board_view.h"
#include "board_view/drop_view.h"
#include "obstacles/collectors/drop_collection.h"
#include "play/game_scene_controller.h"

namespace mv::BasicMatch3 {
namespace {

constexpr CameraShake kShake{.seconds = 0.6f, .strength = 0.13f, .delay = 0.05f};

struct Swing {
  /// How far from its cell the drop gets, as a multiple of the force.
  float reach;
  float delay;
  float seconds;
  Ease ease;
};
constexpr Swing kPullIn[] = {{-0.9f, 0, 0.3f, Ease::InSine}};
// Each delay is the moment the swing before it ends, so they run one after another for 1 s. With a
// force of (0.1, 0) the drop goes to 0.14 right of its cell, then 0.04 left of it, then home.
constexpr Swing kOutAndHome[] = {
    {1.4f, 0, 0.35f, Ease::InSine},
    {-0.4f, 0.35f, 0.35f, Ease::OutSine},
    {0, 0.7f, 0.3f, Ease::InSine},
};

TweenId PushId(const DropView& drop) { return {"push", drop.instanceId}; }

bool IsInWindow(int line, int firstLine) {
  return line >= firstLine && line < firstLine + kWindowSize;
}

}  // namespace

void NeighbourPush::MakeExplosion(int tileIndex, ExplosionForces forceData,
                                  const DropViews& blastedDrops, bool reversed, bool willShake) {
  if (willShake) Animations().ShakeCamera(kShake);

  const int columns = Model().maxColumnCount;
  const int corner = Model().currentZone.startIndex;
  for (const ExplosionForceModel& force : forceData) {
    const int column = tileIndex % columns + force.marginX;
    const int row = tileIndex / columns + force.marginY;
    // Column and row are checked apart because an index alone would wrap: with 9 columns, one step
    // right of tile 44 is index 45, the first cell of the next row.
    if (!IsInWindow(column, corner % columns) || !IsInWindow(row, corner / columns)) continue;
    DropView* drop = FindDropToPush(row * columns + column, blastedDrops);
    if (drop && CanBePushed(*drop)) Push(*drop, force.power, reversed);
  }
}

// A drop without a running push is left where it is, as something else may be moving it. Otherwise
// the delayed swings are killed too, or they would pull the drop back later.
void NeighbourPush::EndPush(DropView& drop) {
  if (!IsTweening(PushId(drop))) return;
  KillTweens(PushId(drop));
  drop.GetNode().SetPosition(Board().GetDropPositionByTileIndex(drop.tileIndex));
}

DropView* NeighbourPush::FindDropToPush(int tileIndex, const DropViews& blastedDrops) const {
  // A standing drop wins over a blasted one. If it then turns out that it cannot be pushed, the
  // blasted one is not tried instead.
  if (DropView* standing = Board().GetDropViewByTileIndex(tileIndex)) return standing;
  for (const Ref<DropView>& drop : blastedDrops) {
    if (drop && drop->tileIndex == tileIndex && IsLooseColorDrop(*drop)) return drop.Get();
  }
  return nullptr;
}

bool NeighbourPush::IsLooseColorDrop(const DropView& drop) const {
  const DropCollection& collectors = gsc.collectors;
  return drop.IsColorDrop() && !drop.isLocked &&
         !collectors.CanBeCollectableByCannon(&drop, true) &&
         !collectors.CanBeCollectableByOrangutan(&drop, true) &&
         !collectors.CanBeCollectableBySnow(&drop, true);
}

bool NeighbourPush::CanBePushed(const DropView& drop) const {
  // Special drops stay put, except for the owl egg.
  const bool isRooted = IsSpecialDrop(drop.dropType) && drop.dropType != DropType::OwlEgg;
  if (isRooted || drop.hasResin || drop.isLocked || Model().HasIvy(drop.tileIndex)) return false;
  // A colour drop is ready for a hit once it rests. Power-ups and owl eggs are never hit that way,
  // so for them resting means only that nothing else is moving them.
  return drop.IsColorDrop() ? drop.canBeHit : !drop.isMoving;
}

void NeighbourPush::Push(DropView& drop, Vec2 power, bool reversed) {
  using Swings = std::span<const Swing>;
  // Swings are measured from the cell and not from where the node is, so a drop that was pulled in
  // earlier still ends up at home.
  const Vec2 home = Board().GetDropPositionByTileIndex(drop.tileIndex);
  for (const Swing& swing : reversed ? Swings(kPullIn) : Swings(kOutAndHome)) {
    Tween(drop.GetNode())
        .Move(home + swing.reach * power, swing.seconds)
        .Delay(swing.delay)
        .Ease(swing.ease)
        .Id(PushId(drop));
  }
}

}  // namespace mv::BasicMatch3
