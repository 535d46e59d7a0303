// Plays recipes on the synthesiser: layers make voices, and voices make sounds and music.
#pragma once

#include <cstddef>

#include "bake/sounds/dsp.h"
#include "bake/sounds/recipe.h"

namespace mv::bake {

/// Both give the dry mix, at no particular level, and throw on a mistake in the recipe.
Stereo PerformSound(const RecipeBook& book, const Recipe& sound);
/// The last notes ring on past `LoopFrames`.
Stereo PerformMusic(const RecipeBook& book, const Recipe& music);

std::size_t LoopFrames(const Recipe& music);

}  // namespace mv::bake
