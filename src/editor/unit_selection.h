// The drag box: while multi-select is on, a box dragged over the board with either button applies
// the selected tool's left or right action to every cell it covers as the button is let go. The
// cells under the box are ringed while it is dragged. With the snow tool the box makes a snow area
// instead, and multi-select goes off again.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace mv {
class ScreenOverlay;
}  // namespace mv

namespace mv::editor {

class LE_Controller;
class LE_SnowController;
class LE_TileData;
class LE_UIController;

/// On every cell of the board: what the box looks for, and the ring it shows there.
class SelectableUnitComponent : public Component {
 public:
  Ref<Node> selectionCircle;
};

/// The conversions and the drawing of the box.
struct Utils {
  /// A rectangle of interface pixels, from the top left, between two points of the screen.
  static Rect GetScreenRect(Vec2 screenPosition1, Vec2 screenPosition2);
  /// The box between two points of the screen, in the camera's viewport: 0 to 1 across the view.
  /// The board is flat, so there is no depth to bound.
  static Rect GetViewportBounds(Vec2 screenPosition1, Vec2 screenPosition2);
  static void DrawScreenRect(ScreenOverlay& overlay, Rect rect, Color color);
  static void DrawScreenRectBorder(ScreenOverlay& overlay, Rect rect, float thickness, Color color);
};

class UnitSelectionComponent : public Component {
 public:
  /// A press right of the palette's band starts a box.
  static constexpr float kStartBand = 200;
  /// A snow area needs more cells than this.
  static constexpr int kSnowThreshold = 3;
  static constexpr Color kFill{0.8f, 0.8f, 0.95f, 0.25f};
  static constexpr Color kBorder{0.8f, 0.8f, 0.95f, 1};
  static constexpr float kBorderThickness = 2;

  bool isSelecting = false;
  /// Where either button was last pressed, in screen pixels from the bottom left.
  Vec2 mousePosition1{0, 0};
  /// The ring's picture.
  std::string selectionCirclePrefab;
  Ref<LE_SnowController> leSnowController;
  Ref<LE_UIController> uiController;
  /// Whose cells the box covers.
  Ref<LE_Controller> leController;

  /// The box is dragged and the object's middle lies in it, edges included.
  bool IsWithinSelectionBounds(const Node& object) const;
  /// "Selecting [2] Units", then a line "-> NAME" for each cell.
  static std::string SelectionReport(const std::vector<LE_TileData*>& cells);

  void OnCreate() override;
  /// Hands itself to the palette, whose multi-select switch turns it on and off.
  void OnStart() override;
  /// Idle while multi-select is off.
  void Update() override;
  /// Draws the box, for this tick, over everything.
  void LateUpdate() override;
  void OnDisable() override;

 private:
  void Press();
  void Release(bool left);
  void FollowBox();
  void ClearRings();
  const std::vector<LE_TileData*>& Cells();

  Ref<ScreenOverlay> overlay_;
  std::vector<LE_TileData*> cells_;
  /// Whether the press of each button started a box. A press in the palette's band starts none,
  /// and its release ends none: a click on a palette button, such as the snow button's own, leaves
  /// multi-select and the snow tool waiting for their box.
  bool pressedLeft_ = false;
  bool pressedRight_ = false;
};

}  // namespace mv::editor
