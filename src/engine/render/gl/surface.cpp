/*
 * Owns a GL texture that can be filled from bitmaps, sampled, or drawn into through a framebuffer
 * made on first request.
 */
#include "engine/render/gl/surface.h"

#include <GLES3/gl3.h>

namespace mv::gl {

Surface::Surface(int width, int height, Format format) : size_(width, height), format_(format) {
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  // Storage is fixed at one level, hence the filter below that needs no smaller ones.
  glTexStorage2D(GL_TEXTURE_2D, 1, format == Format::Color ? GL_RGBA8 : GL_R8, width, height);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Surface::~Surface() {
  // A surface that was never drawn into still has framebuffer 0 here, which GL ignores.
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteTextures(1, &texture_);
}

void Surface::Write(const Bitmap& texels, int x, int y) {
  const auto upload = [&](GLenum channels, const void* bytes) {
    glBindTexture(GL_TEXTURE_2D, texture_);
    // Rows of single bytes can have any length. With GL's default alignment of 4, a row of 5 bytes
    // would be read as 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, texels.Width(), texels.Height(), channels,
                    GL_UNSIGNED_BYTE, bytes);
  };
  const std::span pixels(&texels.At(0, 0), texels.Width() * texels.Height());
  if (format_ == Format::Color) return upload(GL_RGBA, pixels.data());
  // A one channel surface keeps only the red of each pixel.
  std::vector<std::uint8_t> reds(pixels.size());
  std::ranges::transform(pixels, reds.begin(), &Pixel::r);
  upload(GL_RED, reds.data());
}

void Surface::BindForSampling(int unit) const {
  // The unit stays active afterwards, so a later texture bind lands on it too.
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, texture_);
}

// Only the first call leaves the framebuffer bound, so callers must bind the result themselves.
unsigned Surface::Framebuffer() {
  if (!framebuffer_) {
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
  }
  return framebuffer_;
}

}  // namespace mv::gl
