/*
 * Turns a picture into quads: one with its pivot at the origin, or up to nine that stretch the
 * middle but not the borders. Both ways order their points through Corners and end in the
 * painter's virtual calls.
 */
#include "engine/render/renderer.h"

#include <array>

namespace mv {
namespace {

std::array<Vertex, 4> Corners(Rect area, Rect uv, Color color) {
  return {{{area.min, uv.min, color},
           {{area.max.x, area.min.y}, {uv.max.x, uv.min.y}, color},
           {area.max, uv.max, color},
           {{area.min.x, area.max.y}, {uv.min.x, uv.max.y}, color}}};
}

}  // namespace

void Painter::Draw(const Picture& picture, const Affine& placement, Color color,
                   const Material& material) {
  const Vec2 corner = -picture.pivot * picture.size;
  std::array<Vertex, 4> corners = Corners({corner, corner + picture.size}, picture.uv, color);
  for (Vertex& vertex : corners) vertex.position = placement.Point(vertex.position);
  Quad(*picture.texture, corners, material);
}

void Painter::DrawSliced(const Picture& picture, Rect area, float borderScale,
                         const Material& material) {
  const Vec2 borders = picture.borderLeftBottom + picture.borderRightTop;
  if (borders == Vec2(0) || borderScale <= 0) {
    Quad(*picture.texture, Corners(area, picture.uv, kWhite), material);
    return;
  }
  // Signed, so that an area given back to front mirrors the picture.
  const Vec2 room = glm::abs(area.Size()) / glm::max(borders, Vec2(1e-6f));
  // Borders shrink together on each axis: 30 + 30 pixels at scale 1 in a width of 40 have room for
  // 2/3, so each takes 20 and the middle column vanishes.
  const Vec2 scale = glm::min(Vec2(borderScale), room) * glm::sign(area.Size());
  const Vec2 cuts[] = {area.min, area.min + picture.borderLeftBottom * scale,
                       area.max - picture.borderRightTop * scale, area.max};
  const Rect uv = picture.uv;
  // For a whole texture y is negative, as v falls towards the top: at 100 pixels high, a bottom
  // border of 20 cuts at 1 - 0.2 = 0.8.
  const Vec2 uvPerPixel = uv.Size() / picture.size;
  const Vec2 uvCuts[] = {uv.min, uv.min + picture.borderLeftBottom * uvPerPixel,
                         uv.max - picture.borderRightTop * uvPerPixel, uv.max};
  // Taken from the `borderScale` asked for, not the shrunk one, so all slices get the same value.
  const float texelsPerUnit = picture.texture->size.x * uvPerPixel.x / borderScale;

  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const auto cell = [&](const Vec2* at) {
        return Rect{{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}};
      };
      const Rect slice = cell(cuts);
      if (slice.Size().x == 0 || slice.Size().y == 0) continue;
      Slice(*picture.texture, Corners(slice, cell(uvCuts), kWhite), material, texelsPerUnit);
    }
  }
}

}  // namespace mv
