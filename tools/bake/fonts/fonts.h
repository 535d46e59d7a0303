// Turns content/fonts/fonts.json and the installed typefaces into glyph atlases and metrics.
#pragma once

#include "bake/bake.h"

namespace mv::bake {

/// Writes fonts/index.json, and for each font a folder with metrics.txt and the pages 0.pgm and on.
void BakeFonts(const Folders& folders);

}  // namespace mv::bake
