#include "level_entry/level_enter_badges.h"

#include <algorithm>
#include <array>
#include <vector>

#include "events/model/timed_events.h"
#include "level_entry/level_enter_kitty_badge.h"

namespace mv {
namespace {

void AddKittyBankBadge(Node& strip, const MVGameEvent& /*running*/) {
  LevelEnterKittyBadge::Create(strip);
}

// TODO(events): the badges of the acorn streak, the fest, the rescue mission and the hidden
// treasure.
constexpr std::array kBadges{
    LevelEnterBadge{MVEventType::Streak},
    LevelEnterBadge{MVEventType::VictoryOrFireworkFest},
    LevelEnterBadge{MVEventType::RescueMission},
    LevelEnterBadge{MVEventType::HiddenTreasure},
    LevelEnterBadge{MVEventType::KittyBank, &AddKittyBankBadge},
};

}  // namespace

std::span<const LevelEnterBadge> LevelEnterBadges() { return kBadges; }

void CheckLevelEnterBadges(std::span<const LevelEnterBadge> badges) {
  std::vector<MVEventType> kinds;
  for (const LevelEnterBadge& badge : badges) kinds.push_back(badge.type);
  CheckEveryEventKindOnce("the level-enter badges", kinds);
}

int BuildLevelEnterBadges(Node& strip, std::span<const MVGameEvent> running,
                          std::span<const LevelEnterBadge> badges) {
  int built = 0;
  for (const LevelEnterBadge& badge : badges) {
    if (!badge.build) continue;
    const auto event = std::ranges::find(running, badge.type, &MVGameEvent::eventType);
    if (event == running.end()) continue;
    badge.build(strip, *event);
    ++built;
  }
  return built;
}

}  // namespace mv
