// Bakes content/art. Each picture becomes a file of premultiplied RGBA texels, compressed with
// zstd, and a line in pictures/index.txt. The source format is described in docs/content.md.
#pragma once

#include "bake/bake.h"

namespace mv::bake {

void BakePictures(const Folders& folders);

}  // namespace mv::bake
