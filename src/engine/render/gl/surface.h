// A GL texture, which can also be drawn into.
#pragma once

#include "engine/render/bitmap.h"

namespace mv::gl {

/// Needs a current GL context for as long as it lives.
class Surface {
 public:
  enum class Format { Color, OneChannel };

  Surface(int width, int height, Format format = Format::Color);
  ~Surface();
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  Vec2 Size() const { return size_; }
  /// A surface of one channel keeps the red.
  void Write(const Bitmap& texels, int x, int y);
  void BindForSampling(int unit) const;
  /// Made on first use.
  unsigned Framebuffer();

 private:
  Vec2 size_;
  Format format_;
  unsigned texture_ = 0;
  unsigned framebuffer_ = 0;
};

}  // namespace mv::gl
