/*
 * Renders a drawing's SVG through librsvg and cairo into a canvas and copies a box of it out as
 * RGBA bytes. A whole drawing keeps the full canvas and its own size and pivot. A part is rendered
 * alone at its place in the full canvas, then cropped to its ink, so its size and pivot are worked
 * out anew from the crop.
 */
#include "bake/pictures/raster.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

namespace mv::bake {
namespace {

/// One texel to a pixel in a window of 1440 by 2560.
constexpr float kTexelsPerPixel = 4.0f / 3;
constexpr int kBlock = 8;
constexpr int kLongestSide = 4088;
/// Clear texels around a part, so that its edge stays smooth when it is small or turned.
constexpr int kPartMargin = 4;

// Rounds up to a multiple of 8, and to 8 at least: 133.3 texels become 136. The small allowance
// keeps a rounding error just above a whole block from adding another.
int WholeBlocks(float texels) {
  return std::max(1, static_cast<int>(std::ceil(texels / kBlock - 0.001f))) * kBlock;
}

// Left and top may be negative, and the box may reach past the canvas, since the margin is added
// without clamping.
struct Box {
  int left, top, columns, rows;
};

/// The whole drawing's area, in cairo's premultiplied ARGB.
class Canvas {
 public:
  explicit Canvas(const Drawing& drawing)
      : columns(WholeBlocks(drawing.width * drawing.resolution * kTexelsPerPixel)),
        rows(WholeBlocks(drawing.height * drawing.resolution * kTexelsPerPixel)) {
    if (std::max(columns, rows) > kLongestSide) {
      throw std::runtime_error("it is too large; lower its data-resolution");
    }
    // The new texels are zero, which is clear, so cairo draws on an empty ground.
    texels_.resize(columns * rows);
    Draw(drawing);
  }

  /// Clear beyond the edges.
  std::uint32_t At(int x, int y) const {
    return x >= 0 && y >= 0 && x < columns && y < rows ? texels_[y * columns + x] : 0;
  }

  // Right and bottom lie one past the last ink. Ink in columns 10 to 29 gives a left of 6 and,
  // from 20 + 8 texels, a width of 32; the spare texels fall on the right.
  Box InkBox() const {
    int left = columns, top = rows, right = 0, bottom = 0;
    for (int y = 0; y < rows; ++y) {
      for (int x = 0; x < columns; ++x) {
        if (At(x, y) == 0) continue;
        left = std::min(left, x), right = std::max(right, x + 1);
        top = std::min(top, y), bottom = y + 1;
      }
    }
    // A variant may leave a part empty.
    if (right == 0) return {0, 0, kBlock, kBlock};
    return {left - kPartMargin, top - kPartMargin, WholeBlocks(right - left + 2 * kPartMargin),
            WholeBlocks(bottom - top + 2 * kPartMargin)};
  }

  const int columns;
  const int rows;

 private:
  void Draw(const Drawing& drawing) {
    g_autoptr(GError) error = nullptr;
    const auto* text = reinterpret_cast<const guint8*>(drawing.svg.data());
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> svg(
        rsvg_handle_new_from_data(text, drawing.svg.size(), &error), g_object_unref);
    if (!svg) throw std::runtime_error(error->message);

    // Cairo draws straight into texels_, which must not be resized while the surface lives. The
    // context is declared after the surface and so is released before it.
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(texels_.data()),
                                            CAIRO_FORMAT_ARGB32, columns, rows, columns * 4),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(surface.get()),
                                                                   cairo_destroy);
    // The sides are rounded to blocks separately, so each has its own scale: a width of 100 pixels
    // on 136 columns is scaled by 1.36.
    cairo_scale(cairo.get(), 1.0 * columns / drawing.width, 1.0 * rows / drawing.height);
    const RsvgRectangle viewport{0, 0, drawing.width, drawing.height};
    const std::string layer = drawing.part ? "#" + drawing.part->id : "";
    if (!rsvg_handle_render_layer(svg.get(), cairo.get(), drawing.part ? layer.c_str() : nullptr,
                                  &viewport, &error)) {
      throw std::runtime_error(error->message);
    }
    // Cairo may hold drawing back until the flush, and the texels are read directly afterwards.
    cairo_surface_flush(surface.get());
  }

  std::vector<std::uint32_t> texels_;
};

std::string ToRgba(const Canvas& canvas, Box box) {
  std::string bytes;
  bytes.reserve(box.columns * box.rows * 4);
  for (int y = box.top; y < box.top + box.rows; ++y) {
    for (int x = box.left; x < box.left + box.columns; ++x) {
      const std::uint32_t argb = canvas.At(x, y);
      // Takes red, green, blue and then alpha out of the word, whatever the machine's byte order:
      // 0x80402010 becomes 40 20 10 80.
      for (int shift : {16, 8, 0, 24}) bytes.push_back(static_cast<char>(argb >> shift));
    }
  }
  return bytes;
}

}  // namespace

Raster Rasterize(const Drawing& drawing) {
  const Canvas canvas(drawing);
  const Box box = drawing.part ? canvas.InkBox() : Box{0, 0, canvas.columns, canvas.rows};
  Raster raster{.columns = box.columns,
                .rows = box.rows,
                .texels = ToRgba(canvas, box),
                .size = {drawing.width, drawing.height},
                .pivot = drawing.pivot};
  if (drawing.part) {
    const float texelWidth = drawing.width / canvas.columns;
    const float texelHeight = drawing.height / canvas.rows;
    const auto [x, y] = drawing.part->joint;
    raster.size = {box.columns * texelWidth, box.rows * texelHeight};
    // With texels half a pixel wide, a joint at x 50 lies at texel 100; in a box from 84 that is
    // 32 wide, this gives 0.5. The second value is flipped because pivots count upwards.
    raster.pivot = {(x / texelWidth - box.left) / box.columns,
                    1 - (y / texelHeight - box.top) / box.rows};
  }
  return raster;
}

}  // namespace mv::bake
