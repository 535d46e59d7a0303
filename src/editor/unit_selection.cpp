/*
 * Runs the drag box that applies a tool to many cells at once. A press right of the palette's band
 * fixes one corner, and the pointer is the other. While the drag lasts, Update rings the cells
 * inside and LateUpdate draws the box. A release collects the covered cells, passes each the left
 * or right action, and may turn them into a snow area. isSelecting ties these steps together: the
 * bounds test answers false without it, so it must stay set until the cells are collected.
 */
#include "editor/unit_selection.h"

#include <fmt/format.h>

#include <utility>

#include "editor/le_controller.h"
#include "editor/le_snow_controller.h"
#include "editor/le_tile_data.h"
#include "editor/le_ui_controller.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/screen_overlay.h"
#include "engine/scene/node.h"
#include "engine/scene/screen.h"
#include "engine/ui/builders.h"
#include "foundation/sorting_layers.h"

namespace mv::editor {
namespace {

/// Over the drops and markers of the cell.
constexpr Sorting kRingSorting{Layer::Animation, 1};

/// The camera's view runs from 0 to 1 across the screen.
Vec2 ToViewport(Vec2 screenPixel) { return screenPixel / TheScreen().Size(); }

}  // namespace

// The conversions and the drawing.

Rect Utils::GetScreenRect(Vec2 screenPosition1, Vec2 screenPosition2) {
  return ScreenRectBetween(screenPosition1, screenPosition2);
}

Rect Utils::GetViewportBounds(Vec2 screenPosition1, Vec2 screenPosition2) {
  const Vec2 a = ToViewport(screenPosition1);
  const Vec2 b = ToViewport(screenPosition2);
  // Sorting the corners lets the drag go in any direction. On a 1500 x 800 screen, a drag from
  // (600, 400) to (300, 500) gives (0.2, 0.5) to (0.4, 0.625).
  return {glm::min(a, b), glm::max(a, b)};
}

void Utils::DrawScreenRect(ScreenOverlay& overlay, Rect rect, Color color) {
  overlay.Fill(rect, color);
}

void Utils::DrawScreenRectBorder(ScreenOverlay& overlay, Rect rect, float thickness, Color color) {
  overlay.Frame(rect, thickness, color);
}

// The box.

void UnitSelectionComponent::OnCreate() { overlay_ = GetNode().GetOrAdd<ScreenOverlay>(); }

void UnitSelectionComponent::OnStart() {
  // The palette is built after the box, and switches it on and off with multi-select.
  if (!uiController && leController) uiController = leController->uiContRef;
  if (uiController) uiController->dragBox = *this;
  // With multi-select off at the start the component disables itself, so the palette must already
  // hold the reference by then to switch it on later.
  SetEnabled(LE_Controller::multipleSelectActive);
}

bool UnitSelectionComponent::IsWithinSelectionBounds(const Node& object) const {
  if (!isSelecting) return false;
  const Rect box = Utils::GetViewportBounds(mousePosition1, TheInput().PointerPosition());
  const Vec2 at = ToViewport(MainCamera().WorldToScreen(object.Position()));
  return box.Contains(at);
}

std::string UnitSelectionComponent::SelectionReport(const std::vector<LE_TileData*>& cells) {
  std::string report = fmt::format("Selecting [{}] Units", cells.size());
  for (const LE_TileData* cell : cells) report += "\n-> " + cell->GetNode().name;
  return report;
}

void UnitSelectionComponent::Update() {
  // The flag is static and can go off in the middle of a drag. The drag is then dropped without
  // applying the tool, and its rings go with it.
  if (!LE_Controller::multipleSelectActive) {
    if (isSelecting) ClearRings();
    isSelecting = false;
    pressedLeft_ = pressedRight_ = false;
    return;
  }
  const Input& input = TheInput();
  if (input.PointerPressed()) {
    Press();
    pressedLeft_ = isSelecting;
    // A press in the palette's band has just ended any running box, so nothing is left to follow
    // this tick.
    if (!isSelecting) return;
  }
  // The exchange clears the mark as it reads it, so a release counts once, and only if its own
  // press started a box.
  if (input.PointerReleased() && std::exchange(pressedLeft_, false)) Release(/*left=*/true);
  if (input.KeyPressed(kRightMouseButton)) {
    Press();
    pressedRight_ = isSelecting;
  }
  if (input.KeyReleased(kRightMouseButton) && std::exchange(pressedRight_, false)) {
    Release(/*left=*/false);
    return;
  }
  if (isSelecting) FollowBox();
}

void UnitSelectionComponent::LateUpdate() {
  if (!isSelecting || !overlay_) return;
  const Rect rect = Utils::GetScreenRect(mousePosition1, TheInput().PointerPosition());
  Utils::DrawScreenRect(*overlay_, rect, kFill);
  Utils::DrawScreenRectBorder(*overlay_, rect, kBorderThickness, kBorder);
}

void UnitSelectionComponent::OnDisable() {
  isSelecting = false;
  pressedLeft_ = pressedRight_ = false;
}

void UnitSelectionComponent::Press() {
  mousePosition1 = TheInput().PointerPosition();
  // The palette's band: a press there is the palette's, and leaves the last box's rings.
  isSelecting = mousePosition1.x >= kStartBand;
  if (isSelecting) ClearRings();
}

void UnitSelectionComponent::Release(bool left) {
  std::vector<LE_TileData*> inside;
  // The covered cells are gathered before any of them is clicked, so what a click changes cannot
  // alter which cells belong to the box.
  for (LE_TileData* cell : Cells()) {
    if (IsWithinSelectionBounds(cell->GetNode())) inside.push_back(cell);
  }
  // Read once before the clicks, so the steps after them act on the tool that was active at the
  // release.
  const bool placesSnow = left && LE_Controller::snowPlacementActive;
  std::vector<int> indexes;
  for (LE_TileData* cell : inside) {
    if (left) {
      cell->MultiClickLeft();
    } else {
      cell->MultiClickRight();
    }
    indexes.push_back(cell->tileIndex);
  }
  // Three cells make no area, four do. Multi-select goes off below in either case.
  if (placesSnow && static_cast<int>(indexes.size()) > kSnowThreshold && leSnowController) {
    leSnowController->AddSnow(indexes);
  }
  LogInfo("{}", SelectionReport(inside));
  if (placesSnow) {
    // Multi-select goes off, and with it this box; the palette's highlight goes to its first tool.
    if (uiController) {
      uiController->ShortcutMultiSingleForSnow();
    } else {
      LE_Controller::multipleSelectActive = false;
    }
  }
  // The rings are left standing here; the next press outside the palette's band clears them.
  isSelecting = false;
}

void UnitSelectionComponent::FollowBox() {
  for (LE_TileData* cell : Cells()) {
    SelectableUnitComponent& unit = cell->GetNode().GetOrAdd<SelectableUnitComponent>();
    const bool inside = IsWithinSelectionBounds(cell->GetNode());
    // A ring is made or destroyed only when a cell enters or leaves the box, so cells that stay
    // inside keep theirs from tick to tick.
    if (inside && !unit.selectionCircle) {
      Image& ring = AddImage(cell->GetNode(), "SelectionCircle", selectionCirclePrefab,
                             {Anchor::Center, {0, 0}, Vec2(kCellPixels)});
      ring.GetNode().Add<Canvas>(kRingSorting);
      ring.GetNode().SetRotation(0);
      unit.selectionCircle = ring.GetNode();
    } else if (!inside && unit.selectionCircle) {
      unit.selectionCircle->Destroy();
      unit.selectionCircle = nullptr;
    }
  }
}

void UnitSelectionComponent::ClearRings() {
  for (LE_TileData* cell : Cells()) {
    // Get and not GetOrAdd: a cell that no box has followed yet has no component, and clearing
    // should not add one.
    SelectableUnitComponent* unit = cell->GetNode().Get<SelectableUnitComponent>();
    if (!unit || !unit->selectionCircle) continue;
    unit->selectionCircle->Destroy();
    // The empty reference is what lets FollowBox make a new ring on this cell.
    unit->selectionCircle = nullptr;
  }
}

// The list is filled on first use and then kept as plain pointers, so it relies on the cells
// living as long as the box. While it is empty, each call tries again, which covers calls made
// before the controller has tiles.
const std::vector<LE_TileData*>& UnitSelectionComponent::Cells() {
  // The board is built once per scene, in the order of its tile indexes.
  if (cells_.empty() && leController) {
    for (const Ref<LE_TileData>& tile : leController->tiles) {
      if (tile) cells_.push_back(tile.Get());
    }
  }
  return cells_;
}

}  // namespace mv::editor
