/*
 * Builds the editor's panels and flat buttons and tells the cells where a panel covers them. A
 * panel is a filled plate with an EditorPanel component on it, and PaintingBlockedAt finds that
 * component by climbing from the node under the pixel. Both kinds of button share a face of two
 * images, rim and inset, and MarkChosen recolours the rim.
 */
#include "editor/widgets/editor_panel.h"

#include "editor/widgets/editor_style.h"
#include "engine/text/text.h"
#include "engine/ui/pointer.h"

namespace mv::editor {

bool PaintingBlockedAt(Vec2 screenPixel) {
  // The hit is usually a child such as a label or a button, so the search climbs to the root. A
  // panel that is not running does not end it, since one further up may still block.
  for (const Node* node = ThePointer().HitAt(screenPixel); node; node = node->Parent()) {
    if (const auto* panel = node->Get<EditorPanel>(); panel && panel->IsRunning()) return true;
  }
  return false;
}

EditorPanel& AddEditorPanel(NodeArg parent, std::string name, std::string_view title,
                            const Place& place) {
  Image& plate = AddFill(parent, std::move(name), kPanelColor, place);
  AddFill(plate, "Edge", kPanelEdgeColor, {Anchor::Top, {0, 0}, {place.size.x, 2}, {0.5f, 1}});
  EditorPanel& panel = plate.GetNode().Add<EditorPanel>();
  // The body starts 24 below the plate's top under a title, and at the very top without one.
  float top = 0;
  if (!title.empty()) {
    top = 24;
    AddLabel(plate, "Title", title, {Anchor::Top, {0, -3}, {place.size.x - 8, 20}, {0.5f, 1}},
             kTitleFontSize, kTitleStyle);
  }
  panel.body = AddStretch(plate, "Body", Padding{.top = top});
  return panel;
}

void MakeOpaque(EditorPanel& panel) {
  if (Image* plate = panel.GetNode().Get<Image>()) plate->color.Edit().a = 1;
}

namespace {

/// A button's rim, which shows the choice, around its face.
Image& AddButtonFace(NodeArg parent, std::string name, const Place& place) {
  Image& rim = AddFill(parent, std::move(name), kButtonRimColor, place);
  // The inset of 2 leaves a strip of the rim visible on every side. The rim's node also carries
  // the Button, which is how MarkChosen reaches its image.
  AddImage(rim, "Face", {}, Place::Stretch(2)).color = kButtonColor;
  return rim;
}

}  // namespace

Button& AddEditorButton(NodeArg parent, std::string name, std::string_view label,
                        const Place& place) {
  Image& face = AddButtonFace(parent, std::move(name), place);
  Button& button = face.GetNode().Add<Button>();
  if (!label.empty()) {
    AddLabel(face, "Label", label, {.size = {place.size.x - 4, place.size.y - 2}}, kButtonFontSize,
             kLabelStyle);
  }
  return button;
}

Button& AddPictureButton(NodeArg parent, std::string name, std::string_view picture,
                         const Place& place, std::string_view caption) {
  Image& face = AddButtonFace(parent, std::move(name), place);
  Button& button = face.GetNode().Add<Button>();
  // A caption takes 12 from the icon's height and lifts it by 6. On a 60 x 60 button the icon's
  // box is 54 x 42 with a caption and 54 x 54 without.
  const float captionHeight = caption.empty() ? 0 : 12;
  if (!picture.empty()) {
    Image& icon = AddImage(face, "Icon", picture,
                           {Anchor::Center,
                            {0, captionHeight / 2},
                            {place.size.x - 6, place.size.y - 6 - captionHeight}});
    icon.preserveAspect = true;
  }
  if (!caption.empty()) {
    AddLabel(face, "Caption", caption,
             {Anchor::Bottom, {0, 1}, {place.size.x - 2, captionHeight}, {0.5f, 0}}, 11,
             kLabelStyle);
  }
  return button;
}

void MarkChosen(Button& button, bool chosen) {
  if (Image* face = button.GetNode().Get<Image>())
    face->color = chosen ? kChosenColor : kButtonRimColor;
}

}  // namespace mv::editor
