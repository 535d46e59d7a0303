/*
 * Squares the rectangle once, at start; without one it does nothing.
 */
#include "shell/main_menu/legacy/main_menu_bg_resizer.h"

#include "engine/ui/rect_transform.h"

namespace mv {

void MainMenuBGResizer::OnStart() {
  if (!rTransform) return;
  RectTransform& rect = *rTransform;
  rect.SetAnchor(Anchor::Center);
  // Read after anchoring; a height of 1000 gives 734.
  const float side = rect.Size().y - kBarsHeight;
  rect.SetSize({side, side});
}

}  // namespace mv
