#include "engine/ui/text_field.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/text/graphemes.h"
#include "engine/text/text.h"
#include "engine/text/text_layout.h"
#include "engine/text/utf8.h"
#include "engine/ui/builders.h"

namespace mv {
namespace {

constexpr float kBlinkSeconds = 0.5f;
/// Of the font size.
constexpr float kCaretHeight = 1.05f;
constexpr float kCaretWidth = 0.07f;
constexpr float kUnderlineHeight = 0.06f;
/// Below the baseline, in ems.
constexpr float kUnderlineDrop = 0.12f;
constexpr float kSmallestShrink = 0.5f;

/// Whichever field has the typing.
class TextFieldFocus : public Component {
 public:
  Ref<TextField> focused;
};

TextFieldFocus& Focus() { return TheEngine().Service<TextFieldFocus>(); }

/// Line breaks, tabs and the other controls have no place in one line of text.
bool IsTypeable(char32_t c) { return c >= 0x20 && !(c >= 0x7f && c <= 0x9f); }

std::size_t Utf8Bytes(std::u32string_view text) { return EncodeUtf8(text).size(); }

Rect ScreenArea(const Node& node) {
  const Rect world = node.Require<RectTransform>().WorldRect();
  return {MainCamera().WorldToScreen(world.min), MainCamera().WorldToScreen(world.max)};
}

}  // namespace

/// The characters of a typed text that can be typed, read from its UTF-8 only as far as asked.
class TextField::TypedCharacters {
 public:
  explicit TypedCharacters(std::string_view text) : unread_(text) {}

  /// The first `count`, or all if there are fewer. Good until the next call.
  std::u32string_view First(std::size_t count) {
    while (read_.size() < count && !unread_.empty()) {
      if (const char32_t c = TakeCharacter(unread_); IsTypeable(c)) read_ += c;
    }
    return std::u32string_view(read_).substr(0, count);
  }
  bool IsAll(std::u32string_view first) const {
    return unread_.empty() && first.size() == read_.size();
  }

