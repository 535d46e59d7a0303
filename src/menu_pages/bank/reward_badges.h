// What the bank's reward screens share: the pop of a badge of what a purchase gave, and a
// firework over the screen. Both screens take their timings from here, so that they celebrate
// alike.
#pragma once

#include "engine/scene/node.h"

namespace mv {

/// Seconds from a badge's start to its pop, and between the pops of a block's badges.
inline constexpr float kBadgePopDelay = 0.5f;
inline constexpr float kBadgeStagger = 0.25f;

/// Grows the badge from nothing past its size and back, with a tilt, `after` seconds from now.
/// The tweens belong to `owner`.
void AnimateBadge(const Object& owner, Node& badge, float after = 0);

/// Shows the block, and pops its children one after the other in their order. Returns how many
/// it pops.
int AnimateBadgeBlock(const Object& owner, Node& block);

/// One of the game's fireworks, made under `parent` at `at` and played `after` seconds from now
/// with the sound "chestFirework" at `volume`.
Node& LaunchFirework(const Object& owner, Node& parent, Vec2 at, float after, float volume);

}  // namespace mv
