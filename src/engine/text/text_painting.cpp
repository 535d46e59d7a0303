/*
 * Each letter is posed once, into a placement and an alpha, and its shadow, outline and face are
 * then painted from that same pose. A coat is one quad cut from the glyph's bounds on its font
 * page; coats differ just in growth, offset and colours. The page is read as a distance field, so
 * a fatter letter needs no other image, only a larger amount in the material. The posed letters
 * refer into the layout, which must therefore stay unchanged until painting is done.
 */
#include "engine/text/text_painting.h"

#include "engine/text/font.h"
#include "engine/text/text_effect.h"

namespace mv {
namespace {

/// The ems kept around the ink for its soft edge.
constexpr float kEdgeRoom = Font::kFieldReach - TextStyle::kMaxOutlineWidth;
// Turns ems into field values: a growth as large as the whole reach would come to 0.5.
constexpr float kFieldPerEm = 0.5f / Font::kFieldReach;

/// One coat of one letter. Lengths are in ems.
struct Coat {
  float growth = 0;
  Vec2 offset{0, 0};
  Color top;
  Color bottom;
};

struct PosedLetter {
  const PlacedLetter& letter;
  /// From the glyph's ems to the node's space.
  Affine placement;
  float alpha;
};

PosedLetter Pose(const PlacedLetter& letter, const LetterPose& pose, float unitsPerPixel) {
  const Vec2 middle{letter.glyph->advance / 2, kCapHeight / 2};
  // The pose's offset counts in ems: at size 40, an offset of 0.5 moves the letter by 20, before
  // the conversion to the node's units.
  const Vec2 position = letter.position + (middle + pose.offset) * letter.size;
  const Affine placement = Affine::From(position * unitsPerPixel, pose.degrees,
                                        pose.scale * letter.size * unitsPerPixel);
  // The glyph's middle is brought to the origin first, so that the letter turns and scales about
  // its centre.
  return {letter, placement * Affine::From(-middle), pose.alpha * letter.color.value_or(kWhite).a};
}

void PaintCoat(Painter& painter, const PosedLetter& posed, const Coat& coat) {
  const Glyph& glyph = *posed.letter.glyph;
  const float growth =
      std::min(coat.growth + (posed.letter.bold ? kBoldGrowth : 0), TextStyle::kMaxOutlineWidth);
  // This comes to kMaxOutlineWidth - growth, which the cap above keeps from going negative. The
  // fattest coat uses the whole bounds, and a thinner one trims what it does not reach.
  const float unused = Font::kFieldReach - growth - kEdgeRoom;
  const Rect area{glyph.bounds.min + unused, glyph.bounds.max - unused};
  const auto corner = [&](Vec2 point) {
    // The share ignores the coat's offset, so a shadow moves but still reads the same part of the
    // page.
    const Vec2 share = (point - glyph.bounds.min) / glyph.bounds.Size();
    const Color color = Lerp(coat.bottom, coat.top, Clamp01(point.y / kCapHeight));
    return Vertex{posed.placement.Point(point + coat.offset),
                  glyph.uv.min + glyph.uv.Size() * share, color.WithAlpha(color.a * posed.alpha)};
  };
  const std::array corners{corner(area.min), corner({area.max.x, area.min.y}), corner(area.max),
                           corner({area.min.x, area.max.y})};
  const Font& font = *posed.letter.font;
  painter.Quad(font.Page(glyph), corners,
               {.kind = Material::Kind::Glyph,
                .amount = growth * kFieldPerEm,
                .fieldPerTexel = kFieldPerEm / font.TexelsPerEm()});
}

std::vector<PosedLetter> VisibleLetters(const TextLayout& layout, const TextPaint& paint) {
  std::vector<PosedLetter> letters;
  const int count = static_cast<int>(layout.letters.size());
  letters.reserve(count);
  for (int i = 0; i < count; ++i) {
    // Index and count include hidden letters, so a letter's pose does not depend on which others
    // show.
    const LetterPose pose = paint.effect ? paint.effect->PoseOf(i, count) : LetterPose{};
    if (pose.alpha > 0) letters.push_back(Pose(layout.letters[i], pose, paint.unitsPerPixel));
  }
  return letters;
}

}  // namespace

void PaintText(Painter& painter, const TextLayout& layout, const TextPaint& paint) {
  const TextStyle& style = paint.style;
  const std::vector<PosedLetter> letters = VisibleLetters(layout, paint);

  const auto paintBacking = [&](Color color, Vec2 offset) {
    for (const PosedLetter& posed : letters) {
      // It fades ahead of the face, through which it would show as dirt.
      const Color faded = color.WithAlpha(color.a * posed.alpha * paint.tint.a);
      PaintCoat(painter, posed, {style.outlineWidth, offset, faded, faded});
    }
  };
  if (style.shadowColor.a > 0) paintBacking(style.shadowColor, style.shadowOffset);
  if (style.outlineWidth > 0) paintBacking(style.outlineColor, {0, 0});

  for (const PosedLetter& posed : letters) {
    // A tag's alpha is already in `posed.alpha`; kept here as well, 0.5 would count twice and give
    // 0.25.
    const Color tint = posed.letter.color.value_or(paint.tint).WithAlpha(1);
    PaintCoat(painter, posed,
              {.top = style.faceColor * tint,
               .bottom = style.faceBottomColor.value_or(style.faceColor) * tint});
  }
}

}  // namespace mv
