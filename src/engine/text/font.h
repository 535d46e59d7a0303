// A baked font: the metrics of its glyphs, and where their distance fields lie in its atlases.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/picture.h"

namespace mv {

class Content;

/// Lengths are in ems, from the pen's position on the baseline.
struct Glyph {
  float advance = 0;
  /// The quad to draw, with room around the ink for an outline. Empty for a blank.
  Rect bounds{};
  Rect uv{};
  int page = 0;
};

class Font {
 public:
  /// A glyph's texture runs from 0 at this many ems outside its edge to 1 as far inside.
  static constexpr float kFieldReach = 0.25f;

  static Font Load(Content& content, std::string_view name);

  const Glyph* Find(char32_t character) const;
  /// What to add to the advance between these neighbours.
  float Kerning(char32_t left, char32_t right) const;
  const Texture& Page(const Glyph& glyph) const { return pages_.at(glyph.page); }
  float TexelsPerEm() const { return texelsPerEm_; }

 private:
  float texelsPerEm_ = 1;
  std::vector<Texture> pages_;
  std::unordered_map<char32_t, Glyph> glyphs_;
  std::unordered_map<std::uint64_t, float> kerning_;
};

}  // namespace mv
