/*
 * Waits 0.1 s after each enable, then overrides the canvas's sorting layer but keeps its order;
 * without a canvas, nothing changes.
 */
#include "editor/legacy/le_dropdown_canvas_fix.h"

#include "engine/ui/canvas.h"
#include "foundation/sorting_layers.h"

namespace mv::editor {

constexpr float kLiftDelaySeconds = 0.1f;

void LE_dropdownCanvasFix::OnEnable() {
  After(kLiftDelaySeconds, [this] {
    if (Canvas* canvas = GetNode().Get<Canvas>()) {
      canvas->OverrideSorting(Sorting{Layer::Tutorial, canvas->sorting->order});
    }
  });
}

}  // namespace mv::editor
