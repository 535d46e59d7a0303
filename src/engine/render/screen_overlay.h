// Rectangles in screen pixels, asked for anew in every tick and drawn over everything: an
// immediate-mode pass for what follows the pointer, such as a drag box.
#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace mv {

/// Its own sorting layer, above any that the game names.
inline constexpr SortingLayer kOverlayLayer{1 << 20};

/// What was asked for in a tick is drawn after it and forgotten as the next tick begins, so a
/// rectangle stays on screen only while its owner keeps asking for it.
class ScreenOverlay : public Renderer {
 public:
  /// `area` in pixels of the virtual screen, from its top left corner down, as an interface lays
  /// out.
  void Fill(Rect area, Color fill);
  /// A frame of `thickness` pixels just inside `area`: its top, left, right and bottom strips.
  void Frame(Rect area, float thickness, Color border);

  struct Filled {
    Rect area;
    Color color;
  };
  /// This tick's rectangles, in the order they were asked for.
  const std::vector<Filled>& Rectangles() const { return rectangles_; }

  void OnCreate() override;
  void Draw(Painter& painter) const override;

 private:
  std::vector<Filled> rectangles_;
};

/// A rectangle of screen pixels from the top left, from two corners in screen pixels from the
/// bottom left, in any order.
Rect ScreenRectBetween(Vec2 corner1, Vec2 corner2);

}  // namespace mv
