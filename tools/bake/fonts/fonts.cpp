#include "bake/fonts/fonts.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "bake/fonts/font_recipes.h"

namespace mv::bake {
namespace {

/// In ems. The game's `Font::kFieldReach` must agree, and checks that it does.
constexpr float kFieldReach = 0.25f;
constexpr int kPageSide = 2048;
/// Ideographs, kana and hangul start here; they are set on a grid, without kerning.
constexpr char32_t kFirstUnkerned = 0x2e80;
/// In ems. Most pairs move by less, which nobody sees but the game would have to load.
constexpr float kLeastKerning = 0.018f;

struct BakedGlyph {
  char32_t character;
  Typeface::Shape shape;
  DistanceField field;
  int page = 0;
  /// Its top left corner on the page.
  glm::ivec2 at{0, 0};
};

std::vector<BakedGlyph> DrawGlyphs(const FontRecipe& font) {
  std::vector<BakedGlyph> glyphs;
  for (const char32_t c : font.characters) glyphs.push_back({c, font.face.ShapeOf(c)});
  InParallel(glyphs.size(), [&](std::size_t i) {
    glyphs[i].field = MeasureDistances(glyphs[i].shape.outline, kFieldReach * font.pixelsPerEm,
                                       font.embolden * font.pixelsPerEm);
  });
  return glyphs;
}

/// Sets the glyphs in rows, and gives each page's height. They keep their order, so that the common
/// letters share the first page and the other pages are seldom loaded.
std::vector<int> Pack(std::vector<BakedGlyph>& glyphs) {
  std::vector<int> heights{1};
  glm::ivec2 pen{0, 0};
  for (BakedGlyph& glyph : glyphs) {
    const glm::ivec2 size = glyph.field.size;
    if (pen.x + size.x > kPageSide) pen = {0, heights.back()};
    if (pen.y + size.y > kPageSide) {
      heights.push_back(1);
      pen = {0, 0};
    }
    glyph.page = heights.size() - 1;
    glyph.at = pen;
    pen.x += size.x;
    heights.back() = std::max(heights.back(), pen.y + size.y);
  }
  return heights;
}

/// A greyscale image without compression, which would take longer than all the rest.
std::string PageImage(const std::vector<BakedGlyph>& glyphs, int page, int height) {
  std::string pixels(kPageSide * height, '\0');
  for (const BakedGlyph& glyph : glyphs) {
    if (glyph.page != page) continue;
    const DistanceField& field = glyph.field;
    for (int y = 0; y < field.size.y; ++y) {
      std::copy_n(&field.pixels[y * field.size.x], field.size.x,
                  &pixels[(glyph.at.y + y) * kPageSide + glyph.at.x]);
    }
  }
  return fmt::format("P5\n{} {}\n255\n", kPageSide, height) + pixels;
}

/// One record a line, with lengths in the pages' pixels.
std::string Metrics(const FontRecipe& font, const std::vector<BakedGlyph>& glyphs,
                    const std::vector<int>& pageHeights) {
  std::string lines = fmt::format("font {} {}\n", font.pixelsPerEm, kFieldReach);
  for (const int height : pageHeights) lines += fmt::format("page {} {}\n", kPageSide, height);
  const float grown = font.embolden * font.pixelsPerEm;
  for (const auto& [character, shape, field, page, at] : glyphs) {
    lines += fmt::format("glyph {} {:.2f} {:.2f} {} {} {} {} {} {}\n", unsigned{character},
                         shape.advance + 2 * grown, field.origin.x + grown, field.origin.y,
                         field.size.x, field.size.y, page, at.x, at.y);
  }
  const std::u32string kerned(font.characters.begin(), font.characters.lower_bound(kFirstUnkerned));
  for (const auto& [left, right, amount] : font.face.KerningAmong(kerned)) {
    if (std::abs(amount) < kLeastKerning * font.pixelsPerEm) continue;
    lines += fmt::format("kern {} {} {:.2f}\n", unsigned{left}, unsigned{right}, amount);
  }
  return lines;
}

void BakeFont(const FontRecipe& font, const fs::path& metricsFile) {
  std::vector<BakedGlyph> glyphs = DrawGlyphs(font);
  const std::vector<int> pageHeights = Pack(glyphs);
  fs::remove_all(metricsFile.parent_path());
  for (std::size_t page = 0; page < pageHeights.size(); ++page) {
    WriteFile(metricsFile.parent_path() / fmt::format("{}.pgm", page),
              PageImage(glyphs, page, pageHeights[page]));
  }
  WriteFile(metricsFile, Metrics(font, glyphs, pageHeights));
}

}  // namespace

void BakeFonts(const Folders& folders) {
  const std::vector<FontRecipe> fonts = ReadFontRecipes(folders);
  const fs::path folder = folders.baked / "fonts";
  InParallel(fonts.size(), [&](std::size_t i) {
    const FontRecipe& font = fonts[i];
    const std::vector<unsigned> characters(font.characters.begin(), font.characters.end());
    const std::string inputs = fmt::format("{} {} {} {}", font.face.Fingerprint(), font.pixelsPerEm,
                                           font.embolden, characters);
    const fs::path metricsFile = folder / font.name / "metrics.txt";
    BakeIfStale(folders, metricsFile, inputs, [&] { BakeFont(font, metricsFile); });
  });

  std::vector<fs::path> wanted{folder / "index.json"};
  WriteFile(wanted.front(), FontIndex(fonts));
  for (const FontRecipe& font : fonts) {
    for (const fs::path& file : fs::directory_iterator(folder / font.name)) wanted.push_back(file);
  }
  RemoveOthers(folder, wanted);
}

}  // namespace mv::bake
