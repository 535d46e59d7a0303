// The player's two sound switches, as stored: 1 is on, 0 off. The start-up turns both on for a new
// player; the menu's and the level's settings flip them.
#pragma once

#include <string_view>

namespace mv {

inline constexpr std::string_view kSoundPreferenceKey = "gameSceneSound";
inline constexpr std::string_view kMusicPreferenceKey = "gameSceneMusic";

}  // namespace mv
