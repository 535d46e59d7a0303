#include "editor/le_controller.h"
#include "editor/le_palette_layout.h"
#include "editor/level_editor_scene.h"

namespace mv::editor {

void BuildEditorPanels(Node& canvas, LE_Controller& controller) {
  BuildLevelSettings(canvas, controller);
  // The zone panels and the file panel, when open, lie over the rats.
  BuildLevelPanels(canvas, controller);
  BuildUIHandle(canvas, controller);
  BuildPalette(canvas, controller);
  BuildSavePanels(canvas, controller);
}

}  // namespace mv::editor
