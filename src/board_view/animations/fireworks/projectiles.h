// The templates of the missile and the rocket. Both point up, and each has a trail on a node of its
// own, which stays behind to fade when the flight ends.
#pragma once

#include <string_view>

namespace mv {
class Node;
}

namespace mv::BasicMatch3 {

void BuildMissile(Node& missile, std::string_view name);
Node& TrailOfMissile(Node& missile);

/// The rocket itself stays upright with its trigger, and its body turns.
void BuildRocket(Node& rocket, std::string_view name);
Node& BodyOfRocket(Node& rocket);
Node& TrailOfRocket(Node& rocket);

/// Particles in front of the rats.
void BuildBurstOnRat(Node& burst, std::string_view name);

}  // namespace mv::BasicMatch3
