// A component that a scene once held, with nothing left to do.
#pragma once

#include "engine/scene/component.h"

namespace mv::devtools {

class NewBehaviourScript : public Component {};

}  // namespace mv::devtools
