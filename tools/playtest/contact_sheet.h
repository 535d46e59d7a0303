// Many labelled images laid out on one, to be judged at a glance.
#pragma once

#include <string>
#include <vector>

#include "engine/render/bitmap.h"

namespace mv::playtest {

class ContactSheet {
 public:
  /// With no number of columns, rows are filled until the sheet is about as wide as a desktop.
  explicit ContactSheet(int columns = 0) : columns_(columns) {}

  void Add(std::string label, Bitmap image);
  /// The next image starts a row.
  void EndRow();
  /// Throws if the sheet is empty or the file cannot be written.
  void SavePng(const std::string& path) const;

 private:
  struct Cell {
    std::string label;
    Bitmap image;
    int x, y;
  };

  int columns_;
  std::vector<Cell> cells_;
  int cellsInRow_ = 0;
  /// Where the next cell goes, and how far the cells reach.
  int x_ = 0, y_ = 0;
  int width_ = 0, height_ = 0;
};

}  // namespace mv::playtest
