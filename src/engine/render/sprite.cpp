/*
 * Draws a picture about its pivot, sliced if a size is set, otherwise at its own size.
 */
#include "engine/render/sprite.h"

#include "engine/scene/screen.h"

namespace mv {

Vec2 Sprite::Size() const {
  return slicedSize->value_or(picture ? picture->size / kPixelsPerUnit : Vec2(0));
}

void Sprite::Draw(Painter& painter) const {
  if (!picture) return;
  const Vec2 flip{flipX ? -1 : 1, flipY ? -1 : 1};
  if (slicedSize->has_value()) {
    // Flipped, a width of 2 with pivot 0.5 runs from 1 to -1, which DrawSliced mirrors.
    const Vec2 size = *slicedSize * flip;
    const Vec2 corner = -picture->pivot * size;
    painter.DrawSliced(*picture, {corner, corner + size}, 1 / kPixelsPerUnit, material);
  } else {
    painter.Draw(*picture, Affine::From({}, 0, flip / kPixelsPerUnit), kWhite, material);
  }
}

}  // namespace mv
