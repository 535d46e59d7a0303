#include "editor/widgets/option_row.h"

#include <fmt/format.h>

#include <algorithm>

#include "editor/widgets/editor_panel.h"

namespace mv::editor {

constexpr float kGap = 4;

void OptionRow::ShowChosen(int value) {
  chosen_ = value;
  for (std::size_t i = 0; i < options.size(); ++i) {
    if (buttons[i]) MarkChosen(*buttons[i], options[i].value == value);
  }
}

void OptionRow::Choose(int value) {
  ShowChosen(value);
  onChoose.Emit(value);
}

Button* OptionRow::ButtonOf(int value) const {
  for (std::size_t i = 0; i < options.size(); ++i) {
    if (options[i].value == value) return buttons[i].Get();
  }
  return nullptr;
}

Place RowPlace(const Place& panel) {
  return {Anchor::TopLeft, {kGap, -kGap}, panel.size - Vec2{2 * kGap, 24 + 2 * kGap}, {0, 1}};
}

OptionRow& AddOptionRow(NodeArg parent, std::string name, const Place& place,
                        std::vector<Option> options, Vec2 buttonSize, std::string_view prefix) {
  // Placed by hand rather than by a layout, so that a hidden row's buttons already stand where
  // they will show: the palette's highlight goes to them as their panel opens.
  RectTransform& area = AddRect(parent, std::move(name), place);
  OptionRow& row = area.GetNode().Add<OptionRow>();
  const int perLine = std::max(1, static_cast<int>((place.size.x + kGap) / (buttonSize.x + kGap)));
  for (std::size_t i = 0; i < options.size(); ++i) {
    const Option& option = options[i];
    const int column = static_cast<int>(i) % perLine, line = static_cast<int>(i) / perLine;
    // Centred pivots: the highlight goes to a button's pivot.
    const Place at{Anchor::TopLeft,
                   {column * (buttonSize.x + kGap) + buttonSize.x / 2,
                    -line * (buttonSize.y + kGap) - buttonSize.y / 2},
                   buttonSize};
    const std::string buttonName = fmt::format("{}{}", prefix, option.value);
    Button& button = option.picture.empty()
                         ? AddEditorButton(area, buttonName, option.label, at)
                         : AddPictureButton(area, buttonName, option.picture, at, option.label);
    const int value = option.value;
    button.onClick.Add(row, [&row, value] { row.Choose(value); });
    row.buttons.emplace_back(button);
  }
  row.options = std::move(options);
  return row;
}

}  // namespace mv::editor
