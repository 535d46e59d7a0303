// The badges of the level-enter popup's event strip: one row for each kind of timed event, with
// the builder of its badge. A kind whose badge is still to come has a row without one.
#pragma once

#include <span>
#include <vector>

#include "engine/core/ref.h"
#include "foundation/records/game_event.h"

namespace mv {

class Node;

struct LevelEnterBadge {
  MVEventType type = MVEventType::None;
  /// Puts the badge of the running event on the strip.
  void (*build)(Node& strip, const MVGameEvent& running) = nullptr;
};

/// In the order in which the strip shows them.
std::span<const LevelEnterBadge> LevelEnterBadges();
/// Throws `std::logic_error` unless each kind of event has exactly one row. The game checks its own
/// list as it starts.
void CheckLevelEnterBadges(std::span<const LevelEnterBadge> badges);

/// A badge on the strip: the first node that its row's builder added.
struct BuiltLevelEnterBadge {
  MVEventType type = MVEventType::None;
  Ref<Node> node;
};

/// Builds, in the list's order, the badge of each running event whose kind has one. A builder
/// that adds nothing, as for an event that has nothing left to show, builds no badge.
std::vector<BuiltLevelEnterBadge> BuildLevelEnterBadgeNodes(
    Node& strip, std::span<const MVGameEvent> running,
    std::span<const LevelEnterBadge> badges = LevelEnterBadges());
/// The same, answering how many it built.
int BuildLevelEnterBadges(Node& strip, std::span<const MVGameEvent> running,
                          std::span<const LevelEnterBadge> badges = LevelEnterBadges());

}  // namespace mv
