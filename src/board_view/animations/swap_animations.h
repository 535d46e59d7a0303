// The animations of an ordinary move: the swap, the pop of a match, and the merge into a power-up.
// They only show what the rules have decided. Each returns the seconds that its caller waits.
#pragma once

#include "board/records/board_types.h"
#include "board_view/view_lists.h"
#include "play/level_part.h"

namespace mv::BasicMatch3 {

class SwapAnimations : public LevelPart {
 public:
  using LevelPart::LevelPart;

  /// Builds the two swipe highlights.
  void Initialize(Node& parent);

  /// One drop moves into an empty cell.
  float PlayMoveSwap(DropView& first, TileView& secondTile);
  /// `first` is the touched drop. Unless the swap is legal, both come back.
  float PlayPossibleLegalSwap(DropView& first, DropView& second, bool isLegal);
  /// A nudge, for a drag that cannot be a swap.
  float PlayIllegalSwap(DropView& first, Vec2 swapDirection);

  /// Both highlights, between the cells of a drop that goes from `target` to `to`.
  void ShowSwipeAnimation(Vec2 to, Vec2 target);
  /// The yellow one alone, until `HideComboSwipeAnimation`.
  void ShowComboSwipeAnimation(Vec2 to, Vec2 target);
  void HideComboSwipeAnimation();

  /// A drop under resin or ivy stays, and its cover takes the hit.
  float PlayMatchBlast(const DropViews& drops, const TileViews& tileViews);
  /// Only colour drops have a blast.
  void PlayBlastParticleFor(const DropView* drop, bool isDisco);
  void PlayBlastParticleFor(DropType dropType, Vec2 position, bool isDisco);

  /// `newDrop` is the power-up, already registered in the cell of `oldDrop`, which may be null.
  float PlayMergeByType(DropView* oldDrop, DropView& newDrop, const DropViews& mergedDrops,
                        const TileViews& tileViews);

  /// A step higher each time, and from the bottom again after the eighth.
  void PlayNextMatchSound();

 private:
  /// The result is the move.
  TweenHandle Cross(DropView& drop, Vec2 to, float midScale, float delay);
  /// False for a drop that has neither resin nor ivy.
  bool HitCover(DropView& drop);
  void Pop(DropView& drop);
  void FlyInto(DropView& drop, const DropView& powerUp);
  void GiveWay(DropView& oldDrop);
  void Form(DropView& powerUp, const TileViews& tileViews);
  void FadeIntoPowerUp(DropView& drop);
  static Callback Retire(DropView& drop);

  Ref<Node> whiteSwipeAnim_;
  Ref<Node> yellowSwipeAnim_;
};

}  // namespace mv::BasicMatch3
