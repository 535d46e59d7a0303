// How ivy is hit.
#pragma once

#include "obstacles/ivy/drop_holder_rules.h"

namespace mv::BasicMatch3 {

class IvyRules : public DropHolderRules {
 public:
  using DropHolderRules::DropHolderRules;

  void CheckIvy(int tileIndex);
  /// `ivyLevel` is the level before the hit.
  void PlayIvyExplosion(int tileIndex, int ivyLevel) const;
};

}  // namespace mv::BasicMatch3
