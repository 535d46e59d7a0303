// The steps that all of the disco ball's animations share.
#pragma once

#include "board_view/view_lists.h"
#include "play/level_part.h"

namespace mv::BasicMatch3 {

class DiscoSteps : public LevelPart {
 public:
  using LevelPart::LevelPart;

 protected:
  static constexpr char kTurningSound[] = "disco_ball_turning";
  static constexpr char kLightsSound[] = "disco_ball_releasing_light";

  /// Holds back the input and locks the tiles, until `LetGo`.
  void Hold(const char* reason, const TileViews& tileViews);
  void LetGo(const char* reason, const TileViews& tileViews);

  void PlayEndParticle(Vec2 at, float seconds);
  void ShrinkAway(DropView& ball, float seconds, const Curve& curve);
  /// Sends it to the pool, with its resting look.
  void Retire(DropView& ball);

  /// Ends whatever the light made the drop do.
  static void Calm(DropView& drop);
  /// Its resin, or else its ivy.
  void HitCover(DropView& drop);

  /// Centres a pooled glow on the drop, at its size.
  static void Attach(Node& glow, DropView& drop);
};

}  // namespace mv::BasicMatch3
