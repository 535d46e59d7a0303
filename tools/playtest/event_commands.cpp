// Commands that put a timed event in place as the week's schedule would start it, for scripts
// that look at an event's screens on a set clock.

#include <chrono>
#include <stdexcept>

#include "events/model/timed_events.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/time/mv_time_manager.h"
#include "playtest/script.h"

namespace mv::playtest {
namespace {

// "fest feast|festival LEVEL PROGRESS HOURS-LEFT [start|end]": the fest runs at that stage with
// that progress, ending so many hours from the server's now; "start" or "end" has its popup
// wait for the menu's next visit.
void PutFest(Session& session, Arguments& arguments) {
  const std::string kind = arguments.Next();
  if (kind != "feast" && kind != "festival") throw std::invalid_argument("feast or festival");
  const int level = arguments.Next<int>();
  const int progress = arguments.Next<int>();
  const double hoursLeft = arguments.Next<double>();
  const std::string due = arguments.IsUsedUp() ? "" : arguments.Next();
  session.Running();

  const bool festival = kind == "festival";
  const DateTime now = MVTimeManager::Instance().GetServerTime();
  MVGameEvent fest{
      .eventType = MVEventType::VictoryOrFireworkFest,
      .startTime = now - std::chrono::hours(1),
      .endTime = now + std::chrono::duration_cast<TimeSpan>(
                           std::chrono::duration<double>(hoursLeft * 3600)),
      .currentProgress = progress,
      .progressCaps = festival ? std::vector{50, 50, 50} : std::vector{50, 150, 300},
      .currentLevel = level,
  };
  PlayerDataManager& player = PlayerDataManager::Instance();
  std::erase_if(player.currentEvent, [](const MVGameEvent& e) {
    return e.eventType == MVEventType::VictoryOrFireworkFest;
  });
  player.currentEvent.push_back(fest);
  VictoryFeastEvent& state = TimedEvents::Instance().victoryFeast;
  state.feastOrFireworkKind =
      festival ? VictoryFeastEvent::kFireworkFest : VictoryFeastEvent::kVictoryFeast;
  state.canShowVictoryFeastEvent = due == "start";
  state.canShowVictoryFeastEndPopup = due == "end";
}

}  // namespace

std::vector<Command> EventCommands() {
  return {{"fest feast|festival LEVEL PROGRESS HOURS-LEFT [start|end]", PutFest}};
}

}  // namespace mv::playtest
