// A picture in the world, and the mask that a picture makes.
#pragma once

#include <optional>
#include <string_view>

#include "engine/render/renderer.h"

namespace mv {

/// Draws 100 of the picture's pixels to one unit of its node.
class Sprite : public Renderer {
 public:
  explicit Sprite(std::string_view pictureName = {}) : picture(FindPicture(pictureName)) {}

  void SetPicture(std::string_view name) { picture = FindPicture(name); }
  /// In the node's units.
  Vec2 Size() const;
  void Draw(Painter& painter) const override;

  Drawn<const Picture*> picture;
  /// When set, the picture is sliced to this size, in the node's units.
  Drawn<std::optional<Vec2>> slicedSize;
  Drawn<bool> flipX = false;
  Drawn<bool> flipY = false;
};

/// Shows or hides the renderers that have a `maskInteraction`, everywhere or within a `MaskScope`.
/// Masks add up. Where there is none, nothing is inside.
class SpriteMask : public Sprite {
 public:
  explicit SpriteMask(std::string_view pictureName) : Sprite(pictureName) { isMask = true; }
  /// A plain rectangle, in the node's units: the cheapest mask.
  explicit SpriteMask(Vec2 size) {
    picture = &WhitePicture();
    slicedSize = size;
    isMask = true;
  }
};

}  // namespace mv
