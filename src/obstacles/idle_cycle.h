// Lets one creature of a kind play its idle at a time, and another one next if there is a choice.
//
//   if (!idle_.IsDue()) return;
//   if (MolePrefab* mole = idle_.Pick(RestingMoles())) mole->SetIdleAnimation();
#pragma once

#include <algorithm>
#include <vector>

#include "board/records/board_types.h"
#include "engine/core/random.h"
#include "engine/scene/object.h"

namespace mv::BasicMatch3 {

class IdleCycle : public Object {
 public:
  explicit IdleCycle(float periodSeconds) : periodSeconds_(periodSeconds) {}

  bool IsDue() const { return isDue_; }

  /// Starts a period, also when there is no candidate and the answer is null.
  template <class View>
  View* Pick(std::vector<View*> candidates) {
    isDue_ = false;
    After(periodSeconds_, [this] { isDue_ = true; });
    if (candidates.empty()) return nullptr;

    const auto last = std::ranges::find(candidates, lastTile_, &View::tileIndex);
    if (candidates.size() > 1 && last != candidates.end()) candidates.erase(last);
    View* chosen = random_.Pick(candidates);
    lastTile_ = chosen->tileIndex;
    return chosen;
  }

 private:
  const float periodSeconds_;
  /// Its own, so that how long the player thinks does not change the drops that follow.
  Random random_;
  int lastTile_ = kNoTile;
  bool isDue_ = true;
};

}  // namespace mv::BasicMatch3
