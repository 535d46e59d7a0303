#include "level_entry/level_enter_badges.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/ui/builders.h"
#include "events/model/timed_events.h"
#include "events/rescue_mission/rescue_mission_badge.h"
#include "events/rescue_mission/rescue_mission_strip.h"
#include "level_entry/level_enter_event.h"

namespace mv {
namespace {

/// The rescue plank, at a share of its size, on the strip under the popup, clear of the boosters'
/// info plate that lies over its top.
constexpr Place kRescueBadge{Anchor::Bottom, {0, 80}, {328, 105}};

void AddRescueMissionBadge(Node& strip, const MVGameEvent& running) {
  if (RescueMissionEvent::IsOver(running)) return;
  Node& holder = AddRect(strip, "RescueMissionEntry", kRescueBadge).GetNode();
  RescueMissionBadge& badge = RescueMissionBadge::Create(holder, {});
  badge.GetNode().SetLocalScale(RectOf(holder).Size().x / RescueMissionStrip::kSize.x);
  if (const LevelEnterEvent* events = strip.Get<LevelEnterEvent>()) {
    badge.levelEnterPopup = events->levelEnterPopup;
  }
}

// TODO(events): the badges of the acorn streak, the fest and the hidden treasure, and the kitty
// bank's with its bubble.
constexpr std::array kBadges{
    LevelEnterBadge{MVEventType::Streak},
    LevelEnterBadge{MVEventType::VictoryOrFireworkFest},
    LevelEnterBadge{MVEventType::RescueMission, &AddRescueMissionBadge},
    LevelEnterBadge{MVEventType::HiddenTreasure},
    LevelEnterBadge{MVEventType::KittyBank},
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
