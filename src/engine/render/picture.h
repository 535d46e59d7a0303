// The baked pictures, by name.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace mv {

/// A baked image on disk: a picture, or a page of glyphs. It is loaded the first time it is
/// drawn and known by its address from then on, so it must live as long as the content does.
struct Texture {
  /// Relative to the content folder.
  std::string file;
  /// In texels. Texture coordinates run from (0, 0) at the top left to (1, 1).
  Vec2 size;
  /// The encoded image itself, for one that arrived at run time rather than with the content.
  std::string bytes;
};

struct Picture {
  std::string name;
  const Texture* texture = nullptr;
  /// `uv.min` belongs to the picture's bottom left corner.
  Rect uv;
  /// In pixels of the virtual screen, whatever the texture's own resolution.
  Vec2 size;
  /// From (0, 0) at the bottom left to (1, 1).
  Vec2 pivot{0.5f, 0.5f};
  /// The margins that slicing does not stretch, in the pixels of `size`.
  Vec2 borderLeftBottom;
  Vec2 borderRightTop;
  /// Of a part of a larger drawing: where its pivot lies there, in pixels from that drawing's own.
  std::optional<Vec2> joint;
};

/// By its path under content/art: "drops/red". A name that does not exist is logged as an error
/// and gives null; an empty name just gives null.
const Picture* FindPicture(std::string_view name);

/// Logs nothing.
bool HasPicture(std::string_view name);

/// The names that start with `prefix`, sorted.
std::vector<std::string> PictureNames(std::string_view prefix = {});

/// A picture of an encoded image (PNG, JPEG) that arrived at run time, such as a friend's, or null
/// if it does not decode. It lives for the rest of the run; the same bytes give the same picture.
const Picture* PictureFromBytes(const std::string& bytes);

/// Plain white, 100 pixels square, for dark layers and bars.
const Picture& WhitePicture();

}  // namespace mv
