/*
 * Animates swaps, matches and merges, and returns from each the seconds the caller should wait.
 * Swaps hold the input by the clock, while matches and merges raise a counter and lower it in a
 * delayed call. Drops in motion are marked as moving, and blasted or merged views go back to the
 * pool through the callback from Retire. Initialize must run before a highlight is shown, because
 * the swipe nodes are used without a check.
 */
#include "board_view/animations/swap_animations.h"

#include "board/model/game_view_model.h"
#include "board_view/animations/board_animation_controller.h"
#include "board_view/animations/neighbour_push.h"
#include "board_view/board_view.h"
#include "board_view/drop_view.h"
#include "engine/audio/sound_manager.h"
#include "obstacles/obstacle_hits.h"
#include "play/animation_locks.h"
#include "play/game_scene_controller.h"
#include "play/moves/blasts.h"
#include "pool/pool_manager.h"

namespace mv::BasicMatch3 {
namespace {

constexpr float kSwapSeconds = 0.2f;
// A little longer than the move itself, so the drop has arrived when the wait ends.
constexpr float kMoveSwapSeconds = 0.21f;
/// Halfway through a swap, one drop passes over the other.
constexpr float kOverScale = 1.8f;
constexpr float kUnderScale = 0.6f;
constexpr float kNudgeDistance = 0.1f;
/// From the left or the upper of the two cells.
constexpr float kSwipeOffset = 0.5f;

constexpr float kMatchHoldSeconds = 0.3f;
constexpr float kMatchWaitSeconds = 0.28f;
constexpr float kBlastSeconds = 0.5f;
constexpr int kMatchSoundCount = 8;
constexpr float kMatchSoundVolume = 0.3f;

constexpr float kMergeSeconds = 0.7f;
constexpr float kMergeHighlightFade = 0.4f;
constexpr float kSquashSeconds = 0.14f;
constexpr Vec2 kSquashAlongRow{1.3f, 0.7f};
constexpr Vec2 kSquashAlongColumn{0.7f, 1.3f};
constexpr float kSpeckScale = 0.001f;

// Undone by SetDown. A drop that is lifted and neither set down nor retired would count as moving
// for good.
void Lift(DropView& drop, int order) {
  drop.isMoving = true;
  drop.sortGroup->sorting = {Layer::Animation, order};
}

void SetDown(DropView& drop) {
  drop.isMoving = false;
  drop.sortGroup->sorting = {Layer::Drops, 1};
}

Node& BuildSwipe(Node& parent, std::string name, std::string_view effect, int order) {
  Node& swipe = parent.AddChild(std::move(name));
  swipe.SetActive(false);
  AddParticles(swipe, effect, Layer::Animation, order);
  return swipe;
}

/// The art points right.
void ShowSwipe(Node& swipe, Vec2 to, Vec2 from) {
  const Vec2 way = to - from;
  // By the longer side, so that a drop a little off its cell cannot turn the highlight.
  const bool isAlongRow = std::abs(way.x) > std::abs(way.y);
  // The highlight sits between the two cells. From (2, 3) to (1, 3) it lies at (1.5, 3), mirrored
  // to point left; from (2, 3) to (2, 4) it lies at (2, 3.5), turned by 90.
  if (isAlongRow) {
    swipe.SetPosition((way.x > 0 ? from : to) + Vec2{kSwipeOffset, 0});
    swipe.SetRotation(0);
  } else {
    swipe.SetPosition((way.y > 0 ? to : from) - Vec2{0, kSwipeOffset});
    swipe.SetRotation(way.y > 0 ? 90 : 270);
  }
  swipe.SetLocalScale({isAlongRow && way.x < 0 ? -1 : 1, 1});
  swipe.SetActive(true);
}

}  // namespace

void SwapAnimations::Initialize(Node& parent) {
  yellowSwipeAnim_ = BuildSwipe(parent, "YellowSwipe", "drops/swipe_yellow", -1);
  whiteSwipeAnim_ = BuildSwipe(parent, "WhiteSwipe", "drops/swipe_white", 0);
}

float SwapAnimations::PlayMoveSwap(DropView& first, TileView& secondTile) {
  gsc.locks.HoldFor(kMoveSwapSeconds, "legal move");
  // The push must end first, as its swings would pull against the move.
  Animations().push.EndPush(first);
  first.isMoving = true;
  Tween(first.GetNode())
      .Move(secondTile.GetNode().Position(), kSwapSeconds)
      .OnComplete([drop = Ref(first)] { drop->isMoving = false; });
  Sounds().Play("swap");
  return kMoveSwapSeconds;
}

// The cells come from the `tileIndex` of each drop, so both must still hold their places from
// before the swap. A legal swap returns after 0.2 s and an illegal one, which also goes back,
// after 0.4 s. The hold is 0.4 s for both.
float SwapAnimations::PlayPossibleLegalSwap(DropView& first, DropView& second, bool isLegal) {
  gsc.locks.HoldFor(2 * kSwapSeconds, "legal swap");
  Animations().push.EndPush(first);
  Animations().push.EndPush(second);
  Lift(first, 2);
  Lift(second, 1);
  // The cells, and not the drops: one that has just landed is still dipping.
  const Vec2 firstCell = Board().GetDropPositionByTileIndex(first.tileIndex);
  const Vec2 secondCell = Board().GetDropPositionByTileIndex(second.tileIndex);
  ShowSwipeAnimation(secondCell, firstCell);
  Sounds().Play("swap");

  const auto setDown = [first = Ref(first), second = Ref(second)] {
    SetDown(*first);
    SetDown(*second);
  };
  Cross(first, secondCell, kOverScale, 0)
      .OnComplete([this, first = Ref(first), second = Ref(second), isLegal, setDown] {
        // On the way back the second drop is the large one and passes on top, so the two trade
        // their sorting. After a legal swap SetDown overwrites it at once.
        std::swap(first->sortGroup->sorting, second->sortGroup->sorting);
        whiteSwipeAnim_->SetActive(false);
        yellowSwipeAnim_->SetActive(false);
        if (isLegal) setDown();
      });
  Cross(second, firstCell, kUnderScale, 0);
  if (isLegal) return kSwapSeconds;

  // The delay starts the return just as the first crossing ends.
  Cross(first, firstCell, kUnderScale, kSwapSeconds).OnComplete(setDown);
  Cross(second, secondCell, kOverScale, kSwapSeconds);
  return 2 * kSwapSeconds;
}

// Returns the move's handle, as the move spans both halves of the scaling and its end is the end
// of the whole crossing.
TweenHandle SwapAnimations::Cross(DropView& drop, Vec2 to, float midScale, float delay) {
  constexpr float kHalf = kSwapSeconds / 2;
  Node& node = drop.GetNode();
  Tween(node).Scale(midScale, kHalf).Delay(delay);
  Tween(node).Scale(1, kHalf).Delay(delay + kHalf);
  return Tween(node).Move(to, kSwapSeconds).Delay(delay);
}

float SwapAnimations::PlayIllegalSwap(DropView& first, Vec2 swapDirection) {
  Animations().push.EndPush(first);
  Node& node = first.GetNode();
  // Two yoyo passes of 0.1 s each, one out by a tenth of a unit and one back to the start.
  Tween(node)
      .Move(node.Position() + swapDirection * kNudgeDistance, kSwapSeconds / 2)
      .Loops(2, LoopType::Yoyo);
  // By the clock, as a fall or a blast may kill the nudge.
  gsc.locks.HoldFor(kSwapSeconds, "illegal swap");
  return kSwapSeconds;
}

void SwapAnimations::ShowSwipeAnimation(Vec2 to, Vec2 target) {
  ShowSwipe(*whiteSwipeAnim_, to, target);
  ShowSwipe(*yellowSwipeAnim_, to, target);
}

void SwapAnimations::ShowComboSwipeAnimation(Vec2 to, Vec2 target) {
  ShowSwipe(*yellowSwipeAnim_, to, target);
}

void SwapAnimations::HideComboSwipeAnimation() { yellowSwipeAnim_->SetActive(false); }

float SwapAnimations::PlayMatchBlast(const DropViews& drops, const TileViews& tileViews) {
  gsc.locks.IncreaseAnimationCounter("match");
  Animations().LockTiles(tileViews);
  for (const Ref<DropView>& drop : drops) {
    // A covered drop loses its cover and stays on the board; only an uncovered one pops.
    if (drop && !HitCover(*drop)) Pop(*drop);
  }
  After(kMatchHoldSeconds, [this, tileViews] {
    Animations().UnlockTiles(tileViews);
    gsc.locks.DecreaseAnimationCounter("match");
  });
  // The caller may go on 0.02 s before the tiles are unlocked and the counter drops.
  return kMatchWaitSeconds;
}

// One hit takes one cover. A drop with both resin and ivy loses only the resin, and true tells the
// caller to leave the drop itself alone.
bool SwapAnimations::HitCover(DropView& drop) {
  if (drop.hasResin) {
    gsc.obstacles.CheckResin(&drop);
    return true;
  }
  if (!Model().HasIvy(drop.tileIndex)) return false;
  gsc.obstacles.CheckIvy(drop.tileIndex);
  return true;
}

void SwapAnimations::Pop(DropView& drop) {
  Node& node = drop.GetNode();
  drop.isMoving = true;
  drop.DoFade(0.24f, 0.1f);
  Tween(node).Scale(1.3f, 0.14f);
  Tween(node).Scale(0.3f, 0.1f).Delay(0.14f).OnComplete(Retire(drop));
  // Type and place are copied, so the particles do not depend on what becomes of the view.
  After(0.04f, [this, dropType = drop.dropType, position = node.Position()] {
    PlayBlastParticleFor(dropType, position, /*isDisco=*/false);
    PlayNextMatchSound();
  });
}

void SwapAnimations::PlayNextMatchSound() {
  // The counter is kept outside this class and runs on from match to match. After 8 it returns to
  // 1, and each popped drop moves it by one.
  int& counter = gsc.blasts.matchSoundCounter;
  if (++counter > kMatchSoundCount) counter = 1;
  Sounds().Play("match" + std::to_string(counter), kMatchSoundVolume);
}

void SwapAnimations::PlayBlastParticleFor(const DropView* drop, bool isDisco) {
  if (drop) PlayBlastParticleFor(drop->dropType, drop->GetNode().Position(), isDisco);
}

void SwapAnimations::PlayBlastParticleFor(DropType dropType, Vec2 position, bool isDisco) {
  const Ref<Node> blast = Pool().GetBlastParticlesFor(dropType, isDisco);
  // The pool may have no particles for a type, and then nothing is shown.
  if (!blast) return;
  blast->SetPosition(position);
  blast->SetActive(true);
  After(kBlastSeconds, [blast] { Pool().DeactivateAnimationObject(blast); });
}

float SwapAnimations::PlayMergeByType(DropView* oldDrop, DropView& newDrop,
                                      const DropViews& mergedDrops, const TileViews& tileViews) {
  gsc.locks.IncreaseAnimationCounter("merge");
  // The power-up has to rest on its tile before the loop below, because FlyInto reads its position
  // as the goal.
  KillTweensOf(newDrop.GetNode());
  Board().AlignDropViewInsideTileView(newDrop.tileIndex);
  Animations().LockTiles(tileViews);

  for (const Ref<DropView>& drop : mergedDrops) {
    if (!drop) continue;
    if (drop->hasResin) drop->isMoving = false;
    if (!HitCover(*drop)) FlyInto(*drop, newDrop);
  }
  Animations().HighlightTiles(tileViews, kMergeHighlightFade);
  if (oldDrop) GiveWay(*oldDrop);
  Sounds().Play("merge");
  Form(newDrop, tileViews);
  return kMergeSeconds;
}

void SwapAnimations::FlyInto(DropView& drop, const DropView& powerUp) {
  Node& node = drop.GetNode();
  Lift(drop, 1);
  KillTweensOf(node);

  const int apart = drop.tileIndex - powerUp.tileIndex;
  // With 9 columns, tiles 31 and 13 are 18 apart and share a column, so the drop is stretched
  // upright. Any other difference, even a diagonal one, gets the row's shape.
  const bool sharesColumn = apart != 0 && apart % Model().maxColumnCount == 0;
  Tween(node).Scale(sharesColumn ? kSquashAlongColumn : kSquashAlongRow, kSquashSeconds);
  Tween(node).Rotate(Animations().CalculateRotation(powerUp.tileIndex, drop.tileIndex),
                     kSquashSeconds);
  FadeIntoPowerUp(drop);
  // The shrinking ends at 0.29 s, after the move's 0.26 s, so the view is retired only once it has
  // arrived.
  Tween(node).Scale(0, 0.06f).Delay(0.23f).OnComplete(Retire(drop));
  Tween(node).Move(powerUp.GetNode().Position(), 0.26f).Ease(Ease::InSine);
}

void SwapAnimations::GiveWay(DropView& oldDrop) {
  // Its cell is needed, so it goes even if it is covered.
  if (oldDrop.hasResin) gsc.obstacles.CheckResin(&oldDrop);
  // Both covers are hit here, unlike in HitCover, which stops at the first.
  if (Model().HasIvy(oldDrop.tileIndex)) gsc.obstacles.CheckIvy(oldDrop.tileIndex);

  Lift(oldDrop, 2);
  Tween(oldDrop.GetNode()).Scale(1.2f, 0.16f);
  Tween(oldDrop.GetNode()).Scale(0, 0.1f).Delay(0.2f).OnComplete(Retire(oldDrop));
  FadeIntoPowerUp(oldDrop);
}

// The power-up stays a speck while the others fly in, jumps to 0.6 at 0.235 s, swells to 1.3 by
// 0.34 s and settles at 1 by 0.44 s. The jump must come before the tween at 0.24 s, which grows on
// from it.
void SwapAnimations::Form(DropView& powerUp, const TileViews& tileViews) {
  const Ref<DropView> view = powerUp;
  Node& node = powerUp.GetNode();
  Lift(powerUp, 3);
  node.SetLocalScale(kSpeckScale);
  powerUp.mergeLight->SetLocalScale(kSpeckScale);
  powerUp.mergeLight->SetActive(true);

  After(0.235f, [view] { view->GetNode().SetLocalScale(0.6f); });
  Tween(node).Scale(1.3f, 0.1f).Delay(0.24f);
  Tween(node).Scale(1, 0.1f).Delay(0.34f);
  // By now the merged drops are gone, so the tiles are freed while the power-up is still settling.
  // It becomes blastable only at 0.7 s, when the merge counter drops.
  After(0.3f, [this, view, tileViews] {
    SetDown(*view);
    Animations().UnlockTiles(tileViews);
  });
  After(kMergeSeconds, [this, view] {
    view->mergeLight->SetActive(false);
    view->isBlastable = true;
    gsc.locks.DecreaseAnimationCounter("merge");
  });
}

void SwapAnimations::FadeIntoPowerUp(DropView& drop) {
  After(0.16f, [view = Ref(drop)] { view->DoFade(0.14f, 0); });
}

// Does nothing by itself: the result is meant for a tween's OnComplete. It clears the moving mark
// first, so that the view does not enter the pool still marked.
Callback SwapAnimations::Retire(DropView& drop) {
  return [view = Ref(drop)] {
    view->isMoving = false;
    Pool().DeactivateDropView(view.Get());
  };
}

}  // namespace mv::BasicMatch3
