/*
 * Loads the list of fonts and answers which of them can draw a text. Each entry's characters are
 * decoded from UTF-8 once, on loading, and the lookups then search that set. ChainFor puts one
 * font in front and ranks the others by how much they add to it.
 */
#include "engine/text/font_list.h"

#include "engine/content/content.h"
#include "engine/content/json.h"
#include "engine/core/log.h"
#include "engine/text/line_breaks.h"
#include "engine/text/utf8.h"

namespace mv {

static void Transfer(JsonFields& json, FontEntry& font) {
  std::string characters;
  json.Record();
  json("name", font.name);
  json("sample", font.sample);
  json("characters", characters);
  font.characters = DecodeUtf8(characters);
}

bool FontEntry::Has(char32_t character) const {
  // The search relies on the sorted order, and Transfer keeps the characters in the order of the
  // file.
  return std::ranges::binary_search(characters, character);
}

FontList FontList::Load(Content& content, std::string_view file) {
  return {FromJson<std::vector<FontEntry>>(content.Read(file))};
}

std::string FontList::MissingCharacters(std::string_view text) const {
  std::u32string missing;
  for (const char32_t c : DecodeUtf8(text)) {
    // Control characters such as a line feed, and zero width spaces, are never reported.
    if (c < ' ' || c == kZeroWidthSpace || missing.find(c) != std::u32string::npos) continue;
    if (std::ranges::none_of(fonts, [&](const FontEntry& font) { return font.Has(c); }))
      missing += c;
  }
  return EncodeUtf8(missing);
}

std::vector<const FontEntry*> FontList::ChainFor(std::u32string_view text,
                                                 std::string_view fontName,
                                                 std::string_view preferredFallback) const {
  std::vector<const FontEntry*> chain;
  for (const FontEntry& font : fonts) chain.push_back(&font);

  if (const auto named = std::ranges::find(chain, fontName, &FontEntry::name);
      named != chain.end()) {
    // Moves the named font to the front and keeps the others in order: A, B, C with C named
    // becomes C, A, B.
    std::rotate(chain.begin(), named, named + 1);
  } else if (!fontName.empty()) {
    LogError("There is no font \"{}\"", fontName);
  }

  // If the front font lacks three characters of the text, a font with all three beats a preferred
  // one with two; at an equal count the preferred one wins. A repeated character counts each time,
  // and full ties keep the list's order.
  const auto merit = [&](const FontEntry* font) {
    const auto supplies = [&](char32_t c) { return !chain.front()->Has(c) && font->Has(c); };
    return std::pair(std::ranges::count_if(text, supplies), font->name == preferredFallback);
  };
  if (chain.size() > 1)
    std::ranges::stable_sort(chain.begin() + 1, chain.end(), std::greater{}, merit);
  return chain;
}

const FontList& TheFonts() {
  const FontList* list = TheContent().Get<FontList>("fonts/index.json");
  if (!list) throw std::runtime_error("there are no fonts");
  return *list;
}

}  // namespace mv
