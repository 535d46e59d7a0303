/*
 * Ties one number input to the drop count of the selected cell. InitializeCannonData picks the
 * cell and fills the input, and the end of an edit runs SetCannonData, which reads the input back
 * into that same cell.
 */
#include "editor/le_cannon.h"

#include "editor/editor_pictures.h"
#include "editor/le_panel_support.h"
#include "editor/widgets/editor_panel.h"
#include "editor/widgets/editor_style.h"

namespace mv::editor {

void LE_Cannon::OnStart() {
  RegisterIntoCells(*this, &LE_TileData::cannonSettings);
  dropCountIF->SetText("0");
  GetNode().SetActive(false);
}

void LE_Cannon::InitializeCannonData(LE_TileData& tile) {
  // A count being typed belongs to the cannon it was typed for.
  dropCountIF->EndEditing();
  // The selection changes only after the edit has ended, since SetCannonData writes to whichever
  // cell is selected at that moment.
  selectedCannon = tile;
  dropCountIF->Show(tile.cannonDropCount);
}

void LE_Cannon::SetCannonData() {
  // Until a cell has been selected, a typed count has nowhere to go and is ignored.
  if (!selectedCannon) return;
  dropCountIF->Read(selectedCannon->cannonDropCount);
}

LE_Cannon& LE_Cannon::Build(NodeArg parent, const Place& place) {
  EditorPanel& panel = AddEditorPanel(parent, "CannonPanel", "Cannon", place);
  LE_Cannon& cannon = panel.GetNode().Add<LE_Cannon>();
  std::vector<Option> options;
  for (int colour = 1; colour <= 6; ++colour) {
    // Colours count from 1 and the picture lists from 0, so colour 3 takes entry 2 of both.
    options.push_back(
        {colour, "", std::string(EditorPicture(kCannons[colour - 1], kColorDrops[colour - 1]))});
  }
  cannon.colours = AddOptionRow(*panel.body, "Colours",
                                {Anchor::Top, {0, -4}, {place.size.x - 8, 92}, {0.5f, 1}},
                                std::move(options), {44, 44}, "Colour");
  cannon.dropCountIF = AddNumberInput(*panel.body, "DropCount", "Drops",
                                      {Anchor::Top, {0, -104}, {place.size.x - 16, 42}, {0.5f, 1}});
  cannon.dropCountIF->onEndEdit.Add(cannon, [&cannon] { cannon.SetCannonData(); });
  return cannon;
}

}  // namespace mv::editor
