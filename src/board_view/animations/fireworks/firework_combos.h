// Two fireworks swapped together. The touched one flies onto the other, and everything happens
// there, whichever of the two is of which kind.
#pragma once

#include "board_view/animations/fireworks/firework_flights.h"
#include "board_view/view_lists.h"
#include "play/level_part.h"

namespace mv::BasicMatch3 {

struct FireworkCombo {
  /// The touched firework, and the one it lands on. Both have left the board's registry.
  Ref<DropView> first;
  Ref<DropView> second;
  /// Where rockets fly, the first hit is the upward rocket's. The others are the missiles'.
  FireworkHits hits;
  /// Locked until the combo ends.
  TileViews tileViews;
  /// Only two single fireworks clear these themselves; the other combos hit tiles by touch.
  DropViews blastedDrops;
};

class FireworkCombos : public LevelPart {
 public:
  explicit FireworkCombos(GameSceneController& controller);

  // Each returns the seconds that its caller waits, which need not be when it lets the board go.
  float PlaySingleSingleCombo(const FireworkCombo& combo);
  float PlaySingleDoubleCombo(const FireworkCombo& combo);
  float PlaySingleTripleCombo(const FireworkCombo& combo);
  float PlayDoubleDoubleCombo(const FireworkCombo& combo);
  float PlayDoubleTripleCombo(const FireworkCombo& combo);
  float PlayTripleTripleCombo(const FireworkCombo& combo);
};

}  // namespace mv::BasicMatch3
