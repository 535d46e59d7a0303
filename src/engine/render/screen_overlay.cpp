/*
 * Collects rectangles during a tick and draws them as quads of the white picture. Frame goes
 * through Fill, which alone adds to the list, and the hook on inputRead empties it, so a request
 * made before input is read is lost.
 */
#include "engine/render/screen_overlay.h"

#include <array>

#include "engine/engine.h"
#include "engine/scene/node.h"

namespace mv {

void ScreenOverlay::OnCreate() {
  sorting = {kOverlayLayer, 0};
  TheEngine().inputRead.Add(*this, [this] {
    // A list that was already empty leaves the revision alone, so an idle overlay does not make
    // Window::Refresh build a frame.
    if (!rectangles_.empty()) DrawRevision::Bump();
    rectangles_.clear();
  });
}

void ScreenOverlay::Fill(Rect area, Color fill) {
  if (area.IsEmpty() || fill.a <= 0) return;
  rectangles_.push_back({area, fill});
  DrawRevision::Bump();
}

void ScreenOverlay::Frame(Rect area, float thickness, Color border) {
  const Vec2 size = area.Size();
  const float t = thickness;
  Fill({area.min, area.min + Vec2{size.x, t}}, border);
  Fill({area.min, area.min + Vec2{t, size.y}}, border);
  Fill({{area.max.x - t, area.min.y}, area.max}, border);
  Fill({{area.min.x, area.max.y - t}, area.max}, border);
}

void ScreenOverlay::Draw(Painter& painter) const {
  const Picture& white = WhitePicture();
  const Camera& camera = MainCamera();
  const float height = TheScreen().Size().y;
  // The painter takes positions in the node's space, so this cancels the node's own placement.
  const Affine toNode = GetNode().ToWorld().Inverse();
  // From the interface's top-left pixels to this node's space, by way of the world.
  const auto place = [&](Vec2 pixel) {
    return toNode.Point(camera.ScreenToWorld({pixel.x, height - pixel.y}));
  };
  for (const Filled& filled : rectangles_) {
    const Rect a = filled.area;
    const Color c = filled.color;
    // Bottom left, bottom right, top right, top left, as the painter wants them.
    const std::array<Vertex, 4> corners{
        Vertex{place({a.min.x, a.max.y}), {white.uv.min.x, white.uv.min.y}, c},
        Vertex{place({a.max.x, a.max.y}), {white.uv.max.x, white.uv.min.y}, c},
        Vertex{place({a.max.x, a.min.y}), {white.uv.max.x, white.uv.max.y}, c},
        Vertex{place({a.min.x, a.min.y}), {white.uv.min.x, white.uv.max.y}, c},
    };
    painter.Quad(*white.texture, corners, material);
  }
}

Rect ScreenRectBetween(Vec2 corner1, Vec2 corner2) {
  const float height = TheScreen().Size().y;
  const Vec2 a{corner1.x, height - corner1.y};
  const Vec2 b{corner2.x, height - corner2.y};
  // Sorted after the flip, which swaps upper and lower: in a height of 1000, (50, 900) and (20,
  // 300) become (50, 100) and (20, 700), giving (20, 100) to (50, 700).
  return {glm::min(a, b), glm::max(a, b)};
}

}  // namespace mv
