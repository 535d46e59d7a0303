// Finds out what switches an object on: logs "enabled" each time its node becomes active.
#pragma once

#include "engine/core/log.h"
#include "engine/scene/component.h"

namespace mv::devtools {

class WhoIsEnablingThis : public Component {
 public:
  void OnEnable() override { LogDebug("enabled"); }
};

}  // namespace mv::devtools
