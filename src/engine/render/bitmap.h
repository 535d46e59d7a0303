// An image in memory: screenshots, contact sheets, and textures on their way to the screen.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace mv {

struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;

  static Pixel From(Color color) {
    const auto byte = [](float v) { return static_cast<std::uint8_t>(Clamp01(v) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
  }
  bool operator==(const Pixel&) const = default;
};

class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = {})
      : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {}

  int Width() const { return width_; }
  int Height() const { return height_; }
  /// From the top left.
  Pixel& At(int x, int y) { return pixels_[y * width_ + x]; }
  const Pixel& At(int x, int y) const { return pixels_[y * width_ + x]; }

  /// Copies `other` with its top left corner at (x, y), as far as it fits.
  void Paste(const Bitmap& other, int x, int y);
  /// Half as wide and as high.
  Bitmap Halved() const;
  /// Throws, naming the file, if it cannot be written.
  void SavePng(const std::string& path) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Pixel> pixels_;
};

}  // namespace mv
