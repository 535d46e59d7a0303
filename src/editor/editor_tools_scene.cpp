#include "editor/le_controller.h"
#include "editor/level_editor_scene.h"

namespace mv::editor {

// TODO(editor): the drag box and the snow areas.
void BuildEditorToolParts(Node& /*canvas*/, LE_Controller& /*controller*/) {}

}  // namespace mv::editor
