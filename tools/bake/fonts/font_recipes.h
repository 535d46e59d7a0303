// The fonts that content/fonts/fonts.json asks for, and which characters each of them bakes.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "bake/fonts/typeface.h"

namespace mv::bake {

struct FontRecipe {
  std::string name;
  std::string sample;
  int pixelsPerEm;
  /// In ems.
  float embolden;
  Typeface face;
  /// The face has them all.
  std::set<char32_t> characters;
};

/// Each character of the language tables goes to its language's font, or else to the first font
/// that has it. One that no font has is left out, for the game to report.
std::vector<FontRecipe> ReadFontRecipes(const Folders& folders);

/// The game's list of the fonts and their characters, as JSON.
std::string FontIndex(const std::vector<FontRecipe>& fonts);

}  // namespace mv::bake
