// Two disco balls swapped together: they draw apart in the dark and crash into each other. The
// shock wave clears the board by touching its tiles.
#pragma once

#include "board_view/animations/disco/disco_steps.h"

namespace mv {
class Sprite;
}

namespace mv::BasicMatch3 {

struct DiscoballLegs;

class DiscoDiscoCombo : public DiscoSteps {
 public:
  explicit DiscoDiscoCombo(GameSceneController& controller);

  /// `first` is the touched ball; both have left the board's registry. Returns the seconds that its
  /// caller waits.
  float PlayDiscoDiscoCombo(DropView& first, DropView& second, const TileViews& tileViews);

 private:
  void DimTheLights();
  /// Returns the place where they meet.
  Vec2 Dance(DropView& first, DropView& second);
  void RunLegs(Node& ball, const DiscoballLegs& legs);
  void ReleaseShockWave(Vec2 at, float secondsLeft);

  /// Made when it is first needed.
  Ref<Sprite> discoDiscoComboBlackFade_;
};

}  // namespace mv::BasicMatch3
