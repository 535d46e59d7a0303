// One disco ball going off: it takes on a colour and lights up the drops of that colour one by one,
// and then they all burst together.
#pragma once

#include "board/records/board_types.h"
#include "board_view/animations/disco/disco_steps.h"

namespace mv::BasicMatch3 {

class DiscoExplosion : public DiscoSteps {
 public:
  explicit DiscoExplosion(GameSceneController& controller);

  /// `targets` have left the board's registry, apart from those under resin or ivy, which stay
  /// while their cover takes the hit. Returns the seconds that its caller waits.
  float PlayDiscoBallExplosion(const DropViews& targets, DropView& ball,
                               const TileViews& tileViews);

 private:
  using Effects = std::vector<Ref<Node>>;

  void Fizzle(DropView& ball, const TileViews& tileViews);
  void Charge(DropView& ball, DropType color);
  void Shine(const DropViews& targets, DropView& ball, const TileViews& tileViews);
  void LightUp(DropView& target, Vec2 from, float delay, Effects& effects);
  void Burst(const DropViews& targets, const Effects& effects, const TileViews& tileViews);
  void Destroy(DropView& target);
};

}  // namespace mv::BasicMatch3
