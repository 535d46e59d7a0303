// The hero settings panel, which opens and closes from its button: the hero group, the recommended
// hero of the group and the three heroes' gauge capacities, in one place. What it stores is the
// level's own hero settings, the same ones the heroes panel shows, so that the save writes what
// either panel was last given.
#pragma once

#include <array>
#include <vector>

#include "editor/widgets/number_input.h"
#include "editor/widgets/option_row.h"
#include "engine/scene/component.h"

namespace mv::editor {

class LE_CatSettings : public Component {
 public:
  /// The part that opens and closes.
  Ref<Node> panel;
  /// The panel is open.
  bool active = false;
  /// The group, 0 to 2 for groups 1 to 3; the recommended hero of the group, 0 to 2.
  Ref<OptionRow> catGroupDropDown, recommendedDropdown;
  std::array<Ref<NumberInput>, 3> gaugeSettingsIF;

  /// 1 to 3.
  int catGroupIndex = 0;
  /// 0 to 2: first, second or third hero of the group.
  int recommendedIndex = 0;
  /// The three gauge capacities; empty until the panel starts.
  std::vector<int> gaugeArray;

  void OnStart() override;
  /// While open, it follows the level's hero settings as the heroes panel changes them.
  void Update() override;

  /// Opens the panel, showing the level's hero settings, or closes it.
  void ToggleCatPanel();
  /// Stores the group, the recommended hero and each gauge input that is not empty, and hands
  /// them to the level's hero settings.
  void SetCatData();

  /// The button that opens the panel, and the panel beside it.
  static LE_CatSettings& Build(NodeArg parent, const Place& button, const Place& panelPlace);

 private:
  /// The level's hero settings into the stored values and the panel: all of them, or those that
  /// differ from what it stores, leaving a gauge being typed as it is.
  void ShowLevelSettings(bool all);
};

}  // namespace mv::editor
