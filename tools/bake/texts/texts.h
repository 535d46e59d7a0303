// Texts are written by subject, with all the languages of a key together, so that a translation is
// read beside its original. The game wants them by language: lang/en.json, lang/de.json...
#pragma once

#include "bake/bake.h"

namespace mv::bake {

/// Throws at a mistake, naming its file and line.
void BakeTexts(const Folders& folders);

}  // namespace mv::bake
