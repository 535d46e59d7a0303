// The base of every component that draws, and how the order of drawing is decided.
//
// Renderers are drawn by sorting layer, then by order in the layer, then in the order of the tree.
// A `SortingGroup` takes one place in that order for all that is below it. A component that is
// not running has no effect on drawing.
#pragma once

#include <cstdint>
#include <span>

#include "engine/core/math.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"
#include "engine/scene/draw_revision.h"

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
    /// The texture is a distance field with its edge at 0.5, moved outwards by `amount`. An outline
    /// is a grown copy under the letter. It takes only the alpha of the renderer's colour.
    Glyph,
  };
  Kind kind = Kind::Normal;
  float amount = 1;
  Color color = kWhite;
  /// For a glyph, how much its field changes from one texel to the next.
  float fieldPerTexel = 0;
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
  /// A border takes up its pixels times `borderScale`, and shrinks where the area is too small.
  void DrawSliced(const Picture& picture, Rect area, float borderScale, const Material& material);

 protected:
  /// A quad that must look as sharp as its neighbours, however far it is stretched.
  virtual void Slice(const Texture& texture, std::span<const Vertex, 4> corners,
                     const Material& material, float /*texelsPerUnit*/) {
    Quad(texture, corners, material);
  }
};

class Renderer : public Component {
 public:
  Drawn<Color> color = kWhite;
  Drawn<Sorting> sorting;
  Drawn<Material> material;
  Drawn<MaskInteraction> maskInteraction = MaskInteraction::None;
  /// For parts of the interface: in a group that is `inTreeOrder`, `sorting` is ignored. Without
  /// it a renderer keeps its own sorting there, among whatever surrounds that group.
  Drawn<bool> followsTreeOrder = false;
  /// Not shown: what it draws becomes part of the mask, as far as it is opaque. Edges may be soft.
  Drawn<bool> isMask = false;

  /// Called for drawing only, so it must not change anything that the game can see.
  virtual void Draw(Painter& painter) const = 0;
};

class SortingGroup : public Component {
 public:
  Drawn<Sorting> sorting;
  /// A canvas: it holds only what `followsTreeOrder`, and draws that in the order of the tree.
  Drawn<bool> inTreeOrder = false;
  /// As for a renderer.
  Drawn<bool> followsTreeOrder = false;
  /// Leaves the groups and clip rectangles above it, and takes its own place in the global order.
  Drawn<bool> breaksOut = false;
};

/// Fades its node and all below it.
class AlphaGroup : public Component {
 public:
  Drawn<float> alpha = 1;
  Drawn<bool> ignoreParentGroups = false;
};

/// Cuts off what its node and those below it draw outside a rectangle. The cut stays upright.
class ClipRect : public Component {
 public:
  /// In the node's space.
  virtual Rect ClipArea() const = 0;
};

/// Keeps masks local: those on or below its node act only there, and no others do.
class MaskScope : public Component {};

}  // namespace mv
