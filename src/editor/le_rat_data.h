// The four rat panels and the rat picker they share. A rat panel holds one rat of the level: its
// kind, picked from the rats' pictures, its health, its cooldown and its first cooldown. The
// picker shows the rats ten to a page; the slot chosen gives its rat to the panel that opened it.
// The cheese rats' panels carry a button that shows where a cheese rat may throw.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "editor/widgets/number_input.h"
#include "engine/scene/component.h"

namespace mv {
class Skeleton;
}  // namespace mv

namespace mv::editor {

class LE_RatSelectionPanel;

class LE_RatData : public Component {
 public:
  /// Health, cooldown and first cooldown as typed.
  Ref<NumberInput> ratHP_IF, ratCD_IF, ratBCD_IF;
  int ratHP = 0;
  int ratCD = 0;
  int ratBCD = 0;
  /// The rat's kind, a `RatType` value from 1 to 15.
  int ratType = 1;
  /// The zone the rat stands in; only a load sets it.
  int ratZone = 0;
  /// The chosen rat, standing.
  Ref<Skeleton> ratImage;
  /// Shown for the cheese rats only: the view of the cells a cheese rat throws to.
  Ref<Node> CheeseLocationsButton;
  Ref<LE_RatSelectionPanel> ratSelectionPanel;
  /// Which of the four panels this is, 0 to 3.
  int ratIndex = 0;

  /// The three numbers from their inputs; empty text is 0. A text that is no number stops there.
  void SetRatData();
  /// Sets the rat's kind and picture and closes the picker. -1 only hides the cheese button; a
  /// number without a picture changes nothing.
  void RatSelectionClicked(int ratNumber);

  /// A rat panel: the picture button, the three inputs and the cheese button.
  static LE_RatData& Build(NodeArg parent, const Place& place, int ratIndex,
                           LE_RatSelectionPanel& picker);
};

class LE_RatSelectionPanel : public Component {
 public:
  /// The four rat panels.
  std::array<Ref<LE_RatData>, 4> ratDatas;
  /// The rat panel being edited.
  int activeRatData = 0;
  int activePage = 0;
  int maxPage = 1;
  /// The rats' characters: entry n - 1 belongs to rat number n.
  std::vector<std::string> ratSprites;
  /// The ten slots of a page.
  std::array<Ref<Skeleton>, 10> ratImages;

  /// Opens the picker for rat panel `ratIndex`, on the page it was left at.
  void OpenPanel(int ratIndex);
  /// The rat of slot `selectedRat` (1 to 10) of the page goes to the panel being edited. A slot
  /// without a rat selects nothing.
  void RatSelected(int selectedRat);
  void NextClicked();
  void PrevClicked();
  void ClosePanel();
  /// Slot i shows rat activePage x 10 + i + 1, or nothing.
  void ShowPage();
  /// The character of rat `ratNumber`, or empty when there is none.
  std::string_view RatSprite(int ratNumber) const;

  /// The picker, hidden, with every rat of the game.
  static LE_RatSelectionPanel& Build(NodeArg parent, const Place& place);
};

}  // namespace mv::editor
