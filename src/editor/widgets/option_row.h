// A row of option buttons in an editor panel, each standing for a value: a level, a kind, a
// colour. A click chooses its value and marks its button.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/builders.h"

namespace mv::editor {

struct Option {
  int value;
  /// Shown on the button, under the picture if there is one.
  std::string label;
  std::string picture{};
};

class OptionRow : public Component {
 public:
  /// Marks the button of `value`, as a click would, without running `onChoose`.
  void ShowChosen(int value);
  /// A click, from code.
  void Choose(int value);
  /// The button of that value, for the highlight to go to; null if there is none.
  Button* ButtonOf(int value) const;
  int Chosen() const { return chosen_; }

  Signal<int> onChoose;

  std::vector<Option> options;
  std::vector<Ref<Button>> buttons;

 private:
  int chosen_ = 0;
};

/// Where a row goes in the body of a panel at `panel`: all of it, less a margin.
Place RowPlace(const Place& panel);

/// Buttons of `buttonSize`, left to right and then on further lines, each named by `prefix` and
/// its value ("Level1").
OptionRow& AddOptionRow(NodeArg parent, std::string name, const Place& place,
                        std::vector<Option> options, Vec2 buttonSize,
                        std::string_view prefix = "Option");

}  // namespace mv::editor
