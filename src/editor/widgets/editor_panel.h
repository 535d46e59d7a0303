// A panel of the editor: a plain plate that keeps clicks and painting off the board under it, with
// a title, and the editor's plain buttons.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/builders.h"

namespace mv::editor {

class EditorPanel : public Component {
 public:
  void Show() { GetNode().SetActive(true); }
  void Hide() { GetNode().SetActive(false); }
  bool IsShown() const { return GetNode().IsActiveInHierarchy(); }

  /// Where its contents go, under the title.
  Ref<RectTransform> body;
};

/// Whether a running editor panel lies over that screen pixel, in front of the board: the cells
/// paint only where this is false.
bool PaintingBlockedAt(Vec2 screenPixel);

/// A plate at `place`, titled when `title` is not empty.
EditorPanel& AddEditorPanel(NodeArg parent, std::string name, std::string_view title,
                            const Place& place);

/// Takes the see-through from a panel's plate, for a panel that opens over another.
void MakeOpaque(EditorPanel& panel);

/// A flat button with a centred label.
Button& AddEditorButton(NodeArg parent, std::string name, std::string_view label,
                        const Place& place);
/// A flat button showing a picture, with an optional caption under it.
Button& AddPictureButton(NodeArg parent, std::string name, std::string_view picture,
                         const Place& place, std::string_view caption = {});

/// Marks a flat button as the chosen one of its row, or not.
void MarkChosen(Button& button, bool chosen);

}  // namespace mv::editor
