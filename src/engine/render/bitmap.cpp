/*
 * Copies, shrinks and saves bitmaps whose rows lie one after another in memory.
 */
#include "engine/render/bitmap.h"

#include <stb_image_write.h>

namespace mv {

void Bitmap::Paste(const Bitmap& other, int x, int y) {
  // Clips to this bitmap: pasting 10 columns at x = -3 copies 7, starting from the other's column
  // 3.
  const int left = std::max(x, 0);
  const int count = std::min(x + other.width_, width_) - left;
  if (count <= 0) return;
  for (int row = std::max(y, 0); row < std::min(y + other.height_, height_); ++row) {
    std::copy_n(&other.At(left - x, row - y), count, &At(left, row));
  }
}

Bitmap Bitmap::Halved() const {
  // An odd last row or column is dropped, so 5 becomes 2.
  Bitmap half(width_ / 2, height_ / 2);
  for (int y = 0; y < half.height_; ++y) {
    for (int x = 0; x < half.width_; ++x) {
      const Pixel* upper = &At(2 * x, 2 * y);
      const Pixel* lower = upper + width_;
      const auto mean = [&](std::uint8_t Pixel::*channel) -> std::uint8_t {
        // Adding 2 rounds to nearest: 1, 1, 1 and 0 give 1, not 0.
        return (upper[0].*channel + upper[1].*channel + lower[0].*channel + lower[1].*channel + 2) /
               4;
      };
      half.At(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
    }
  }
  return half;
}

void Bitmap::SavePng(const std::string& path) const {
  if (pixels_.empty() || !stbi_write_png(path.c_str(), width_, height_, 4, pixels_.data(), 0)) {
    throw std::runtime_error("cannot write " + path);
  }
}

}  // namespace mv