 private:
  std::string_view unread_;
  std::u32string read_;
};

std::string TextField::GetText() const { return EncodeUtf8(text_); }

void TextField::SetText(std::string_view typed) {
  text_.clear();
  caret_ = 0;
  Type(typed);
  Redraw();
}

std::string TextField::Composition() const { return EncodeUtf8(composition_); }

void TextField::Focus() {
  if (focused_) return;
  TextFieldFocus& focus = mv::Focus();
  if (TextField* other = focus.focused.Get(); other && other != this) other->EndEditing();
  focus.focused = *this;
  focused_ = true;
  caret_ = text_.size();
  blinkFrom_ = Time().real;
  TheInput().StartTextInput(ScreenArea(GetNode()));
  Redraw();
}

void TextField::EndEditing() {
  if (!focused_) return;
  focused_ = false;
  composition_.clear();
  compositionCaret_ = 0;
  if (mv::Focus().focused.Get() == this) {
    mv::Focus().focused = {};
    TheInput().StopTextInput();
  }
  Redraw();
  onEndEdit.Emit(GetText());
}

void TextField::OnPointerDown(const PointerEvent&) { pressedHere_ = true; }

void TextField::OnPointerClick(const PointerEvent& event) {
  const bool wasFocused = focused_;
  Focus();
  if (!wasFocused && !text_.empty()) {
    caret_ = CaretNearest(event.In(text->GetNode()));
    Redraw();
  } else if (wasFocused && composition_.empty()) {
    caret_ = CaretNearest(event.In(text->GetNode()));
    blinkFrom_ = Time().real;
    Redraw();
  }
}

void TextField::Update() {
  const bool pressedHere = std::exchange(pressedHere_, false);
  if (!focused_) return;
  const Input& input = TheInput();
  for (const InputEvent& event : input.TextEvents()) {
    Handle(event);
    if (!focused_) return;
  }
  if (input.PointerPressed() && !pressedHere) return EndEditing();
  // The popup around it may still be moving.
  TheInput().StartTextInput(ScreenArea(GetNode()));
  Redraw();
}

void TextField::OnDisable() { EndEditing(); }

void TextField::Handle(const InputEvent& event) {
  using Kind = InputEvent::Kind;
  blinkFrom_ = Time().real;
  if (event.kind == Kind::TextInput) {
    composition_.clear();
    compositionCaret_ = 0;
    Type(event.key);
    return;
  }
  if (event.kind == Kind::TextEditing) {
    composition_.clear();
    for (const char32_t c : DecodeUtf8(event.key)) {
      if (IsTypeable(c)) composition_ += c;
    }
    compositionCaret_ =
        std::min(static_cast<std::size_t>(std::max(event.position.x, 0.f)), composition_.size());
    return;
  }
  if (event.kind != Kind::KeyDown && event.kind != Kind::KeyRepeat) return;
  const std::string_view key = event.key;
  if (key == "Return" || key == "Keypad Enter") {
    if (event.kind == Kind::KeyDown) EndEditing();
    return;
  }
  // While it composes, the input method has the keys.
  if (!composition_.empty()) return;
  if (key == "Backspace") {
    Erase(Step(-1), caret_);
  } else if (key == "Delete") {
    Erase(caret_, Step(+1));
  } else if (key == "Left") {
    caret_ = Step(-1);
  } else if (key == "Right") {
    caret_ = Step(+1);
  } else if (key == "Home") {
    caret_ = 0;
  } else if (key == "End") {
    caret_ = text_.size();
  }
}

void TextField::Type(std::string_view typed) {
  TypedCharacters added(typed);
  const std::size_t kept = FittingStart(added);
  text_.insert(caret_, added.First(kept));
  caret_ += kept;
}

std::size_t TextField::FittingStart(TypedCharacters& added) const {
  if (characterLimit <= 0 && byteLimit == 0) return added.First(std::u32string::npos).size();
  // A character as seen begins or not by what comes before it and the character itself, never by
  // what follows. So the text up to the caret with the first pieces of `added` counts no more than
  // the whole would with them: the first piece for which that count passes the limit, and every
  // longer start, cannot fit, and the pieces need only be found up to there. They are found in a
  // window that doubles, so that a long paste is read about once, and only as far as it matters.
  const std::u32string_view before = std::u32string_view(text_).substr(0, caret_);
  const std::size_t bytesBefore = Utf8Bytes(text_);
  std::vector<std::size_t> pieces;
  std::size_t longest = 0;  // in `pieces`: the longest start that may still fit
  for (std::size_t window = 4 * static_cast<std::size_t>(std::max(characterLimit, 0)) + 64;;
       window *= 2) {
    const std::u32string_view head = added.First(window);
    const bool whole = added.IsAll(head);
    pieces = GraphemeBoundaries(head);
    std::u32string joined(before);
    joined += head;
    const std::vector<std::size_t> seen = GraphemeBoundaries(joined);
    // Up to piece i: the characters of the text and the pieces, less the last one, and bytes.
    int inside = 0;
    std::size_t bytes = bytesBefore, nextSeen = 1;
    bool passed = false;
    longest = 0;
    for (std::size_t i = 1; i < pieces.size() && !passed; ++i) {
      // The last boundary of a window that ends inside the paste may not be one.
      if (!whole && pieces[i] == head.size()) break;
      for (; nextSeen < seen.size() && seen[nextSeen] < before.size() + pieces[i]; ++nextSeen) {
        ++inside;
      }
      bytes += Utf8Bytes(head.substr(pieces[i - 1], pieces[i] - pieces[i - 1]));
      passed = (characterLimit > 0 && inside + 1 > characterLimit) ||
               (byteLimit != 0 && bytes > byteLimit);
      if (!passed) longest = i;
    }
    if (passed || whole) break;
  }
  // What follows the caret can still join the last piece, or be split by it.
  for (std::size_t count = longest;; --count) {
    std::u32string candidate = text_;
    candidate.insert(caret_, added.First(pieces[count]));
    if (Fits(candidate)) return pieces[count];
    if (count == 0) return 0;
  }
}

void TextField::Erase(std::size_t from, std::size_t to) {
  if (from >= to) return;
  text_.erase(from, to - from);
  caret_ = from;
}

std::size_t TextField::Step(int direction) const {
  const std::vector<std::size_t> boundaries = GraphemeBoundaries(text_);
  if (direction < 0) {
    const auto before = std::ranges::lower_bound(boundaries, caret_);
    return before == boundaries.begin() ? 0 : *std::prev(before);
  }
  const auto after = std::ranges::upper_bound(boundaries, caret_);
  return after == boundaries.end() ? text_.size() : *after;
}

bool TextField::Fits(const std::u32string& candidate) const {
  return (characterLimit <= 0 || CountGraphemes(candidate) <= characterLimit) &&
         (byteLimit == 0 || Utf8Bytes(candidate) <= byteLimit);
}

std::size_t TextField::CaretNearest(Vec2 local) const {
  const std::vector<Vec2>& carets = text->Layout().carets;
  std::size_t best = text_.size();
  float bestDistance = std::numeric_limits<float>::max();
  for (const std::size_t at : GraphemeBoundaries(text_)) {
    if (at >= carets.size()) break;
    if (const float distance = std::abs(carets[at].x - local.x); distance < bestDistance) {
      bestDistance = distance;
      best = at;
    }
  }
  return best;
}

void TextField::Redraw() {
  if (!text) return;
  std::u32string shown = text_;
  shown.insert(caret_, composition_);
  // One mark for each code point keeps the carets where they would stand over the text.
  if (hidden) shown.assign(shown.size(), U'\u2022');
  text->SetText(EncodeUtf8(shown));

  const TextLayout& layout = text->Layout();
  const float em = layout.fontSize;
  const auto at = [&](std::size_t index) {
    return layout.carets.empty() ? Vec2(layout.bounds.min.x, 0) : layout.carets.at(index);
  };
  const float middle = text->GetNode().Require<RectTransform>().LocalRect().Center().y;

  const int phase = static_cast<int>(ToSeconds(Time().real - blinkFrom_) / kBlinkSeconds);
  caret->GetNode().SetActive(focused_ && phase % 2 == 0);
  auto& caretRect = caret->GetNode().Require<RectTransform>();
  caretRect.SetAnchoredPosition({at(caret_ + compositionCaret_).x, middle});
  caretRect.SetSize({std::max(2.f, kCaretWidth * em), kCaretHeight * em});

  underline->GetNode().SetActive(!composition_.empty());
  if (!composition_.empty()) {
    const float from = at(caret_).x, to = at(caret_ + composition_.size()).x;
    auto& line = underline->GetNode().Require<RectTransform>();
    line.SetAnchoredPosition({(from + to) / 2, at(caret_).y - kUnderlineDrop * em});
    line.SetSize({to - from, std::max(2.f, kUnderlineHeight * em)});
  }
}

TextField& AddTextField(NodeArg parent, std::string name, std::string_view picture,
                        const Place& place, float fontSize, const TextStyle& style, float padding) {
  Image& panel = picture.empty() ? AddBlocker(parent, std::move(name), place)
                                 : AddPanel(parent, std::move(name), picture, place);
  Node& node = panel.GetNode();
  node.Add<RectClip>();
  auto& field = node.Add<TextField>();
  Text& text = AddRect(node, "Text", Place::Stretch({padding, padding, 0, 0}))
                   .GetNode()
                   .Add<Text>("", fontSize, style);
  text.followsTreeOrder = true;
  text.format.Edit().richText = false;
  text.format.Edit().alignment = TextAlignment::Left;
  text.format.Edit().autoSize = FontSizeRange{fontSize * kSmallestShrink, fontSize};
  field.text = text;
  field.underline = AddFill(text, "Underline", style.faceColor, {});
  field.underline->blocksTaps = false;
  field.caret = AddFill(text, "Caret", style.faceColor, {});
  field.caret->blocksTaps = false;
  field.SetText("");
  return field;
}

}  // namespace mv
