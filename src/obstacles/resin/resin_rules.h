// How a drop loses its resin.
#pragma once

#include "obstacles/ivy/drop_holder_rules.h"

namespace mv::BasicMatch3 {

class ResinRules : public DropHolderRules {
 public:
  using DropHolderRules::DropHolderRules;

  /// For a drop that has resin.
  void CheckResin(DropView* drop);
};

}  // namespace mv::BasicMatch3
