/*
 * Parses a font's metrics text into pages, glyphs and kerning, and looks them up by character.
 * Records are read in order and lean on earlier ones: glyphs and kerning are divided by the texels
 * per em of the font record, and a glyph needs its page already listed. A missing or malformed
 * number throws.
 */
#include "engine/text/font.h"

#include <sstream>

#include "engine/content/content.h"

namespace mv {
namespace {

// The left character fills the upper 32 bits, so AV gives 0x4100000056 and VA a different key.
std::uint64_t PairKey(char32_t left, char32_t right) { return std::uint64_t{left} << 32 | right; }

template <class T>
T Read(std::istream& in) {
  T value;
  if (!(in >> value)) throw std::runtime_error("the font's metrics are damaged");
  return value;
}

// Braces evaluate from left to right, so x is read before y.
Vec2 ReadPair(std::istream& in) { return {Read<float>(in), Read<float>(in)}; }

Glyph ReadGlyph(std::istream& in, float texelsPerEm, const std::vector<Texture>& pages) {
  const float advance = Read<float>(in);
  const Vec2 origin = ReadPair(in);
  const Vec2 size = ReadPair(in);
  const int page = Read<int>(in);
  const Vec2 topLeft = ReadPair(in);
  const Vec2 pageSize = pages.at(page).size;
  // The v coordinates run against the bounds, whose minimum is the lower corner. With a top left
  // of (10, 20), a size of (30, 40) and a page 100 square, uv goes from (0.1, 0.6) to (0.4, 0.2).
  return {.advance = advance / texelsPerEm,
          .bounds = {origin / texelsPerEm, (origin + size) / texelsPerEm},
          .uv = {(topLeft + Vec2{0, size.y}) / pageSize, (topLeft + Vec2{size.x, 0}) / pageSize},
          .page = page};
}

}  // namespace

Font Font::Load(Content& content, std::string_view name) {
  std::istringstream in(content.Read(fmt::format("fonts/{}/metrics.txt", name)));
  Font font;
  for (std::string record; in >> record;) {
    if (record == "font") {
      font.texelsPerEm_ = Read<float>(in);
      if (Read<float>(in) != kFieldReach) throw std::runtime_error("baked with another reach");
    } else if (record == "page") {
      font.pages_.push_back(
          {fmt::format("fonts/{}/{}.pgm", name, font.pages_.size()), ReadPair(in)});
    } else if (record == "glyph") {
      const char32_t character = Read<unsigned>(in);
      font.glyphs_[character] = ReadGlyph(in, font.texelsPerEm_, font.pages_);
    } else if (record == "kern") {
      const char32_t left = Read<unsigned>(in);
      const char32_t right = Read<unsigned>(in);
      font.kerning_[PairKey(left, right)] = Read<float>(in) / font.texelsPerEm_;
    }
  }
  return font;
}

const Glyph* Font::Find(char32_t character) const {
  const auto found = glyphs_.find(character);
  return found == glyphs_.end() ? nullptr : &found->second;
}

float Font::Kerning(char32_t left, char32_t right) const {
  const auto found = kerning_.find(PairKey(left, right));
  return found == kerning_.end() ? 0 : found->second;
}

}  // namespace mv
