// The two attacks that go straight for the rats: the exotic shorthair's thunder clouds, and the
// blue spirit cat of the European shorthair.
#pragma once

#include "engine/core/math.h"
#include "play/level_part.h"

namespace mv::BasicMatch3 {

class RatStrikes : public LevelPart {
 public:
  explicit RatStrikes(GameSceneController& controller);

  /// Leaves a cloud over each living rat; there is at least one. The clouds deal their own damage,
  /// and hold the turn until the last has struck. Returns the seconds that the caller waits.
  float PlayExoticShorthairAttack(Vec2 from);
  /// Only the picture of a blow that has been dealt.
  void PlayEuropeanShorthairAttack(Vec2 pos);

 private:
  void Gather(Node& cloud, int zone, bool isLast);
};

}  // namespace mv::BasicMatch3
