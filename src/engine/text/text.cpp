/*
 * Lays a text out when it is drawn or measured, and paints it. Drawing uses the node's rectangle
 * and measuring a box without height, each with a cache of its own, so that measuring never
 * discards the layout on show. Changes need no announcement here, because the inputs are compared
 * with those of the cached layout at each request.
 */
#include "engine/text/text.h"

#include "engine/engine.h"
#include "engine/render/units.h"
#include "engine/text/font_list.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_effect.h"
#include "engine/text/text_painting.h"
#include "engine/text/utf8.h"
#include "engine/ui/rect_transform.h"

namespace mv {

/// A layout, and all that it was made from.
struct Text::Cache {
  // `Refresh` fills these by position, so their order must match its arguments.
  std::string text;
  TextFormat format;
  Rect box;
  std::string fallback;
  std::string language;
  TextLayout layout;
};

Text::Text(std::string_view text, float fontSize, const TextStyle& textStyle)
    : format(TextFormat{.fontSize = fontSize}),
      style(textStyle),
      text_(text),
      fontPreference_(&TheEngine().Service<FontPreference>()) {}

// Defined here, where `Cache` is complete and its owners can delete it.
Text::~Text() = default;

std::string Text::PlainText() const {
  std::u32string characters;
  for (const RichCharacter& c : ParseRichText(text_, format->richText)) characters += c.code;
  return EncodeUtf8(characters);
}

Vec2 Text::PreferredSize() const { return SizeInWidth(0); }

float Text::PreferredHeight(float width) const { return SizeInWidth(width).y; }

const TextLayout& Text::Layout() const {
  const RectTransform* rect = GetNode().Get<RectTransform>();
  return Refresh(shown_, format, rect ? rect->LocalRect() : Rect::Around({0, 0}, worldBox));
}

void Text::Draw(Painter& painter) const {
  if (text_.empty()) return;
  const TextEffect* effect = GetNode().Get<TextEffect>();
  PaintText(painter, Layout(),
            {.style = style,
             .tint = color,
             .effect = effect && effect->IsEnabled() ? effect : nullptr,
             .unitsPerPixel =
                 UnitsPerPixel(GetNode().Get<RectTransform>() ? Units::Pixels : Units::World)});
}

// A width of 0 sets no limit, nor does the height. Auto-sizing is swapped for its upper end, so a
// range of 48 to 96 is measured at 96, whatever `fontSize` says.
Vec2 Text::SizeInWidth(float width) const {
  TextFormat atFullSize = format;
  if (format->autoSize) atFullSize.fontSize = format->autoSize->max;
  atFullSize.autoSize.reset();
  return Refresh(measured_, atFullSize, {{0, 0}, {width, 0}}).bounds.Size();
}

// The reference stays valid until a later call with the same cache finds a difference and replaces
// it.
const TextLayout& Text::Refresh(std::unique_ptr<Cache>& cache, const TextFormat& wanted,
                                Rect box) const {
  const std::string& fallback = fontPreference_->fallback;
  const std::string& language = fontPreference_->language;
  if (!cache || cache->text != text_ || cache->format != wanted || cache->box != box ||
      cache->fallback != fallback || cache->language != language) {
    cache = std::make_unique<Cache>(text_, wanted, box, fallback, language,
                                    LayOutText(text_, wanted, box, fallback, language));
  }
  return cache->layout;
}

}  // namespace mv
