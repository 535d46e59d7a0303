// The board's file and view controls: the save and load panel with its level number, the two
// new-board buttons behind a confirmation, the button that shows the zone panels of a multiboard,
// the buttons and keys of the board views, and the two buttons that fade the drop and grass
// layers. A load or a new board reloads the editor's scene, which builds the board again from the
// controller's shared state.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "board/records/level_data.h"
#include "editor/le_board_views.h"
#include "engine/scene/component.h"

namespace mv {
class Button;
class Image;
}  // namespace mv

namespace mv::editor {

class LE_Controller;
class LE_ZoneData;
class NumberInput;

/// A multiboard holds no more than nine zones of 8 x 8 side by side.
inline constexpr int kZonePanelCount = 9;

class LE_UIHandle : public Component {
 public:
  /// Under it, the layers that the fade buttons fade.
  Ref<Node> boardRoot;
  /// The fade buttons' images, dimmed while their layer is faded.
  Ref<Image> toogleDrop, toggleGrass;
  /// The zone panels, in the order of the level's zones.
  std::vector<Ref<LE_ZoneData>> zones;
  /// The names of the zone panels' inputs, shown with them.
  Ref<Node> zoneHeadings;
  /// The level a load has read and checked, whose board size the reloaded editor takes.
  std::optional<BasicMatch3::LevelData> _levelData;
  /// The save and load panel.
  Ref<Node> saveLoadPanel;
  /// Kept for the scene; nothing here shows it.
  Ref<Node> savedNotification;
  Ref<Node> areYouSurePanel;
  /// The level number that Save and Load act on.
  Ref<NumberInput> saveLoadLevelNoIF;
  Ref<LE_Controller> controllerRef;
  /// The board the confirmation would start is the 30 x 30 multiboard.
  bool isMulti = false;
  int dropLayerCount = 0, dropGrassCount = 0;
  /// The view buttons, by view, which show the views the board is in.
  std::array<Ref<Button>, 7> viewButtons;

  void OnStart() override;
  void Update() override;

  void SaveLoad_ButtonClicked();
  void SaveLoad_CancelButtonClicked();
  /// Saves the board under the typed number; below 1, test-plays it.
  void SaveLoad_SaveClicked();
  /// Reads and checks the typed number's level, and opens it in the reloaded editor. A level that
  /// cannot be opened leaves its lines in the error panel and the board as it was.
  void SaveLoad_LoadClicked();

  void New_ButtonClicked();
  void New_MultiBoardClicked();
  void CloseAreYouSurePanel();
  /// Starts the chosen new board: the editor's scene is loaded again.
  void AreYouSureYesClicked();
  /// Shows every zone panel, or hides them all when the first is shown.
  void ToggleZonesButton();

  void DebugModeClicked();
  void IvyMode();
  void CheeseMode();
  void LeafMode();
  void ResinMode();
  void IndexMode();
  void StoneMode();

  void ToogleDropLayer();
  void ToogleGrassLayer();
  void HideDropLayer();
  void ShowDropLayer();
  void HideGrassLayer();
  void ShowGrassLayer();

 private:
  void ToggleView(BoardView view);
  /// The typed level number; nothing, with a line in the error panel under `heading`, for any
  /// other text.
  std::optional<int> TypedLevelNumber(std::string_view heading) const;
};

}  // namespace mv::editor
