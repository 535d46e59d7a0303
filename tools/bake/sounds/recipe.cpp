/*
 * Turns recipe text into the chapters of a RecipeBook, and pitch words into hertz. Read cuts a
 * text into blocks, a heading with its indented lines, and parses each block once for every member
 * of its family. Choices are put in before a line is split into words, so a choice may be part of
 * a word or several settings. The place of each line travels with it, so that even a setting
 * refused long after reading is reported at its file and line.
 */
#include "bake/sounds/recipe.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iomanip>
#include <sstream>
#include <stdexcept>

namespace mv::bake {
namespace {

struct SourceLine {
  std::string place;
  std::string text;
};
using Block = std::vector<SourceLine>;

[[noreturn]] void FailAt(std::string_view place, std::string_view reason) {
  throw std::runtime_error(fmt::format("{}: {}", place, reason));
}

std::optional<float> ParseNumber(std::string_view text) {
  float number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  // The number must fill the whole text: "0.5s" is refused, and so are "inf" and "nan", which
  // from_chars itself accepts.
  if (error != std::errc() || end != text.end() || !std::isfinite(number)) return std::nullopt;
  return number;
}

std::vector<Block> SplitIntoBlocks(std::string_view fileName, const std::string& text) {
  std::vector<Block> blocks;
  std::istringstream lines(text);
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    const std::string place = fmt::format("{}:{}", fileName, ++number);
    // The blank put in front lets a # in the first column open a comment too. In "C4 # low" the
    // padded search gives 3, which keeps "C4 "; "F#4" has no blank before its # and stays whole.
    line = line.substr(0, (" " + line).find(" #"));  // within a word, # is a sharp
    if (line.find_first_not_of(' ') == std::string::npos) continue;
    // Only a space indents: a line that starts with anything else, even a tab, opens a new block.
    if (line.front() != ' ') blocks.emplace_back();
    if (blocks.empty()) FailAt(place, "this line belongs under a heading");
    blocks.back().push_back({place, line});
  }
  return blocks;
}

/// The line with each `{a|b|c}` replaced by the choice for one member of the family.
std::string Choose(const SourceLine& line, std::size_t member, std::size_t members) {
  std::string text = line.text;
  for (std::size_t open; (open = text.find('{')) != std::string::npos;) {
    const std::size_t close = text.find('}', open);
    if (close == std::string::npos) FailAt(line.place, "a { is never closed");
    std::vector<std::string> choices;
    std::istringstream list(text.substr(open + 1, close - open - 1));
    for (std::string choice; std::getline(list, choice, '|');) choices.push_back(choice);
    if (choices.size() != members) FailAt(line.place, fmt::format("{} choices needed", members));
    text.replace(open, close - open + 1, choices[member]);
  }
  return text;
}

RecipeLine ParseLine(const std::string& place, const std::string& text) {
  RecipeLine line{.place = place};
  std::istringstream words(text);
  // A word that opens with a double quote runs to the closing one, and so may hold spaces.
  for (std::string word; words >> std::quoted(word);) {
    const std::size_t equals = word.find('=');
    if (equals == std::string::npos) {
      line.words.push_back(word);
    } else if (const std::optional<float> value = ParseNumber(word.substr(equals + 1))) {
      line.settings[word.substr(0, equals)] = *value;
    } else {
      line.Fail(fmt::format("\"{}\" sets no number", word));
    }
  }
  if (line.words.empty()) line.Fail("a line begins with a word");
  return line;
}

Recipe ParseMember(const Block& block, std::size_t member, std::size_t members) {
  Recipe recipe;
  for (const SourceLine& source : block) {
    const std::string text = Choose(source, member, members);
    // Taken after the choice, so that editing one member's choice leaves the text of the other
    // members unchanged.
    recipe.text += text + '\n';
    (&source == &block.front() ? recipe.heading : recipe.lines.emplace_back()) =
        ParseLine(source.place, text);
  }
  if (recipe.lines.empty()) recipe.heading.Fail("nothing stands under this heading");
  return recipe;
}

}  // namespace

float RecipeLine::Get(std::string_view key, float fallback) const {
  const auto found = settings.find(key);
  return found == settings.end() ? fallback : found->second;
}

// Get answers an unknown key with its fallback, so a misspelt setting goes unnoticed unless this
// is called.
void RecipeLine::Allow(std::string_view keys) const {
  for (const auto& [key, value] : settings) {
    // Blanks round both make only whole keys match: "verb" is not found in "reverb room".
    if (fmt::format(" {} ", keys).find(fmt::format(" {} ", key)) == std::string::npos) {
      Fail(fmt::format("\"{}\" is none of: {}", key, keys));
    }
  }
}

void RecipeLine::Fail(std::string_view reason) const { FailAt(place, reason); }

void RecipeBook::Read(std::string_view fileName, const std::string& text) {
  const std::map<std::string, Chapter*> chapters{
      {"voice", &voices}, {"phrase", &phrases}, {"sound", &sounds}, {"music", &music}};
  for (const Block& block : SplitIntoBlocks(fileName, text)) {
    const std::string& title = block.front().text;
    // The heading sets the size of the family: "sound swap{1|2|3}" has two bars and so three
    // members. Without bars there is one, and any braces below must then hold a single choice.
    const std::size_t members = 1 + std::ranges::count(title.substr(0, title.find('}')), '|');
    for (std::size_t member = 0; member < members; ++member) {
      const Recipe recipe = ParseMember(block, member, members);
      const std::vector<std::string>& words = recipe.heading.words;
      if (words.size() < 2 || !chapters.contains(words[0])) {
        recipe.heading.Fail("a heading is voice, phrase, sound or music, and a name");
      }
      const std::string name = fmt::format("{}", fmt::join(words.begin() + 1, words.end(), " "));
      // A name must be new within its chapter, across all the texts read into this book; emplace
      // leaves the earlier recipe in place.
      if (!chapters.at(words[0])->emplace(name, recipe).second) {
        recipe.heading.Fail(fmt::format("there is already a {} \"{}\"", words[0], name));
      }
    }
  }
}

std::optional<float> ParsePitch(std::string_view word) {
  // The position of a letter is its distance from C in semitones, with blanks for the black keys:
  // C is 0, E 4, F 5, B 11.
  const std::size_t letter = std::string_view("C D EF G A B").find(word.substr(0, 1));
  if (word.size() < 2 || letter == std::string_view::npos) return ParseNumber(word);
  const int accidental = word[1] == '#' ? 1 : word[1] == 'b' ? -1 : 0;
  const std::optional<float> octave = ParseNumber(word.substr(accidental == 0 ? 1 : 2));
  if (!octave) return std::nullopt;
  // A is 9 semitones above C, and octaves are counted from C. "Bb2" gives 11 - 1 - 9 - 24 = -23,
  // about 116.5 Hz.
  const float semitonesAboveA4 = static_cast<int>(letter) + accidental - 9 + 12 * (*octave - 4);
  return 440 * std::exp2(semitonesAboveA4 / 12);
}

}  // namespace mv::bake
