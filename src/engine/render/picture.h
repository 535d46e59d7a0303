// One picture in the baked atlases.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace mv {

/// A baked image on disk. The drawing backend uploads it the first time it is drawn.
struct Texture {
  /// Relative to the content folder.
  std::string file;
  Vec2 size;
};

struct Picture {
  std::string name;
  const Texture* texture = nullptr;
  /// `uv.min` belongs to the picture's bottom left corner.
  Rect uv;
  /// In pixels of the virtual screen, whatever the atlas's own resolution.
  Vec2 size;
  /// From (0, 0) at the bottom left to (1, 1).
  Vec2 pivot{0.5f, 0.5f};
  /// The margins that slicing does not stretch, in the pixels of `size`.
  Vec2 borderLeftBottom;
  Vec2 borderRightTop;
};

/// By its path under content/art: "drops/red". A name that does not exist is logged as an error
/// and gives null; an empty name just gives null.
const Picture* FindPicture(std::string_view name);

/// Plain white, for dark layers and bars.
const Picture& WhitePicture();

}  // namespace mv
