// Loading a level into the editor's board.
#include "editor/le_controller.h"
#include "editor/le_tile_data.h"

namespace mv::editor {

void LE_Controller::LoadLevel(int /*levelNumber*/) {
  // TODO(editor): the templates; until then the board stays as it was built.
  for (const Ref<LE_TileData>& tile : tiles) tile->SyncVisualsToData();
  After(1.5f, [this] { canInput = true; });
}

}  // namespace mv::editor
