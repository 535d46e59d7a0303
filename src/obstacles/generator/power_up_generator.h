// Sits on a generator tile, and shows which power-up the tile hands out.
#pragma once

#include "board/records/board_types.h"
#include "engine/scene/node.h"

namespace mv::BasicMatch3 {

// TODO(obstacles): the generator's look, its pop, its throw and its masking.
class PowerUpGenerator : public Component {
 public:
  static PowerUpGenerator& Build(Node& parent) {
    return parent.AddChild("Generator").Add<PowerUpGenerator>();
  }

  void AnimateSpawn() {}
  void AnimateThrow() {}
  void EnableMasking() {}
  void DisableMasking() {}

  DropType dropType = DropType::None;
};

}  // namespace mv::BasicMatch3
