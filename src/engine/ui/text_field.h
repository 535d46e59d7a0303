// One line of text that the player types: a name, a number in a developer's panel.
//
//   TextField& name = AddTextField(body, "NameField", "ui/well_cream",
//                                  {Anchor::Center, {0, 0}, {700, 130}}, 60, TextStyles::kOnCream);
//   name.characterLimit = 14;
//   name.onEndEdit.Add(*this, [this](const std::string& typed) { Rename(typed); });
//
// A tap on it asks the device for text, which brings up a phone's keyboard and lets an input
// method compose Japanese, Chinese or Korean: what it is composing is drawn underlined at the
// caret, and becomes part of the text only once the method settles it. Backspace, Delete, Left,
// Right, Home and End edit as usual, by the characters that the player sees. Enter, a tap anywhere
// else, or the field going away ends the editing.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/text/text_format.h"
#include "engine/ui/pointer.h"

namespace mv {

struct InputEvent;
class Image;
class Text;
struct Place;
class NodeArg;

class TextField : public PressHandler {
 public:
  /// UTF-8, without the composition.
  std::string GetText() const;
  /// Cut to the limits, with the caret at its end. Tells no one.
  void SetText(std::string_view text);
  /// What the input method is composing: shown, but not yet part of the text.
  std::string Composition() const;

  bool IsFocused() const { return focused_; }
  /// Takes the typing, from whichever field had it, with the caret at the end.
  void Focus();
  /// Lets go of the typing, drops a composition and tells `onEndEdit`. Nothing if not focused.
  void EndEditing();

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  void Update() override;
  void OnDisable() override;

  /// At most this many characters as the player sees them: an emoji with its skin tone is one.
  /// 0 sets no limit.
  int characterLimit = 0;
  /// At most this many bytes of UTF-8, for where the text is sent; 0 sets no limit.
  std::size_t byteLimit = 0;

  /// Shows a dot for every character typed, as for a password; `GetText` still gives the text.
  bool hidden = false;

  /// With the text, as editing ends.
  Signal<std::string> onEndEdit;

  Ref<Text> text;
  Ref<Image> caret;
  /// Under the composition.
  Ref<Image> underline;

 private:
  void Handle(const InputEvent& event);
  void Type(std::string_view typed);
  class TypedCharacters;
  /// How much of `added` fits at the caret, cut between the characters as seen.
  std::size_t FittingStart(TypedCharacters& added) const;
  void Erase(std::size_t from, std::size_t to);
  /// The boundary of the characters as seen, before or after the caret.
  std::size_t Step(int direction) const;
  bool Fits(const std::u32string& candidate) const;
  /// The caret's place for a tap at that point of the text's node.
  std::size_t CaretNearest(Vec2 local) const;
  void Redraw();

  std::u32string text_;
  /// In code points, always where a character as seen begins.
  std::size_t caret_ = 0;
  std::u32string composition_;
  std::size_t compositionCaret_ = 0;
  bool focused_ = false;
  bool pressedHere_ = false;
  /// The caret blinks from here, so that it shows at once after each change.
  Moment blinkFrom_ = 0;
};

/// A panel of that picture, or an invisible one, with a field over it that leaves `padding`
/// free on its left and right. Its text starts at the left and shrinks to half its size to fit.
TextField& AddTextField(NodeArg parent, std::string name, std::string_view picture,
                        const Place& place, float fontSize, const TextStyle& style,
                        float padding = 30);

}  // namespace mv
