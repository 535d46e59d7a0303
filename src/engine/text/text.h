// A text, in the interface or in the world:
//
//   Text& title = node.Add<Text>("Well done!", 96, TextStyle::Outlined(Color::Hex(0x8a4a1c)));
//   title.format.autoSize = FontSizeRange{48, 96};
//
// It understands <color=#rrggbb>, <#rrggbb>, <size=40>, <size=70%>, <mspace=.5em> and <b>, each
// until its closing tag or the end, and <br>. Any other tag shows as it is written.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/renderer.h"
#include "engine/text/text_format.h"

namespace mv {

class FontPreference;
struct TextLayout;

/// Fills its node's `RectTransform`. On a node without one it fills `worldBox`, and like a sprite
/// draws 100 pixels to one unit. Nothing is laid out until it is drawn or measured.
class Text : public Renderer {
 public:
  explicit Text(std::string_view text = {}, float fontSize = 48, const TextStyle& textStyle = {});
  ~Text() override;

  /// UTF-8, tags included.
  const std::string& GetText() const { return text_; }
  void SetText(std::string_view text) {
    if (text_ == text) return;
    text_ = text;
    DrawRevision::Bump();
  }
  /// What the player reads: the text without its tags.
  std::string PlainText() const;

  /// The pixels it needs at its full font size, if its lines may be as long as they like.
  Vec2 PreferredSize() const;
  /// The pixels it needs at its full font size in a box of that width.
  float PreferredHeight(float width) const;
  /// Where the letters stand now, in pixels from the node's origin; see text_layout.h.
  const TextLayout& Layout() const;

  void Draw(Painter& painter) const override;

  Drawn<TextFormat> format;
  Drawn<TextStyle> style;
  /// In pixels, around the node's origin. A side of zero sets no limit.
  Drawn<Vec2> worldBox{Vec2(0, 0)};

 private:
  struct Cache;

  Vec2 SizeInWidth(float width) const;
  const TextLayout& Refresh(std::unique_ptr<Cache>& cache, const TextFormat& wanted,
                            Rect box) const;

  std::string text_;
  Ref<FontPreference> fontPreference_;
  mutable std::unique_ptr<Cache> shown_;
  mutable std::unique_ptr<Cache> measured_;
};

}  // namespace mv
