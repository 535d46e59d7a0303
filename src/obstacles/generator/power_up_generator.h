// Sits on a generator tile, and shows which power-up the tile hands out.
#pragma once

#include "board/records/board_types.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"

namespace mv::BasicMatch3 {

class PowerUpGenerator : public Component {
 public:
  struct Pose {
    float y;
    float scale;
  };

  static PowerUpGenerator& Build(Node& parent);

  /// The icon of `dropType` pops up; none does for what is no power-up.
  void AnimateSpawn();
  void AnimateThrow();
  /// Sinks it among the drops, cut off at the board's edge.
  void EnableMasking();
  void DisableMasking();

  DropType dropType = DropType::None;
  Ref<Node> powerUpContainer;
  Ref<Sprite> icon;

 private:
  void SetMask(MaskInteraction interaction);
  /// Moves the icon from one pose to another.
  void MoveIcon(Pose from, Pose to);

  Ref<Node> back_;
  Ref<Node> front_;
  Ref<SortingGroup> sortingGroup_;
};

}  // namespace mv::BasicMatch3
