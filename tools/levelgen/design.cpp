/*
 * Reads the text of designs into lists of words and writes it back. ReadDesigns keeps only lines
 * with at least one word, and Has and Setting rely on that when they look at the first.
 */
#include "levelgen/design.h"

#include <sstream>

namespace mv::levelgen {

Words SplitWords(const std::string& text, char separator) {
  Words words;
  std::istringstream stream(text);
  for (std::string word; std::getline(stream, word, separator);) {
    if (!word.empty()) words.push_back(word);
  }
  return words;
}

std::vector<Design> ReadDesigns(const std::string& text) {
  std::vector<Design> designs;
  for (const std::string& line : SplitWords(text, '\n')) {
    // The cut at // comes before the split, so a line that is only a comment yields no words and
    // is skipped.
    const Words words = SplitWords(line.substr(0, line.find("//")));
    if (words.empty()) continue;
    if (words[0] == "level" && words.size() == 2) {
      designs.push_back({words[1]});
    } else if (designs.empty()) {
      throw std::runtime_error("this line belongs to no level: " + line);
    } else {
      designs.back().lines.push_back(words);
    }
  }
  return designs;
}

bool Design::Has(std::string_view keyword) const {
  return std::ranges::any_of(lines, [&](const Words& line) { return line[0] == keyword; });
}

Words Design::Setting(std::string_view keyword) const {
  for (const Words& line : lines) {
    if (line[0] == keyword) return {line.begin() + 1, line.end()};
  }
  return {};
}

std::string Design::ToText() const {
  std::string text = fmt::format("level {}\n", name);
  int rowsLeft = 0;
  for (const Words& line : lines) {
    // The count is set to 8 after a board line, so just the picture's rows are indented and
    // padded. Below zero it has no effect.
    text += rowsLeft-- > 0 ? fmt::format("  {:4}\n", fmt::join(line, " "))
                           : fmt::format("{}\n", fmt::join(line, " "));
    if (line[0] == "board") rowsLeft = BasicMatch3::kWindowSize;
  }
  return text;
}

}  // namespace mv::levelgen
