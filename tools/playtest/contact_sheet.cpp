/*
 * Lays labelled images out in rows and draws them onto one bitmap. Add fixes each cell's place at
 * once from a running cursor and widens the sheet's extent, while nothing is drawn until SavePng
 * makes a bitmap of that extent and pastes label and image cell by cell.
 */
#include "playtest/contact_sheet.h"

#include <stb/stb_easy_font.h>

namespace mv::playtest {
namespace {

constexpr int kWidestRow = 1600;
constexpr int kGap = 8;
constexpr int kLabelHeight = 14;
constexpr Pixel kPaper{24, 22, 32, 255};
constexpr Pixel kInk{235, 230, 240, 255};

// Labels have a font of their own, so that a sheet can still show what is wrong with the game's.
void Write(Bitmap& sheet, std::string label, int x, int y) {
  struct Corner {
    float x, y, z;
    std::uint32_t color;
  };
  constexpr int kMostStrokesPerLetter = 16;
  std::ranges::replace_if(
      label, [](char c) { return c < ' ' || c > '~'; }, '?');
  std::vector<std::array<Corner, 4>> strokes(label.size() * kMostStrokesPerLetter);
  // The print returns how many four-cornered strokes it wrote, so the resize cuts off the unused
  // rest of the buffer.
  strokes.resize(stb_easy_font_print(x, y, label.data(), nullptr, strokes.data(),
                                     strokes.size() * sizeof strokes[0]));
  for (const auto& stroke : strokes) {
    const Corner &from = stroke[0], &to = stroke[2];
    sheet.Paste(Bitmap(to.x - from.x, to.y - from.y, kInk), from.x, from.y);
  }
}

}  // namespace

void ContactSheet::Add(std::string label, Bitmap image) {
  const int width = std::max(image.Width(), stb_easy_font_width(label.data())) + kGap;
  const int height = image.Height() + kLabelHeight + kGap;
  // At x_ 1500 a cell 208 wide would reach 1708, past 1600, and starts a new row. An image too
  // wide for any row still gets placed: ending an empty row leaves y_ as it was.
  if (columns_ > 0 ? cellsInRow_ == columns_ : x_ + width > kWidestRow) EndRow();
  cells_.push_back({std::move(label), std::move(image), x_ + kGap, y_ + kGap});
  ++cellsInRow_;
  x_ += width;
  width_ = std::max(width_, x_);
  height_ = std::max(height_, y_ + height);
}

void ContactSheet::EndRow() {
  cellsInRow_ = 0;
  x_ = 0;
  y_ = height_;
}

void ContactSheet::SavePng(const std::string& path) const {
  if (cells_.empty()) throw std::runtime_error("there is nothing to put on the sheet");
  Bitmap sheet(width_ + kGap, height_ + kGap, kPaper);
  for (const auto& [label, image, x, y] : cells_) {
    Write(sheet, label, x, y);
    sheet.Paste(image, x, y + kLabelHeight);
  }
  sheet.SavePng(path);
}

}  // namespace mv::playtest
