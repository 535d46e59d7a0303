// Sheets of what moves: each effect or clip is one row of frames.
#pragma once

#include <string>
#include <vector>

namespace mv::playtest {

class Studio;

struct MotionOptions {
  int frames = 8;
  /// An animator's nodes are the game's to build; these stand in for them, as "NODE=PICTURE".
  std::vector<std::string> standIns;
  /// The animator's clips count in pixels, as under a canvas.
  bool pixels = false;
};

void ShootEffects(Studio& studio, const MotionOptions& options);
/// The first name is a character's or an animator's, and any others are its clips'.
void ShootClips(Studio& studio, const MotionOptions& options);

}  // namespace mv::playtest
