// A component kept from a try at compressing the save, with nothing left to do.
#pragma once

#include "engine/scene/component.h"

namespace mv::devtools {

class TestCompression : public Component {};

}  // namespace mv::devtools
