/*
 * Looks a face up with fontconfig, opens it with FreeType and gives its glyphs as short straight
 * edges in pixels. The constructor finds the file and the scale that the other methods rely on.
 * Outlines pass through Flattener, which FreeType calls back for each segment, while kerning is
 * read from the file's bytes with stb_truetype. ShapeOf loads into the face's one glyph slot, so
 * two calls at once would overwrite each other.
 */
#include "bake/fonts/typeface.h"

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <stb_truetype.h>

#include <array>
#include <cmath>

namespace mv::bake {
namespace {

using glm::vec2;

/// Cuts lines and curves into edges so short that they pass for the curve.
struct Flattener {
  static constexpr float kEdgePixels = 2;

  float scale;
  vec2 pen{0, 0};
  std::vector<Edge> edges;

  vec2 Point(const FT_Vector* point) const { return vec2(point->x, point->y) * scale; }

  /// A Bezier curve of any degree, from the pen through these control points.
  template <class... Points>
  static int CurveTo(Points... controls, void* flattener) {
    Flattener& self = *static_cast<Flattener*>(flattener);
    const std::array points{self.pen, self.Point(controls)...};
    // The path through the control points is never shorter than the curve, so it gives enough
    // steps: 7 pixels make ceil(3.5) = 4 edges. If all the points coincide there are no steps, and
    // so no division by zero below.
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
      length += glm::distance(points[i - 1], points[i]);
    }
    const int steps = std::ceil(length / kEdgePixels);
    for (int step = 1; step <= steps; ++step) {
      auto blend = points;
      // De Casteljau's scheme: each pass blends neighbours until one point is left. Halfway along
      // 0, 4, 8 that gives 2, 6 and then 4. The last step blends by exactly 1, so it ends on the
      // last control point, where the next segment starts.
      for (std::size_t count = points.size() - 1; count > 0; --count) {
        for (std::size_t i = 0; i < count; ++i) {
          blend[i] = glm::mix(blend[i], blend[i + 1], static_cast<float>(step) / steps);
        }
      }
      if (blend[0] != self.pen) self.edges.push_back({self.pen, blend[0]});
      self.pen = blend[0];
    }
    return 0;
  }

  static int MoveTo(const FT_Vector* point, void* flattener) {
    Flattener& self = *static_cast<Flattener*>(flattener);
    self.pen = self.Point(point);
    return 0;
  }
};

/// The file, and the face's index in it.
std::pair<fs::path, int> FindInstalled(const std::string& family, const std::string& style) {
  const std::shared_ptr<FcPattern> wanted(
      FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family.c_str(), FC_STYLE, FcTypeString,
                     style.c_str(), nullptr),
      FcPatternDestroy);
  const std::shared_ptr<FcObjectSet> fields(FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr),
                                            FcObjectSetDestroy);
  // FcFontList gives just the faces that match the pattern, where FcFontMatch would offer the
  // nearest one instead.
  const std::shared_ptr<FcFontSet> found(FcFontList(nullptr, wanted.get(), fields.get()),
                                         FcFontSetDestroy);
  FcChar8* file = nullptr;
  int index = 0;
  if (!found || found->nfont == 0 ||
      FcPatternGetString(found->fonts[0], FC_FILE, 0, &file) != FcResultMatch) {
    throw std::runtime_error(fmt::format(
        "the font {} {} is not installed; scripts/install-packages.sh adds it", family, style));
  }
  FcPatternGetInteger(found->fonts[0], FC_INDEX, 0, &index);
  // The string belongs to the font set, so it is copied into the path before `found` is released.
  return {reinterpret_cast<const char*>(file), index};
}

}  // namespace

Typeface::Typeface(const std::string& family, const std::string& style, int pixelsPerEm) {
  std::tie(file_, index_) = FindInstalled(family, style);
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library)) throw std::runtime_error("cannot start FreeType");
  // Owned before the face is opened, so that a throw below still closes the library.
  library_.reset(library, FT_Done_FreeType);
  if (FT_New_Face(library, file_.c_str(), index_, &face_)) {
    throw std::runtime_error("cannot read " + file_.string());
  }
  // At 48 pixels per em, a face of 1000 units has 0.048 pixels per unit, and an advance of 600
  // units becomes 28.8 pixels.
  pixelsPerUnit_ = static_cast<float>(pixelsPerEm) / face_->units_per_EM;
}

std::string Typeface::Fingerprint() const {
  return fmt::format("{} {} {}", file_.string(), index_, fs::file_size(file_));
}

bool Typeface::Has(char32_t character) const { return FT_Get_Char_Index(face_, character) != 0; }

Typeface::Shape Typeface::ShapeOf(char32_t character) const {
  using Point = const FT_Vector*;
  static constexpr FT_Outline_Funcs kSteps{
      .move_to = Flattener::MoveTo,
      .line_to = Flattener::CurveTo<Point>,
      .conic_to = Flattener::CurveTo<Point, Point>,
      .cubic_to = Flattener::CurveTo<Point, Point, Point>,
  };
  Flattener flattener{pixelsPerUnit_};
  // Unscaled, the outline and the advance stay in font units, and pixelsPerUnit_ is applied to
  // each once. A missing character would load glyph 0 without an error, so ask Has first.
  if (FT_Load_Char(face_, character, FT_LOAD_NO_SCALE) ||
      FT_Outline_Decompose(&face_->glyph->outline, &kSteps, &flattener)) {
    throw std::runtime_error(
        fmt::format("cannot read U+{:04X} of {}", unsigned{character}, file_.string()));
  }
  return {face_->glyph->advance.x * pixelsPerUnit_, std::move(flattener.edges)};
}

// FreeType reads only the old kerning table, which these faces do not have.
std::vector<Typeface::KerningPair> Typeface::KerningAmong(const std::u32string& characters) const {
  std::vector<KerningPair> pairs;
  if (characters.empty()) return pairs;
  // stb_truetype keeps a pointer into these bytes, so they must outlive `font`.
  const std::string bytes = ReadFile(file_);
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  stbtt_fontinfo font;
  if (!stbtt_InitFont(&font, data, stbtt_GetFontOffsetForIndex(data, index_))) return pairs;
  for (const char32_t left : characters) {
    // Order matters, as AV and VA are two pairs; 100 characters take 10,000 lookups.
    for (const char32_t right : characters) {
      const int units = stbtt_GetCodepointKernAdvance(&font, left, right);
      if (units != 0) pairs.push_back({left, right, units * pixelsPerUnit_});
    }
  }
  return pairs;
}

}  // namespace mv::bake
