// A sprite that shows only as far up as it is filled. Its picture's pivot must be in the middle.
#pragma once

#include "engine/render/sprite.h"

namespace mv::BasicMatch3 {

class FillingSprite : public Sprite {
 public:
  using Sprite::Sprite;

  void Draw(Painter& painter) const override {
    if (!picture || level <= 0) return;
    const Vec2 low = Size() * -0.5f;
    const Vec2 high = low + Size() * Vec2{1, level};
    const Vec2 uvLow = picture->uv.min;
    const Vec2 uvHigh = uvLow + (picture->uv.max - uvLow) * Vec2{1, level};
    const Vertex corners[] = {{low, uvLow, kWhite},
                              {{high.x, low.y}, {uvHigh.x, uvLow.y}, kWhite},
                              {high, uvHigh, kWhite},
                              {{low.x, high.y}, {uvLow.x, uvHigh.y}, kWhite}};
    painter.Quad(*picture->texture, corners, material);
  }

  /// From 0 to 1.
  Drawn<float> level = 0;
};

}  // namespace mv::BasicMatch3
