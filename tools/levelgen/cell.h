// One cell of a design's picture: marks that each may have a number, as in "Rg2" or "nB12".
#pragma once

#include <map>
#include <string>

#include "board/records/level_data.h"

namespace mv::levelgen {

class Cell {
 public:
  /// Throws on a mark that means nothing.
  explicit Cell(const std::string& token = "#");

  bool Has(char mark) const { return marks_.contains(mark); }
  bool HasAny(std::string_view marks) const;
  /// 1 for a mark without a number.
  int Number(char mark) const { return marks_.at(mark); }
  /// `None` if it names no colour.
  BasicMatch3::DropType Color() const;
  /// A random colour if it names no drop.
  BasicMatch3::DropData Drop() const;

  /// Puts the tile and what stands on it into the level, but for what covers several tiles.
  void AddTo(BasicMatch3::LevelData& level, int tile) const;

 private:
  std::map<char, int> marks_;
};

}  // namespace mv::levelgen
