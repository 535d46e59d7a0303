// A power-up that waits to be used: it rocks in a pool of light, and sparks. All of that is worked
// out from the clock while drawing, so it costs nothing per tick and fades with the sprite.
#pragma once

#include <span>

#include "engine/render/sprite.h"

namespace mv::BasicMatch3 {

struct PowerUpLife {
  Color halo;
  float rockDegrees = 0;
  /// In pixels from the picture's middle. Several take turns; one burns steadily, as a fuse.
  std::span<const Vec2> sparks;
};

class PowerUpSprite : public Sprite {
 public:
  /// `brightness` scales the halo.
  PowerUpSprite(std::string_view pictureName, const PowerUpLife& life, float brightness);

  /// It rocks and sparks on the clock, so each tick is another picture.
  void Animate() override { DrawRevision::Bump(); }
  void Draw(Painter& painter) const override;

 private:
  PowerUpLife life_;
  const Picture* halo_ = FindPicture("power_ups/halo");
  const Picture* spark_ = FindPicture("power_ups/spark");
};

}  // namespace mv::BasicMatch3
