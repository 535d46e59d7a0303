// Synthesises the recipes in content/sounds/ into sounds/NAME.wav and music/NAME.wav.
#pragma once

#include "bake/bake.h"

namespace mv::bake {

void BakeSounds(const Folders& folders);

}  // namespace mv::bake
