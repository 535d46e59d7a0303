// The hammers and the paw.
#pragma once

#include <vector>

#include "play/level_part.h"

namespace mv::BasicMatch3 {

struct SwapData;

// TODO(play): no booster can be chosen or used.
class InGameBoosters : public LevelPart {
 public:
  using LevelPart::LevelPart;

  /// Once the board stands: also fills the HUD's booster bar.
  void Initialize() {}
  /// On the tile under the pointer.
  void TryToUseHammerBoosters() {}
  bool TryToStartSwappingByPaw() { return false; }
  void SwapByPawDelegate(const SwapData& /*swapData*/) {}

  /// The card type of each booster used in this level.
  std::vector<int> boosterUsageList;
};

}  // namespace mv::BasicMatch3
