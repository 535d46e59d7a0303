// The rescue mission's plank, which both of its badges draw: a stream with a stepping stone for
// each step of the mission, and a stage of its own for each checkpoint, with that checkpoint's
// chest behind a lock.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/node.h"

namespace mv {

struct RescueMissionStrip {
  /// Steps 0 to the last checkpoint's.
  static constexpr int kSteps = 10;
  static constexpr int kStages = 3;
  /// The plank at its own size.
  static constexpr Vec2 kSize{780, 250};

  /// Builds it on `parent`, every step and stage hidden.
  static RescueMissionStrip Build(Node& parent);

  /// The stones by step: the dim stone of a step ahead, and over it the lit one of a step won.
  std::vector<Ref<Node>> levels;
  std::vector<Ref<Node>> activeLevels;
  /// By stage: the lock over the stage's chest; its first child holds the chest, whose first child
  /// is the chest opened.
  std::vector<Ref<Node>> overlays;
  /// The raft of rocks that carries the marker, the kitten.
  Ref<Node> rocks;
  Ref<Node> marker;
};

}  // namespace mv
