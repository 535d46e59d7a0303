/*
 * Switches tap blockers on and off and tells which are on in a scene. BlockClicks leaves its
 * reason on the blocker in a ClickBlock component, and ClickBlockReasons later gathers those marks
 * from the whole tree.
 */
#include "foundation/screens/click_block.h"

#include <ostream>

#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace mv {

std::string_view NameOf(ClickBlockReason reason) {
  switch (reason) {
    case ClickBlockReason::PopupSettling:
      return "popup settling";
    case ClickBlockReason::PopupQueue:
      return "popup queue";
    case ClickBlockReason::MenuStarting:
      return "menu starting";
    case ClickBlockReason::MenuQueue:
      return "menu queue";
    case ClickBlockReason::StarsFlying:
      return "stars flying";
    case ClickBlockReason::LevelEnterMotion:
      return "level-enter motion";
    case ClickBlockReason::HeroCarouselTurn:
      return "hero carousel turn";
    case ClickBlockReason::LevelEnterBank:
      return "level-enter bank";
    case ClickBlockReason::LevelEnterPurchase:
      return "level-enter purchase";
    case ClickBlockReason::BoosterPanel:
      return "booster panel";
    case ClickBlockReason::StoryReading:
      return "story reading";
    case ClickBlockReason::ChestReward:
      return "chest reward";
  }
  // Reached only by a number outside the enum, as each enumerator returns above.
  return "unknown";
}

std::ostream& operator<<(std::ostream& out, ClickBlockReason reason) {
  return out << NameOf(reason);
}

void BlockClicks(Node& blocker, ClickBlockReason reason, bool blocked, bool raise) {
  ClickBlock& mark = blocker.GetOrAdd<ClickBlock>();
  // Compares with the old state, so it must run before the mark and the active flag change.
  // Repeating a call with the same reason logs nothing; a new reason on an active blocker is
  // logged.
  if (blocked != blocker.IsActiveSelf() || (blocked && mark.reason != reason)) {
    LogDebug("taps {} on {}: {}", blocked ? "blocked" : "released", blocker.name, NameOf(reason));
  }
  // A release leaves the old reason in the mark. Blocks are not counted: one release switches the
  // blocker off, whatever reason it came on for.
  if (blocked) mark.reason = reason;
  blocker.SetActive(blocked);
  if (blocked && raise) blocker.SetAsLastSibling();
}

std::vector<ClickBlockReason> ClickBlockReasons(const Node& node) {
  Node* root = const_cast<Node*>(&node);
  while (root->Parent()) root = root->Parent();
  std::vector<ClickBlockReason> reasons;
  for (ClickBlock* mark : root->GetAllInChildren<ClickBlock>()) {
    // A blocker that is on itself but sits under an inactive parent is left out.
    if (mark->GetNode().IsActiveInHierarchy()) reasons.push_back(mark->reason);
  }
  return reasons;
}

}  // namespace mv
