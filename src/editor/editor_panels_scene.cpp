#include "editor/le_controller.h"
#include "editor/level_editor_scene.h"

namespace mv::editor {

// TODO(editor): the palette, the level-wide settings and the panels.
void BuildEditorPanels(Node& /*canvas*/, LE_Controller& /*controller*/) {}

}  // namespace mv::editor
