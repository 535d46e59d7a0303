// The two panels of the save: the error panel, which lists what the checks found, and the warning
// that the number being saved is taken, with its two answers.
#include "editor/le_controller.h"
#include "editor/level_editor_scene.h"
#include "editor/widgets/editor_panel.h"
#include "editor/widgets/editor_style.h"
#include "engine/text/text.h"

namespace mv::editor {
namespace {

constexpr Vec2 kErrorPanelSize{560, 420};
/// Tall enough to cover the save and load panel, which stays open under it.
constexpr Vec2 kWarningSize{520, 212};
constexpr Vec2 kAnswerSize{170, 44};

}  // namespace

void BuildSavePanels(Node& canvas, LE_Controller& controller) {
  // The board controls may have built the error panel already, for the load's problems.
  if (!controller.objError) {
    EditorPanel& errors =
        AddEditorPanel(canvas, "ErrorPanel", kChecksFailedTitle,
                       {Anchor::Center, {kPaletteWidth / 2, 20}, kErrorPanelSize});
    controller.ErrorText = AddParagraph(
        *errors.body, "ErrorText", "",
        {Anchor::Top, {0, -8}, {kErrorPanelSize.x - 36, kErrorPanelSize.y - 130}, {0.5f, 1}},
        kLabelFontSize, kLabelStyle);
    controller.ErrorText->format.Edit().alignment = TextAlignment::TopLeft;
    AddEditorButton(*errors.body, "Close", "Close", {Anchor::Bottom, {0, 12}, {140, 44}, {0.5f, 0}})
        .onClick.Add(controller, [&controller] { controller.CloseErrorClick(); });
    // The save and load panel stays open under it, and must not show through.
    MakeOpaque(errors);
    controller.objError = errors.GetNode();
    errors.Hide();
  }

  EditorPanel& taken = AddEditorPanel(canvas, "FileExistWarning", "This number is taken",
                                      {Anchor::Center, {kPaletteWidth / 2, 0}, kWarningSize});
  AddParagraph(*taken.body, "Message", "",
               {Anchor::Top, {0, -6}, {kWarningSize.x - 36, 56}, {0.5f, 1}}, kLabelFontSize,
               kLabelStyle);
  AddEditorButton(*taken.body, "Overwrite", "Overwrite",
                  {Anchor::Bottom, {-kAnswerSize.x / 2 - 10, 12}, kAnswerSize, {0.5f, 0}})
      .onClick.Add(controller, [&controller] { controller.FileExistWarningOverWrite(); });
  AddEditorButton(*taken.body, "Increment", "Save as a new number",
                  {Anchor::Bottom, {kAnswerSize.x / 2 + 10, 12}, kAnswerSize, {0.5f, 0}})
      .onClick.Add(controller,
                   [&controller] { controller.FileExistWarningIncrementFileNameAndWrite(); });
  MakeOpaque(taken);
  controller.fileExistWarning = taken.GetNode();
  taken.Hide();
}

}  // namespace mv::editor
