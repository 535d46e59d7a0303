/*
 * Keeps a list of named reasons, each filed under a lock list, and apart from it a count of holds
 * on the board's updating. Reasons are entered and removed in pairs, by the caller or by a timer,
 * and the queries ask whether a list has none left. The two mechanisms don't touch each other: the
 * board can be frozen while no reason is held, and the reverse.
 */
#include "play/animation_locks.h"

#include <algorithm>

#include "board/rules/game_manager.h"
#include "board_view/board_view.h"
#include "board_view/drop_view.h"
#include "hud/tutorial/tutorial_controller.h"
#include "play/game_scene_controller.h"
#include "play/gravity/spawning.h"

namespace mv::BasicMatch3 {

void AnimationLocks::IncreaseAnimationCounter(std::string reason, LockList list) {
  const bool inTutorial = gsc.tutorialController->HasTutorial();
  // With a tutorial running, a Popups reason is entered under InteractionControl, so it blocks
  // input while AllAnimationsStoppedForPopups stays true.
  entries_.push_back({std::move(reason), list, inTutorial ? LockList::InteractionControl : list});
}

// It is sought by the list it named, since the tutorial may have ended in the meantime.
void AnimationLocks::DecreaseAnimationCounter(std::string_view reason, LockList list) {
  const bool inTutorial = gsc.tutorialController->HasTutorial();
  const auto found = std::find_if(entries_.rbegin(), entries_.rend(), [&](const Entry& entry) {
    return entry.reason == reason && (inTutorial || entry.named == list || entry.entered == list);
  });
  // base() of a reverse iterator points one past its element, so it is advanced first to erase the
  // entry that was found.
  if (found != entries_.rend()) entries_.erase(std::next(found).base());
}

void AnimationLocks::HoldFor(float seconds, std::string reason, LockList list) {
  IncreaseAnimationCounter(reason, list);
  After(seconds,
        [this, reason = std::move(reason), list] { DecreaseAnimationCounter(reason, list); });
}

bool AnimationLocks::AllAnimationsStopped() const {
  if (!IsEmpty(LockList::InteractionControl)) return false;
  if (!gsc.IsLevelLoaded()) return true;

  const GameViewModel& model = Model();
  for (int i = 0; i < model.TileCount(); ++i) {
    const TileData& tile = model.tiles[i];
    const bool isEmpty = tile.dropData.dropType == DropType::None;
    // What remains after this is a normal, snowless tile that is either locked or empty. An empty
    // one blocks only if a drop is due there.
    if ((tile.lockLevel < 1 && !isEmpty) || tile.tileType != TileType::Normal || model.HasSnow(i))
      continue;
    if (tile.lockLevel >= 1 || gsc.spawning.IsWaitingForDrop(i)) return false;
  }
  return std::ranges::none_of(Board().createdDropViews, [](const Ref<DropView>& drop) {
    return drop && drop->isMoving && drop->GetNode().IsActiveInHierarchy();
  });
}

void AnimationLocks::DisableUpdating() {
  ++updateEnabler_;
  canEnableUpdate_ = false;
}

void AnimationLocks::EnableUpdating() {
  // A release without a hold leaves the count at 0, not -1, so the next hold still starts from
  // zero.
  updateEnabler_ = std::max(updateEnabler_ - 1, 0);
  canEnableUpdate_ = updateEnabler_ == 0;
}

bool AnimationLocks::IsEmpty(LockList list) const {
  return std::ranges::find(entries_, list, &Entry::entered) == entries_.end();
}

}  // namespace mv::BasicMatch3
