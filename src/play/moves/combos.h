// Two power-ups swapped together: two fireworks, a firework with a disco ball, or two disco balls.
#pragma once

#include "board/detection/swap_data.h"
#include "play/level_part.h"

namespace mv::BasicMatch3 {

class Combos : public LevelPart {
 public:
  using LevelPart::LevelPart;

  /// The two have not changed places. Gives the seconds to wait.
  float BlastCombo(const SwapData& swapData);

  /// From a combo of two disco balls until a hit next sets off a disco ball.
  bool isDiscoDiscoCombo = false;

 private:
  struct Combo;

  void TurnIntoFireworks(Combo& combo);
  void TakeArea(Combo& combo);
  void TakePair(Combo& combo);
  float PlayFireworkDisco(const Combo& combo);
  float PlayDiscoDisco(const Combo& combo);
  float PlayFireworks(const Combo& combo);
  void HitWholeArea(const SwapData& swap);
  void CheerHeroSoon();
};

}  // namespace mv::BasicMatch3
