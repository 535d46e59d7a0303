// A toggle of an editor panel. Switching it from code runs its handler as a click would, also when
// it was already in that state, so that code that "switches a toggle on" gets the handler's
// effect every time.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/builders.h"

namespace mv::editor {

class EditorToggle : public Toggle {
 public:
  /// Sets it and runs `onValueChanged` with the new state, whatever it was before.
  void Set(bool isOn);

  void Click() override;
};

/// A box with a check mark and a label to its right, in `place`.
EditorToggle& AddEditorToggle(NodeArg parent, std::string name, std::string_view label,
                              const Place& place);

}  // namespace mv::editor
