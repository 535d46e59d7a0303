/*
 * Turns the text of editor fields into numbers and numbers back into text. The two parsers are
 * strict and return nothing for malformed text; the Read functions stand on them, log the input's
 * name when a parse fails, and write to the caller's variable only on success. Empty text is no
 * error for them: a plain or percent read leaves the variable as it was, a limit read gives -1,
 * and only ReadRequired refuses it. AddNumberInput builds the label and field, and passes the
 * field's end of editing on to the input's own signal.
 */
#include "editor/widgets/number_input.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "editor/widgets/editor_style.h"
#include "engine/core/log.h"
#include "engine/text/text.h"

namespace mv::editor {

std::optional<int> ParseWholeNumber(std::string_view text) {
  // One sign at most: "+-5" is no number.
  const bool plus = text.starts_with('+');
  // from_chars takes a leading minus but not a plus, so the plus comes off by hand.
  if (plus) text.remove_prefix(1);
  if (text.empty() || (plus && text.starts_with('-'))) return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // "12a" parses as 12 but stops before the end, and "3000000000" gives a range error; both count
  // as no number.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<double> ParseDecimalNumber(std::string_view text) {
  const bool plus = text.starts_with('+');
  if (plus) text.remove_prefix(1);
  if (text.empty() || (plus && text.starts_with('-'))) return std::nullopt;
  // from_chars would also take exponents, "inf" and "nan", which no one types as a chance.
  const std::string_view digits = text.starts_with('-') ? text.substr(1) : text;
  // Counting digits apart from points rejects "-" and ".", while ".5" and "5." pass.
  int points = 0, figures = 0;
  for (const char c : digits) {
    if (c == '.') {
      ++points;
    } else if (c >= '0' && c <= '9') {
      ++figures;
    } else {
      return std::nullopt;
    }
  }
  if (points > 1 || figures == 0) return std::nullopt;
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string NumberText(int value) { return value == 0 ? std::string() : std::to_string(value); }

// Both values show the same, so a 0 that is shown and read again through ReadLimitNumber comes
// back as -1.
std::string LimitText(int limit) {
  return limit == 0 || limit == -1 ? std::string() : std::to_string(limit);
}

std::string PercentText(double fraction) {
  // Rounded before the test for zero, so that a tiny fraction shows as empty text: 0.000004 is
  // 0.0004 percent, which rounds to 0.
  const double percent = std::round(fraction * 100 * 1000) / 1000;
  if (percent == 0) return {};
  // Three decimals are always there, so stripping zeros stops at the point and can't reach the
  // whole part: "50.000" becomes "50." and then "50".
  std::string text = fmt::format("{:.3f}", percent);
  while (text.ends_with('0')) text.pop_back();
  if (text.ends_with('.')) text.pop_back();
  return text;
}

namespace {

void ReportNotANumber(const Node& input, std::string_view text) {
  LogWarning("The editor's input {} holds \"{}\", which is not a number; the rest is not applied",
             input.name, text);
}

/// The input a field belongs to, for the log: the labelled input, or the field itself.
const Node& InputNode(const TextField& field) {
  const Node& node = field.GetNode();
  // AddNumberInput calls every field "Field", so the parent's name is the one that tells inputs
  // apart in the log.
  return node.GetInChildren<NumberInput>() == nullptr && node.Parent() &&
                 node.Parent()->Get<NumberInput>()
             ? *node.Parent()
             : node;
}

}  // namespace

bool ReadNumber(const TextField& field, int& value) {
  const std::string text = field.GetText();
  if (text.empty()) return true;
  const std::optional<int> number = ParseWholeNumber(text);
  if (!number) {
    ReportNotANumber(InputNode(field), text);
    return false;
  }
  value = *number;
  return true;
}

bool ReadLimitNumber(const TextField& field, int& limit) {
  // Starts at 0 because ReadNumber leaves it alone for empty text; that way empty text and a typed
  // "0" both end as -1.
  int read = 0;
  if (!ReadNumber(field, read)) return false;
  limit = read == 0 ? -1 : read;
  return true;
}

void NumberInput::OnCreate() {}

// The qualified name reaches the free function, which this member would otherwise hide.
void NumberInput::ReportNotANumber() const { mv::editor::ReportNotANumber(GetNode(), GetText()); }

bool NumberInput::Read(int& value) const { return ReadNumber(*field, value); }

bool NumberInput::ReadRequired(int& value) const {
  // Tested first, since Read counts empty text as a success.
  if (IsEmpty()) {
    ReportNotANumber();
    return false;
  }
  return Read(value);
}

bool NumberInput::ReadLimit(int& limit) const { return ReadLimitNumber(*field, limit); }

bool NumberInput::ReadPercent(double& fraction) const {
  const std::string text = GetText();
  if (text.empty()) return true;
  const std::optional<double> percent = ParseDecimalNumber(text);
  if (!percent) {
    ReportNotANumber();
    return false;
  }
  // "12.5" gives 0.125. No range is imposed: "150" gives 1.5, and negative numbers pass too.
  fraction = *percent / 100;
  return true;
}

bool NumberInput::ReadPercent(float& fraction) const {
  // Starts from the present value, so that empty text writes the same value back.
  double read = fraction;
  if (!ReadPercent(read)) return false;
  fraction = static_cast<float>(read);
  return true;
}

void NumberInput::SetEditable(bool editable) {
  // The edit ends while the field is still enabled, and only then is typing turned off.
  if (!editable) field->EndEditing();
  field->SetEnabled(editable);
  if (Image* well = field->GetNode().Get<Image>()) well->tint = editable ? kWhite : kReadOnlyTint;
}

bool NumberInput::IsEditable() const { return field->IsEnabled(); }

NumberInput& AddNumberInput(NodeArg parent, std::string name, std::string_view label,
                            const Place& place, float labelWidth) {
  RectTransform& root = AddRect(parent, std::move(name), place);
  const Vec2 size = place.size;
  // Without a given width, a label takes 55% of the row: of 200, the label gets 110, less a gap of
  // 4, and the field 90.
  if (labelWidth <= 0) labelWidth = label.empty() ? 0 : size.x * 0.55f;
  NumberInput& input = root.GetNode().Add<NumberInput>();
  if (!label.empty()) {
    input.label =
        AddLabel(root, "Label", label, {Anchor::Left, {0, 0}, {labelWidth - 4, size.y}, {0, 0.5f}},
                 kLabelFontSize, kLabelStyle);
    input.label->format.Edit().alignment = TextAlignment::Left;
  }
  TextField& field = AddTextField(root, "Field", kWellPicture,
                                  {Anchor::Right, {0, 0}, {size.x - labelWidth, size.y}, {1, 0.5f}},
                                  kFieldFontSize, kFieldStyle, 6);
  // Nine digits reach 999999999 at most, which fits in an int.
  field.characterLimit = 9;
  field.onEndEdit.Add(input, [&input](const std::string&) { input.onEndEdit.Emit(); });
  input.field = field;
  return input;
}

}  // namespace mv::editor
