// A level as a designer writes it: a few lines and a picture. docs/levels.md describes the format.
#pragma once

#include <string>
#include <vector>

#include "board/records/level_data.h"

namespace mv::levelgen {

using BasicMatch3::LevelData;
using Words = std::vector<std::string>;

struct Design {
  /// "7", or "34a" for a level's second version.
  std::string name;
  /// What follows the "level" line.
  std::vector<Words> lines;
  bool isGenerated = false;

  int Number() const { return std::stoi(name); }
  /// The rest of the first line that begins with `keyword`; empty if there is none.
  Words Setting(std::string_view keyword) const;
  bool Has(std::string_view keyword) const;
  std::string ToText() const;
};

/// Every design in the text, in order.
std::vector<Design> ReadDesigns(const std::string& text);

Words SplitWords(const std::string& text, char separator = ' ');

/// Throws, naming the level and the line, if the design is not understood or not fit for play.
LevelData BuildLevel(const Design& design);

}  // namespace mv::levelgen
