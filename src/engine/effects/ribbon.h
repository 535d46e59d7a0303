// Bands of light: the `Trail` that a moving node leaves, and a `Line` through given points. Both
// are tinted by their `color`, and glow with an additive `material`.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/effects/pose_history.h"
#include "engine/render/renderer.h"

namespace mv {

/// A picture stretched along a path: its right edge lies at the head, its left edge at the tail.
class Ribbon : public Renderer {
 public:
  Drawn<const Picture*> picture;
  /// In world units, whatever the node's scale.
  Drawn<float> headWidth;
  Drawn<float> tailWidth;
  Drawn<Color> headColor = kWhite;
  Drawn<Color> tailColor = kWhite;

 protected:
  Ribbon(float width, std::string_view pictureName);
  /// `path` is in world space, tail first.
  void DrawAlong(std::span<const Vec2> path, Painter& painter) const;
};

/// Narrows and fades towards its tail, unless told otherwise. Deactivating its node clears it.
class Trail : public Ribbon {
 public:
  explicit Trail(float seconds = 0.3f, float width = 0.3f,
                 std::string_view pictureName = "fx/ribbon");

  /// Call it after putting the node somewhere else, or the jump leaves a streak.
  void Clear() { history_.Clear(); }

  void OnDisable() override { Clear(); }
  void LateUpdate() override;
  void Draw(Painter& painter) const override;

  /// How long a point of it lasts, in seconds. 0 clears it.
  float time;

 private:
  PoseHistory history_;
};

class Line : public Ribbon {
 public:
  explicit Line(float width = 0.3f, std::string_view pictureName = "fx/ribbon");

  void Draw(Painter& painter) const override;

  /// In world space, from the tail to the head.
  Drawn<std::vector<Vec2>> points;
};

}  // namespace mv
