/*
 * Finds the controller by climbing to the root and searching down from there, and draws cell
 * markers, where zero alpha hides an empty one and a slot without an image is skipped.
 */
#include "editor/le_panel_support.h"

#include "engine/ui/image.h"

namespace mv::editor {

LE_Controller* ControllerOf(const Node& node) {
  const Node* root = &node;
  while (root->Parent()) root = root->Parent();
  return root->GetInChildren<LE_Controller>();
}

void SetLayerPicture(const LE_TileData& tile, Slot slot, std::string_view picture) {
  Image* marker = tile.SlotNode(slot).Get<Image>();
  if (!marker) return;
  if (picture.empty()) {
    marker->picture = nullptr;
    marker->color.Edit().a = 0;
  } else {
    marker->SetPicture(picture);
    marker->color.Edit().a = 1;
  }
}

}  // namespace mv::editor
