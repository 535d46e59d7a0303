#include "editor/le_controller.h"
#include "editor/le_palette_layout.h"
#include "editor/level_editor_scene.h"

namespace mv::editor {

void BuildEditorPanels(Node& canvas, LE_Controller& controller) {
  BuildLevelSettings(canvas, controller);
  BuildUIHandle(canvas, controller);
  BuildLevelPanels(canvas, controller);
  BuildPalette(canvas, controller);
  BuildSavePanels(canvas, controller);
}

}  // namespace mv::editor
