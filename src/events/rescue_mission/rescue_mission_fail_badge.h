// What a lost level would cost of the rescue mission, in the out-of-moves bubble: the steps won
// so far and the stage they belong to, drawn from the running mission each time it shows.
#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace mv {

struct Place;

class RescueMissionFailBadge : public Component {
 public:
  /// The plank, scaled to the width of `place`.
  static RescueMissionFailBadge& Create(Node& parent, const Place& place);

  void OnCreate() override;
  void OnEnable() override;

  /// By step, from 0 to the last checkpoint's.
  std::vector<Ref<Node>> levels, activeLevels;
  std::vector<Ref<Node>> overlays;
};

}  // namespace mv
