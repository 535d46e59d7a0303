/*
 * Turns an image component into textured quads. `Draw` settles the area, then either hands over to
 * the sliced drawing or builds patches in unit coordinates, which one lambda maps to both the
 * rectangle and the picture's part of its texture. Partial fills are cut out of the unit square as
 * one patch, or as up to four for the clock-like methods. Everything goes through a painter that
 * multiplies in the tint.
 */
#include "engine/ui/image.h"

#include <array>

#include "engine/ui/rect_transform.h"

namespace mv {
namespace {

/// Four corners of a part of an image, from (0, 0) at its bottom left to (1, 1).
using Patch = std::array<Vec2, 4>;

// The corners run counter-clockwise from the bottom left, and `DrawSector` keeps to the same
// winding.
Patch PatchOf(Vec2 min, Vec2 max) { return {min, {max.x, min.y}, max, {min.x, max.y}}; }

// Takes the smaller ratio so that neither side sticks out, and shares the spare room by the pivot.
// A 50 by 50 shape in a 200 by 100 area has ratios 4 and 2, becomes 100 by 100, and with a pivot
// of 0.5 starts 50 from the left.
Rect FitInside(Rect area, Vec2 shape, Vec2 pivot) {
  const Vec2 ratio = area.Size() / shape;
  const Vec2 size = shape * std::min(ratio.x, ratio.y);
  const Vec2 min = area.min + (area.Size() - size) * pivot;
  return {min, min + size};
}

/// Where the hand of a clock leaves the image, `turns` after twelve.
Vec2 RimPoint(float turns) {
  const Vec2 hand = Direction(90 - 360 * turns);
  // Dividing by the longer component pushes the hand out from the circle to the square's edge.
  // After 0.125 turns both are equal, which gives the corner (1, 1).
  return 0.5f + 0.5f * hand / std::max(std::abs(hand.x), std::abs(hand.y));
}

/// One patch to a quadrant, which bends at the image's corner.
template <class DrawPatch>
void DrawSector(float from, float to, DrawPatch draw) {
  for (int quadrant = 0; quadrant < 4; ++quadrant) {
    const float start = std::max(from, quadrant / 4.f);
    const float end = std::min(to, (quadrant + 1) / 4.f);
    if (start >= end) continue;
    // From 0 to 0.3, the second quadrant covers 0.25 to 0.3. Its corner at 0.375 is clamped to
    // 0.3, so the patch shrinks to a triangle.
    const float corner = std::clamp((quadrant + 0.5f) / 4, start, end);
    draw({Vec2(0.5f), RimPoint(end), RimPoint(corner), RimPoint(start)});
  }
}

template <class DrawPatch>
void DrawFilled(FillMethod method, float amount, DrawPatch draw) {
  switch (method) {
    case FillMethod::LeftToRight:
      return draw(PatchOf({0, 0}, {amount, 1}));
    case FillMethod::RightToLeft:
      return draw(PatchOf({1 - amount, 0}, {1, 1}));
    case FillMethod::BottomToTop:
      return draw(PatchOf({0, 0}, {1, amount}));
    case FillMethod::TopToBottom:
      return draw(PatchOf({0, 1 - amount}, {1, 1}));
    case FillMethod::Clockwise:
      return DrawSector(0, amount, draw);
    case FillMethod::CounterClockwise:
      // The same clockwise sector, but ending at twelve: an amount of 0.25 covers 0.75 to 1, the
      // top left quarter.
      return DrawSector(1 - amount, 1, draw);
  }
}

/// Passes quads on in another shade.
class TintedPainter final : public Painter {
 public:
  TintedPainter(Painter& inner, Color tint) : inner_(inner), tint_(tint) {}

  void Quad(const Texture& texture, std::span<const Vertex, 4> corners,
            const Material& material) override {
    std::array<Vertex, 4> tinted;
    std::ranges::copy(corners, tinted.begin());
    for (Vertex& corner : tinted) corner.color = corner.color * tint_;
    inner_.Quad(texture, tinted, material);
  }

 private:
  Painter& inner_;
  Color tint_;
};

}  // namespace

Image::Image(std::string_view pictureName) : picture(FindPicture(pictureName)) {
  followsTreeOrder = true;
}

void Image::OnCreate() {
  // A rectangle that is already there keeps its size.
  if (GetNode().Get<RectTransform>()) return;
  GetNode().Add<RectTransform>();
  SetNativeSize();
}

void Image::SetNativeSize() {
  if (picture) RectOf(*this).SetSize(picture->size);
}

void Image::SetFill(FillMethod method, float amount) {
  type = ImageType::Filled;
  fillMethod = method;
  fillAmount = amount;
}

void Image::Draw(Painter& painter) const {
  const RectTransform& rect = RectOf(*this);
  Rect area = rect.LocalRect();
  if (color->a <= 0 || area.Size().x <= 0 || area.Size().y <= 0) return;

  const Picture& shown = picture ? *picture : WhitePicture();
  TintedPainter tinted(painter, tint);
  if (type == ImageType::Sliced) return tinted.DrawSliced(shown, area, borderScale, material);
  if (preserveAspect && picture) area = FitInside(area, shown.size, rect.Pivot());

  const auto draw = [&](const Patch& patch) {
    std::array<Vertex, 4> corners;
    std::ranges::transform(patch, corners.begin(), [&](Vec2 point) {
      // One point picks both the place and the texel, so a partial fill crops the picture instead
      // of squeezing it.
      return Vertex{area.min + area.Size() * point, shown.uv.min + shown.uv.Size() * point, kWhite};
    });
    tinted.Quad(*shown.texture, corners, material);
  };
  if (type == ImageType::Simple) {
    draw(PatchOf({0, 0}, {1, 1}));
  } else if (fillAmount > 0) {
    DrawFilled(fillMethod, Clamp01(fillAmount), draw);
  }
}

}  // namespace mv
