// The editor test game's own small panel: it puts a chosen drop or power-up on the tiles that the
// pointer is held over, or on the whole board, restarts or finishes the test, changes the game's
// time scale, and goes back to the editor. It works whether or not developer mode is on, opens and
// closes at once, and leaves the level running while it is open.
#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "board/records/board_types.h"
#include "editor/devtools/drop_selection.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace mv {
class Canvas;
class Image;
class Node;
class Text;
}  // namespace mv

namespace mv::BasicMatch3 {
class GameSceneController;
class TouchHelper;
}  // namespace mv::BasicMatch3

namespace mv::devtools {

/// The pictures that show the selection: `clear` when there is none.
struct DropSelectionSprites {
  std::string_view clear, red, yellow, purple, blue, turquoise, green, singleFirework,
      doubleFireworkHorizontal, doubleFireworkVertical, tripleFirework, discoBall;

  /// Empty for a number that has no picture of its own.
  std::string_view For(int dropNumber) const;
};

class CheatsController : public Component, public DropSelectionOwner {
 public:
  using DropType = BasicMatch3::DropType;

  /// The seconds for which the time scale shows after a change, whatever the scale.
  static constexpr float kTimeScaleReadoutSeconds = 1;
  static constexpr Color kSelectionOnColor = Color::Bytes(255, 0, 0, 200);
  static constexpr Color kSelectionOffColor = Color::Bytes(0, 0, 0, 200);
  /// The drop numbers of the panel's buttons, in their order: the colours, then the power-ups.
  static constexpr std::array<DropType, 11> kSelectableDrops{
      DropType::Red,
      DropType::Yellow,
      DropType::Purple,
      DropType::Blue,
      DropType::Turquoise,
      DropType::Green,
      DropType::SingleFirework,
      DropType::DoubleFireworkHorizontal,
      DropType::DoubleFireworkVertical,
      DropType::TripleFirework,
      DropType::DiscoBall,
  };

  explicit CheatsController(BasicMatch3::GameSceneController& gsc) : _gameSceneController(gsc) {}

  /// The button that toggles it and the panel itself, on a canvas of their own over the HUD.
  static CheatsController& Build(Node& root, BasicMatch3::GameSceneController& gsc);

  void OnStart() override;
  void Update() override;
  void LateUpdate() override;

  /// Shows or hides the panel. While the board takes no input it only closes.
  void ToggleCheatsPanel();
  bool IsVisible() const;

  /// Any other panel's selection goes first.
  void SelectDrop(int dropNumber);
  void ClearDropSelection() override;
  bool HasDropSelection() const override { return _isDropSelected; }
  /// On a tile of the board that is not a hole: the model's drop takes the selection's type, and
  /// a new view of it takes the old one's place. Obstacles stay as they are. A selection that has
  /// no look on the board (none, or a random drop) places nothing.
  void PlaceSelectedDrop(int tileIndex);
  /// On tiles 0 to 63 in turn.
  void PlaceSelectedDropToAll();

  void RestartGame();
  /// Hides the panel, then finishes as the host says.
  void FinishGame();
  void EditorButtonClicked();

  void DecreaseGameTimeScale();
  void IncreaseGameTimeScale();
  void ResetGameTimeScale();

  DropType SelectedDrop() const { return _selectedDrop; }

  /// What finishing the test does; set by whoever hosts the panel.
  std::function<void()> FinishGameDelegate;

  DropSelectionSprites _dropSprites;
  Ref<Node> _cheatsPanel;
  Ref<Text> _TimeSacleText;
  Ref<Image> _dropSelectionPanelImage;
  Ref<Image> _selectedDropImage;

 private:
  /// Null until the board stands.
  BasicMatch3::TouchHelper* TouchInput() const;
  bool IsBoardInputEnabled() const;
  void ShowTimeScale();
  void TogglePanel();

  BasicMatch3::GameSceneController& _gameSceneController;
  DropType _selectedDrop = DropType::None;
  bool _isDropSelected = false;
  int _lastTile = 0;
  bool useOnce = true;
  TweenHandle readout_;
  Ref<Canvas> canvas_;
};

/// The level's scene, built, gets the test game's panel when it plays the editor's level, and the
/// tile-value overlay when developer mode and the settings ask for it.
void AddTestGameDevTools(Node& root);

}  // namespace mv::devtools
