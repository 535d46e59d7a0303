// Designs the levels that nobody has drawn by hand.
#pragma once

#include <map>

#include "foundation/level_type.h"
#include "levelgen/sketch.h"

namespace mv::levelgen {

class Generator {
 public:
  /// `taughtAt` gives the level that introduces each element and rat. Nothing appears before that.
  Generator(Pieces pieces, std::map<std::string, int> taughtAt)
      : pieces_(std::move(pieces)), taughtAt_(std::move(taughtAt)) {}

  /// Always the same for the same two numbers. Another `variant` is another try at the level.
  Design Generate(int level, int variant) const;

  /// The campaign's rhythm: five hard and two super hard levels in thirty, never two in a row.
  static LevelType TypeOf(int level);

 private:
  class Draft;

  Pieces pieces_;
  std::map<std::string, int> taughtAt_;
};

}  // namespace mv::levelgen
