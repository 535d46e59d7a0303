// What the things that heroes throw are made of. They leave from the top bar, and so fly in front
// of it.
#pragma once

#include <string_view>

#include "engine/render/renderer.h"

namespace mv {
class Sprite;
class Trail;
}  // namespace mv

namespace mv::BasicMatch3 {

/// The reason for which the turn waits while a hero's throw is under way.
inline constexpr char kHeroThrowReason[] = "hero powerup throw";

Sprite& AddFlyingPicture(Node& node, std::string_view picture);
Trail& AddFlyingTrail(Node& node, float seconds, float width, Color color);
/// Behind the picture.
void AddFlyingParticles(Node& node, std::string_view effect);

}  // namespace mv::BasicMatch3
