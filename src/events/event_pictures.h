// The names of the pictures that stand for the timed events, by the event's level from 0 to 2.
#pragma once

#include <algorithm>
#include <array>

namespace mv::EventPictures {

constexpr const char* AtLevel(int level, const std::array<const char*, 3>& pictures) {
  return pictures[std::clamp(level, 0, 2)];
}

/// By the streak, from 1 to 3.
constexpr const char* Acorns(int streak) {
  return AtLevel(streak - 1, {"events/acorns_1", "events/acorns_2", "events/acorns_3"});
}

constexpr const char* Fish(int level) {
  return AtLevel(level, {"events/fish_1", "events/fish_2", "events/fish_3"});
}

constexpr const char* Firework(int level) {
  return AtLevel(level, {"power_ups/single", "power_ups/double_horizontal", "power_ups/triple"});
}

constexpr const char* Chest(int level) {
  return AtLevel(level, {"events/treasure_1", "events/treasure_2", "events/treasure_3"});
}

}  // namespace mv::EventPictures
