// Turns the pictures of content/tables/*.shapes into the pattern tables of the match detector.
#pragma once

#include "bake/bake.h"

namespace mv::bake {

/// Writes patterns/MMPatterns.json and patterns/HintPatterns.json.
void BakePatterns(const Folders& folders);

}  // namespace mv::bake
