/*
 * Runs the two halves of a shuffle on the same set of tiles, timed by delays alone: old views are
 * gone at 1.8 s and new ones start to grow at 2 s. The views come from the caller's callbacks, and
 * each one's `done` is run when its scaling ends.
 */
#include "board_view/animations/shuffle_animation.h"

#include "board/detection/shuffle_helper.h"
#include "board/detection/window_drops.h"
#include "board/model/game_view_model.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace mv::BasicMatch3 {
namespace {

constexpr float kRockDegrees = 30;
constexpr float kRockSeconds = 0.1f;
// Twenty passes of 0.1 s make 2 s, which covers the shrinking that ends at 1.8 s. The number is
// even, so the last pass swings back to no rotation.
constexpr int kRockPasses = 20;
constexpr float kShrinkDelay = 1.5f;
constexpr float kGrowDelay = 2;
constexpr float kScaleSeconds = 0.3f;
constexpr float kHiddenScale = 0.001f;

// `done` must be set whenever `node` is. It is copied into the callback because the view is a
// local of the caller's loop and is gone by then.
void RockAndShrink(Object& owner, const ShuffleViews::View& view) {
  Node& node = *view.node;
  KillTweensOf(node);
  node.SetLocalRotation(0);
  node.SetLocalScale(1);
  const TweenHandle rocking =
      owner.Tween(node).Rotate(kRockDegrees, kRockSeconds).Loops(kRockPasses, LoopType::Yoyo);
  // The rocking outlasts the shrinking, and must not follow the view into the pool.
  const auto finish = [rocking, done = view.done] {
    rocking.Complete();
    done();
  };
  owner.Tween(node).Scale(0.f, kScaleSeconds).Delay(kShrinkDelay).OnComplete(finish);
}

void Grow(Object& owner, const ShuffleViews::View& view) {
  // The new view exists from the start, so it must be hidden for the 2 s until it grows.
  view.node->SetLocalScale(kHiddenScale);
  owner.Tween(*view.node).Scale(1.f, kScaleSeconds).Delay(kGrowDelay).OnComplete(view.done);
}

}  // namespace

void AnimateShuffledBoard(Object& owner, const GameViewModel& gvm, const ShuffleViews& views) {
  const CellSet cells = CellsWhere(gvm, kAllCells, [&](int tile) {
    return ShuffleHelper::CanBeShuffled(gvm.tiles[tile].dropData, tile, gvm);
  });
  for (const int cell : EachCell(cells)) {
    const ShuffleViews::View view = views.takeOld(gvm.currentValidIndexList[cell]);
    if (view.node) RockAndShrink(owner, view);
  }
  // A separate loop after the first, since takeOld unregisters a tile's view and must not meet the
  // new one.
  for (const int cell : EachCell(cells)) {
    const ShuffleViews::View view = views.createNew(gvm.currentValidIndexList[cell]);
    if (view.node) Grow(owner, view);
  }
}

}  // namespace mv::BasicMatch3
