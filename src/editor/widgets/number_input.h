// A labelled number in an editor panel. It keeps what was typed while its panel is hidden, and
// reads it strictly: a text that is not a number stops the action that reads it, with a log entry
// that names the input, while what was read before it stays applied.
//
//   NumberInput& moves = AddNumberInput(panel, "Moves", "Moves", {Anchor::Top, {0, -40}});
//   moves.onEndEdit.Add(*this, [this] { SetLevelSettings(); });
//   ...
//   if (!moves.Read(movesCapacity)) return;  // empty text keeps the value
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/ui/builders.h"
#include "engine/ui/text_field.h"

namespace mv::editor {

/// A whole number of 32 bits, with an optional sign and nothing around it.
std::optional<int> ParseWholeNumber(std::string_view text);
/// A decimal number: digits with at most one point, an optional sign, nothing around it.
std::optional<double> ParseDecimalNumber(std::string_view text);

/// How a number shows: 0 as empty text.
std::string NumberText(int value);
/// A drop limit: no limit (-1) and 0 both as empty text.
std::string LimitText(int limit);
/// A fraction of 1 as a percent, without needless decimals: 0.125 as "12.5", 0 as empty text.
std::string PercentText(double fraction);

/// As `NumberInput::Read` and its kin, for a bare field: false, with a log entry, for a text that
/// is not a number.
bool ReadNumber(const TextField& field, int& value);
bool ReadLimitNumber(const TextField& field, int& limit);

class NumberInput : public Component {
 public:
  std::string GetText() const { return field->GetText(); }
  /// Shows that text as it stands.
  void SetText(std::string_view text) { field->SetText(text); }
  bool IsEmpty() const { return GetText().empty(); }
  /// Has the caret.
  bool IsEditing() const { return field->IsFocused(); }
  /// Ends an edit in progress, so that what was typed is applied before the input shows something
  /// else; nothing if it has no caret.
  void EndEditing() { field->EndEditing(); }

  void Show(int value) { SetText(NumberText(value)); }
  void ShowLimit(int limit) { SetText(LimitText(limit)); }
  void ShowPercent(double fraction) { SetText(PercentText(fraction)); }

  /// Empty text leaves `value`, a number becomes it; false, with a log entry, for anything else.
  bool Read(int& value) const;
  /// Empty text and "0" read as no limit, -1.
  bool ReadLimit(int& limit) const;
  /// A percent, as a fraction of 1; empty text leaves `fraction`.
  bool ReadPercent(float& fraction) const;
  bool ReadPercent(double& fraction) const;
  /// The text must hold a number: empty text fails as well.
  bool ReadRequired(int& value) const;

  /// Whether it may be typed into.
  void SetEditable(bool editable);
  bool IsEditable() const;

  /// As editing ends, after the text was kept.
  Signal<> onEndEdit;

  Ref<TextField> field;
  Ref<Text> label;

  void OnCreate() override;

 private:
  void ReportNotANumber() const;
};

/// A label over its left part and the field to the right of it, in `place`.
NumberInput& AddNumberInput(NodeArg parent, std::string name, std::string_view label,
                            const Place& place, float labelWidth = 0);

}  // namespace mv::editor
