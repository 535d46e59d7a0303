// Small operations on lists and bodies that the level's code shares.
#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/time.h"

namespace mv::BasicMatch3::ExtensionMethods {

/// For an order that matters to the game.
template <class List>
void Shuffle(List& list) {
  RulesRandom().Shuffle(list);
}

/// How many slots, pointers or references are not empty.
template <class List>
int GetDataCount(const List& list) {
  return static_cast<int>(std::ranges::count_if(list, [](const auto& item) { return !!item; }));
}

template <class List>
void LogList(std::string_view name, const List& list) {
  LogDebug("{} > {}", name, fmt::join(list, "  "));
}

struct Body {
  Vec2 position{0, 0};
  Vec2 velocity{0, 0};
  float mass = 1;
};

enum class ForceMode {
  Force,    ///< Acts for one tick.
  Impulse,  ///< Acts at once.
};

/// Pushes the body away from a point, less with distance and not at all from one unit on.
inline void AddExplosionForce(Body& body, float explosionForce, Vec2 explosionPosition,
                              float upwardsModifier = 0, ForceMode mode = ForceMode::Force) {
  const Vec2 offset = body.position - explosionPosition;
  const Vec2 away = offset + Vec2{0, upwardsModifier};
  if (away == Vec2{0, 0}) return;
  const float force = (explosionForce + 10) * Clamp01(1 - glm::length(offset));
  const float seconds = mode == ForceMode::Force ? kTickSeconds : 1;
  body.velocity += glm::normalize(away) * (force * seconds / body.mass);
}

}  // namespace mv::BasicMatch3::ExtensionMethods
