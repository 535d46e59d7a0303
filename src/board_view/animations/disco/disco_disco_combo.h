// Two disco balls swapped together: they draw apart in the dark and crash into each other. The
// shock wave clears the board by touching its tiles.
#pragma once

#include "board_view/view_lists.h"
#include "play/level_part.h"

namespace mv {
class Sprite;
}

namespace mv::BasicMatch3 {

struct DiscoballLegs;

class DiscoDiscoCombo : public LevelPart {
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
  Node& ReleaseShockWave(Vec2 at);

  /// Made when it is first needed.
  Ref<Sprite> discoDiscoComboBlackFade_;
};

}  // namespace mv::BasicMatch3
