// Turns laid-out letters into quads.
#pragma once

#include "engine/render/renderer.h"
#include "engine/text/text_layout.h"

namespace mv {

class TextEffect;

struct TextPaint {
  const TextStyle& style;
  /// For the faces that no tag colours.
  Color tint = kWhite;
  /// May be null.
  const TextEffect* effect = nullptr;
  float unitsPerPixel = 1;
};

/// Paints all shadows, then all outlines, then all faces, so that however fat an outline is, it
/// never covers the letter beside it.
void PaintText(Painter& painter, const TextLayout& layout, const TextPaint& paint);

}  // namespace mv
