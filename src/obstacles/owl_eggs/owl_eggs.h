// Hatches the owl eggs that land on a seat.
#pragma once

#include "play/level_part.h"

namespace mv::BasicMatch3 {

class DropView;

// TODO(obstacles): no egg hatches.
class OwlEggs : public LevelPart {
 public:
  using LevelPart::LevelPart;

  void CheckForOwlEggSeat(DropView* /*drop*/) {}
};

}  // namespace mv::BasicMatch3
