// Which jointed character plays each hero, wherever the game shows one.
#pragma once

#include <string_view>

namespace mv {

enum class CatType;

/// The name for a `Skeleton`, and of the hero's still picture. Anything that is not one of the nine
/// heroes is played by the first.
std::string_view HeroCharacter(CatType cat);

/// Heroes come in two styles, which name their clips differently. Those who enter a level in a
/// frame have "level_idle_normal" and its kin; those who enter in a glow have "Level_Idle".
bool HasFrameStyle(CatType cat);

}  // namespace mv
