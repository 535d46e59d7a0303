/*
 * Builds a labelled checkbox and handles its clicks. A click passes through Set, so listeners hear
 * of the new value before onClick fires.
 */
#include "editor/widgets/editor_toggle.h"

#include "editor/widgets/editor_style.h"

namespace mv::editor {

void EditorToggle::Set(bool isOn) {
  SetOnWithoutNotify(isOn);
  // Emitted even when the value is unchanged; SetOnWithoutNotify is the silent way.
  onValueChanged.Emit(isOn);
}

void EditorToggle::Click() {
  if (!IsRunning() || !IsInteractable()) return;
  Set(!IsOn());
  onClick.Emit();
}

EditorToggle& AddEditorToggle(NodeArg parent, std::string name, std::string_view label,
                              const Place& place) {
  const float box = place.size.y;
  auto& toggle = AddButton<EditorToggle>(parent, std::move(name), {}, place);
  Image& well =
      AddPanel(toggle, "Box", kWellPicture, {Anchor::Left, {0, 0}, {box, box}, {0, 0.5f}});
  // The well lies over the toggle, so it lets taps through to it.
  well.blocksTaps = false;
  toggle.SetCheckmark(
      AddImage(well, "Checkmark", "ui/check", {.size = {box * 0.8f, box * 0.8f}}).GetNode());
  if (!label.empty()) {
    Text& text = AddLabel(toggle, "Label", label,
                          {Anchor::Left, {box + 6, 0}, {place.size.x - box - 6, box}, {0, 0.5f}},
                          kLabelFontSize, kLabelStyle);
    text.format.Edit().alignment = TextAlignment::Left;
  }
  return toggle;
}

}  // namespace mv::editor
