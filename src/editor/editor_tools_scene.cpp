// The editor's drag box and its snow areas, in the scene.
#include "editor/editor_pictures.h"
#include "editor/le_controller.h"
#include "editor/le_snow_controller.h"
#include "editor/level_editor_scene.h"
#include "editor/unit_selection.h"
#include "editor/widgets/editor_panel.h"
#include "engine/ui/builders.h"

namespace mv::editor {

void BuildEditorToolParts(Node& canvas, LE_Controller& controller) {
  // The areas lie over the board's cells and under the panels built after them.
  Node& areas = AddRect(canvas, "SnowAreas", {Anchor::Center, {0, 0}, {1, 1}}).GetNode();
  LE_SnowController& snow = areas.Add<LE_SnowController>();
  snow.leController = controller;
  snow.boardParent = areas;
  controller.snowController = snow;

  // Hides the areas to see the cells under them, and shows them again.
  EditorPanel& corner =
      AddEditorPanel(canvas, "SnowControls", {}, {Anchor::BottomRight, {-4, 4}, {80, 50}, {1, 0}});
  AddPictureButton(corner, "SnowVisibility", kToolIcons[static_cast<int>(ToolType::snow)],
                   {Anchor::Center, {0, 0}, {72, 42}}, "Snow")
      .onClick.Add(snow, [&snow] { snow.ToggleVisible(); });

  // Its rectangle is drawn over everything, the panels too.
  Node& root = canvas.Parent() ? *canvas.Parent() : canvas;
  UnitSelectionComponent& box = root.AddChild("DragBox").Add<UnitSelectionComponent>();
  box.selectionCirclePrefab = kCellHover;
  box.leSnowController = snow;
  box.leController = controller;
}

}  // namespace mv::editor
