/*
 * Decides which characters each font of fonts.json is baked with, and writes the index that lists
 * them. ReadFontRecipes goes through the fonts in file order, giving each its ranges, its sample
 * and the characters of its languages. Then TakeLeftovers offers what the language tables still
 * lack to the fonts in the same order. The order of the entries therefore matters: the first
 * font's characters are not repeated for later languages, and earlier fonts choose first among the
 * leftovers.
 */
#include "bake/fonts/font_recipes.h"

#include <fontconfig/fontconfig.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>

namespace mv::bake {
namespace {

using nlohmann::json;
using Characters = std::set<char32_t>;

// Allows comments in the file, and puts the file's name in front of a parse error, which would
// otherwise not say where it arose.
json ReadJson(const fs::path& file) {
  try {
    return json::parse(ReadFile(file), nullptr, true, /*ignore_comments=*/true);
  } catch (const json::exception& error) {
    throw std::runtime_error(file.string() + ": " + error.what());
  }
}

/// From hexadecimal code points and ranges of them: "20-7e 2026".
Characters InRanges(const std::string& ranges) {
  Characters characters;
  std::istringstream words(ranges);
  for (std::string word; words >> word;) {
    // Without a dash, `find` gives npos and adding 1 wraps to 0, so a single code point is its own
    // last. For "20-7e" this reads 7e, while the `stoul` below stops at the dash and reads 20.
    const char32_t last = std::stoul(word.substr(word.find('-') + 1), nullptr, 16);
    for (char32_t c = std::stoul(word, nullptr, 16); c <= last; ++c) characters.insert(c);
  }
  return characters;
}

/// The printable characters of all the strings in `value`.
void Collect(const json& value, Characters& characters) {
  // Goes down through arrays and objects alike. Iterating an object visits its values, so its keys
  // add no characters.
  if (value.is_structured()) {
    for (const json& item : value) Collect(item, characters);
  } else if (value.is_string()) {
    const std::string& text = value.get_ref<const std::string&>();
    const auto* bytes = reinterpret_cast<const FcChar8*>(text.data());
    // The parser has refused malformed UTF-8, so each step moves on.
    for (std::size_t at = 0; at < text.size();) {
      FcChar32 character = 0;
      at += FcUtf8ToUcs4(bytes + at, &character, text.size() - at);
      // Drops line breaks, tabs and the other control characters below the space.
      if (character >= ' ') characters.insert(character);
    }
  }
}

bool AnyHas(const std::vector<FontRecipe>& fonts, char32_t character) {
  return std::ranges::any_of(
      fonts, [&](const FontRecipe& font) { return font.characters.contains(character); });
}

FontRecipe WithRanges(const json& entry) {
  const int pixelsPerEm = entry.at("pixelsPerEm");
  FontRecipe font{entry.at("name"), entry.value("sample", ""), pixelsPerEm,
                  entry.value("embolden", 0.f),
                  Typeface(entry.at("family"), entry.at("style"), pixelsPerEm)};
  for (const char32_t c : InRanges(entry.value("ranges", ""))) {
    // A range may name more than the typeface holds. What it lacks is left out here, and can still
    // go to another font as a leftover if a table uses it.
    if (font.face.Has(c)) font.characters.insert(c);
  }
  return font;
}

/// Those of the font's sample and of its languages' tables.
Characters OwnCharacters(const Folders& folders, const json& entry) {
  Characters characters;
  Collect(entry.value("sample", ""), characters);
  for (const std::string language : entry.value("languages", json::array())) {
    const fs::path table = folders.baked / "lang" / (language + ".json");
    // A language whose table has not been baked adds nothing, rather than stopping the bake.
    if (fs::exists(table)) Collect(ReadJson(table), characters);
  }
  return characters;
}

// Gives each character that no font has yet to the first font that holds its glyph and accepts it.
// `entries` and `fonts` must run in parallel, as the index links a font to its entry.
void TakeLeftovers(std::vector<FontRecipe>& fonts, const json& entries, const Characters& wanted) {
  for (std::size_t i = 0; i < fonts.size(); ++i) {
    const Characters accepted = InRanges(entries[i].value("accepts", ""));
    for (const char32_t c : wanted) {
      // Asked anew for each character, so one that an earlier font has just taken is not taken
      // twice.
      if (AnyHas(fonts, c) || !fonts[i].face.Has(c)) continue;
      // A font without "accepts" takes whatever its typeface can draw.
      if (accepted.empty() || accepted.contains(c)) fonts[i].characters.insert(c);
    }
  }
}

}  // namespace

std::vector<FontRecipe> ReadFontRecipes(const Folders& folders) {
  const json entries = ReadJson(folders.source / "fonts/fonts.json");
  std::vector<FontRecipe> fonts;
  for (const json& entry : entries) {
    FontRecipe font = WithRanges(entry);
    for (const char32_t c : OwnCharacters(folders, entry)) {
      // Digits and Latin letters look the same in every language.
      const bool isShared = !fonts.empty() && fonts.front().characters.contains(c);
      if (!isShared && font.face.Has(c)) font.characters.insert(c);
    }
    fonts.push_back(std::move(font));
  }

  Characters inTables;
  // Reads the tables of all languages, including those that no font names, once each font has its
  // own characters.
  for (const fs::path& table : FilesBelow(folders.baked / "lang", ".json")) {
    Collect(ReadJson(table), inTables);
  }
  TakeLeftovers(fonts, entries, inTables);
  return fonts;
}

// Writes each font's characters as one UTF-8 string, next to its name and sample. It has to follow
// ReadFontRecipes, which settles the sets.
std::string FontIndex(const std::vector<FontRecipe>& fonts) {
  json index = json::array();
  for (const FontRecipe& font : fonts) {
    std::string characters;
    for (const char32_t c : font.characters) {
      FcChar8 bytes[FC_UTF8_MAX_LEN];
      // FcUcs4ToUtf8 returns how many bytes it wrote, which marks the end of the part to append.
      characters.append(bytes, bytes + FcUcs4ToUtf8(c, bytes));
    }
    index.push_back({{"name", font.name}, {"sample", font.sample}, {"characters", characters}});
  }
  return index.dump(1);
}

}  // namespace mv::bake
