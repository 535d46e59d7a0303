/*
 * Passes a toggle's new value on to the active toggles under a holder; without a holder, or a
 * toggle of its own, nothing happens.
 */
#include "editor/devtools/legacy/toggle_all.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"

namespace mv::devtools {

void ToggleAll::OnStart() {
  if (Toggle* own = GetNode().Get<Toggle>())
    own->onValueChanged.Add(*this, [this](bool value) { ValueChanged(value); });
}

void ToggleAll::ValueChanged(bool value) {
  if (!toggleHolder) return;
  for (Toggle* toggle : toggleHolder->GetAllInChildren<Toggle>()) {
    if (toggle->GetNode().IsActiveInHierarchy()) toggle->SetOn(value);
  }
}

}  // namespace mv::devtools
