// A disco ball that really turns: its mirrors are laid on the sphere as it is drawn.
#pragma once

#include <optional>

#include "engine/core/time.h"
#include "engine/render/renderer.h"

namespace mv::BasicMatch3 {

class MirrorBall : public Renderer {
 public:
  struct Style {
    /// Without one, the mirrors keep their many colours.
    std::optional<Color> dye;
    /// How long the dye takes to run down the ball, from when it is switched on.
    float dyeSeconds = 0;
    /// Positive turns its face to the right.
    float degreesPerSecond = 0;
    /// The lean of its axis.
    float tilt = 0;
  };

  explicit MirrorBall(const Style& style) : style_(style) {}

  void OnEnable() override { shownAt_ = Time().game; }
  /// It turns and flashes on the clock, so each tick is another picture.
  void Animate() override { DrawRevision::Bump(); }
  void Draw(Painter& painter) const override;

 private:
  Color MirrorColor(int row, int column) const;

  Style style_;
  Moment shownAt_ = 0;
  const Picture* core_ = FindPicture("disco/ball_core");
  const Picture* mirror_ = FindPicture("disco/mirror");
  const Picture* gloss_ = FindPicture("disco/ball_gloss");
};

}  // namespace mv::BasicMatch3
