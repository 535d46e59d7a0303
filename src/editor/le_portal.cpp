/*
 * Keeps the direction and pair number chosen in the panel and stamps them onto a tile. Button
 * clicks and finished edits change isIn and portalIndex, and InitializePortalData later copies
 * whatever they hold at that moment into the tile and its two markers. OnStart wires the inputs,
 * so Build must have set their references by then.
 */
#include "editor/le_portal.h"

#include "editor/editor_pictures.h"
#include "editor/le_panel_support.h"
#include "editor/widgets/editor_panel.h"
#include "editor/widgets/editor_style.h"
#include "engine/text/text.h"

namespace mv::editor {

void LE_Portal::OnStart() {
  RegisterIntoCells(*this, &LE_TileData::portalSettings);
  portalInButton->onClick.Add(*this, [this] {
    isIn = true;
    ShowDirection();
  });
  portalOutButton->onClick.Add(*this, [this] {
    isIn = false;
    ShowDirection();
  });
  portalIndexField->onEndEdit.Add(*this, [this] { SetPortalData(portalIndexField->GetText()); });
  ShowDirection();
  GetNode().SetActive(false);
}

void LE_Portal::ShowDirection() const {
  MarkChosen(*portalInButton, isIn);
  MarkChosen(*portalOutButton, !isIn);
}

void LE_Portal::SetPortalData(const std::string& index) {
  // The text goes into the field first because the field does the parsing; portalIndex then
  // follows what the field holds.
  portalIndexField->SetText(index);
  portalIndexField->Read(portalIndex);
}

void LE_Portal::InitializePortalData(LE_TileData& tile) {
  Node* in = tile.PortalInGameObject.Get();
  Node* out = tile.portalOutGameObject.Get();
  if (in) in->SetActive(isIn);
  if (out) out->SetActive(!isIn);
  // Both markers get the number, the hidden one too, so either is right when shown.
  for (Node* marker : {in, out}) {
    if (!marker) continue;
    if (Text* number = marker->GetInChildren<Text>()) number->SetText(std::to_string(portalIndex));
  }
  tile.portalIndex = portalIndex;
  tile.isPortalIn = isIn;
}

LE_Portal& LE_Portal::Build(NodeArg parent, const Place& place) {
  EditorPanel& panel = AddEditorPanel(parent, "PortalPanel", "Portal", place);
  LE_Portal& portal = panel.GetNode().Add<LE_Portal>();
  // With a width of 220, half is 100: the buttons span 8 to 108 and 112 to 212, leaving 8 at each
  // edge and 4 between.
  const float half = (place.size.x - 20) / 2;
  portal.portalInButton =
      AddPictureButton(*panel.body, "PortalIn", EditorPicture(kOptionPortalIn),
                       {Anchor::TopLeft, {8 + half / 2, -28}, {half, 44}}, "In");
  portal.portalOutButton =
      AddPictureButton(*panel.body, "PortalOut", EditorPicture(kOptionPortalOut),
                       {Anchor::TopLeft, {12 + half * 1.5f, -28}, {half, 44}}, "Out");
  portal.portalIndexField =
      AddNumberInput(*panel.body, "PortalIndex", "Pair",
                     {Anchor::Top, {0, -58}, {place.size.x - 16, 42}, {0.5f, 1}});
  return portal;
}

}  // namespace mv::editor
