// The base of every component that draws, and how the order of drawing is decided.
//
// Renderers are drawn by sorting layer, then by order in the layer, then in the order of the tree.
// A `SortingGroup` takes one place in that order for all that is below it.
#pragma once

#include <cstdint>
#include <span>

#include "engine/core/math.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace mv {

/// Higher layers are drawn later. The game names its own.
enum class SortingLayer : int { Default = 0 };

struct Sorting {
  SortingLayer layer = SortingLayer::Default;
  int order = 0;
  auto operator<=>(const Sorting&) const = default;
};

enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

struct Material {
  enum class Kind {
    Normal,
    Additive,
    /// `amount` of the colour is drained.
    Grey,
    /// Lit from within: `amount` of the way to `color`.
    Glow,
    /// `amount` of it is eaten away, with an edge of `color`.
    Dissolve,
    /// The texture is a glyph's distance field, grown by `amount` and outlined in `color`.
    Glyph,
  };
  Kind kind = Kind::Normal;
  float amount = 1;
  Color color = kWhite;
};

struct Vertex {
  Vec2 position;
  Vec2 uv;
  Color color;
};

/// What a renderer draws with. Positions are in the space of the renderer's node. The painter
/// multiplies colours by the renderer's own and by the alpha of the groups above it.
class Painter {
 public:
  virtual ~Painter() = default;

  /// Four corners: bottom left, bottom right, top right, top left.
  virtual void Quad(const Texture& texture, std::span<const Vertex, 4> corners,
                    const Material& material) = 0;

  /// The picture at its own size in pixels, with its pivot at the origin of `placement`.
  void Draw(const Picture& picture, const Affine& placement, Color color, const Material& material);
  /// The picture stretched over `area`, but for its borders, which are scaled by `borderScale`.
  void DrawSliced(const Picture& picture, Rect area, float borderScale, const Material& material);
};

class Renderer : public Component {
 public:
  Color color = kWhite;
  Sorting sorting;
  Material material;
  MaskInteraction maskInteraction = MaskInteraction::None;

  /// Called for drawing only, so it must not change anything that the game can see.
  virtual void Draw(Painter& painter) const = 0;
};

class SortingGroup : public Component {
 public:
  Sorting sorting;
};

}  // namespace mv
