// Commands that put a timed event in place as the week's schedule would start it, for scripts
// that look at an event's screens on a set clock. The menu reads the running events as it is
// built, so a script sets them and then opens the menu again with `scene MainMenuScene`.

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "events/model/kitty_bank_event.h"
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

/// "kitty-bank GEMS HOURS": a kitty bank holding GEMS that closes HOURS from now on the server's
/// clock, stored as a level would leave it.
void RunKittyBank(Session& session, Arguments& arguments) {
  const int gems = arguments.Next<int>();
  const double hours = arguments.Next<double>();
  session.Running();
  PlayerDataManager& player = PlayerDataManager::Instance();
  // Before the login the game's clock is still the device's; the server's runs four hours behind
  // the same UTC clock here.
  const MVTimeManager& clock = MVTimeManager::Instance();
  const DateTime now =
      clock.IsServerTimeExists() ? clock.GetServerTime() : LocalNow() - std::chrono::hours(4);
  std::erase_if(player.currentEvent,
                [](const MVGameEvent& event) { return event.eventType == KittyBankEvent::kType; });
  player.currentEvent.push_back(MVGameEvent{
      .eventType = KittyBankEvent::kType,
      .startTime = now - std::chrono::hours(1),
      .endTime =
          now + std::chrono::duration_cast<TimeSpan>(std::chrono::duration<double>(hours * 3600)),
      .currentProgress = gems,
      .progressCaps = {KittyBankEvent::kMilestones.begin(), KittyBankEvent::kMilestones.end()}});
  player.SaveKittyBankEvent(gems);
  session.Tick();
}

/// The caps that the week's timetable gives each kind.
std::vector<int> CapsOf(MVEventType kind) {
  switch (kind) {
    case MVEventType::Streak:
      return {0};
    case MVEventType::VictoryOrFireworkFest:
      return {50, 150, 300};
    case MVEventType::KittyBank:
      return {1250, 1450, 2000};
    case MVEventType::RescueMission:
      return {2, 5, 9};
    case MVEventType::HiddenTreasure:
      return {50, 150, 250};
    case MVEventType::None:
      break;
  }
  return {};
}

MVEventType KindNamed(std::string_view name) {
  const auto kind =
      std::ranges::find(kTimedEventTypes, name, [](MVEventType type) { return NameOf(type); });
  if (kind == kTimedEventTypes.end()) {
    throw std::invalid_argument("there is no event kind " + std::string(name));
  }
  return *kind;
}

// "event KIND PROGRESS HOURS-LEFT [start]": the event runs with that progress until so many hours
// from the server's now; "start" also raises the acorn streak's opening popup for the menu's next
// visit.
void RunEvent(Session& session, Arguments& arguments) {
  const MVEventType kind = KindNamed(arguments.Next());
  const int progress = arguments.Next<int>();
  const double hoursLeft = arguments.Next<double>();
  const bool starts = !arguments.IsUsedUp() && arguments.Next() == "start";
  session.Running();
  const DateTime now = MVTimeManager::Instance().GetServerTime();
  MVGameEvent event{.eventType = kind,
                    .startTime = now,
                    .endTime = now + std::chrono::duration_cast<TimeSpan>(
                                         std::chrono::duration<double>(hoursLeft * 3600)),
                    .currentProgress = progress};
  event.progressCaps = CapsOf(kind);
  std::vector<MVGameEvent>& running = PlayerDataManager::Instance().currentEvent;
  std::erase_if(running, [kind](const MVGameEvent& e) { return e.eventType == kind; });
  running.push_back(event);
  if (kind == MVEventType::Streak && starts) {
    TimedEvents::Instance().acornStreak.canShowAcornEvent = true;
  }
}

}  // namespace

std::vector<Command> EventCommands() {
  return {{"fest feast|festival LEVEL PROGRESS HOURS-LEFT [start|end]", PutFest},
          {"kitty-bank GEMS HOURS", RunKittyBank},
          {"event KIND PROGRESS HOURS-LEFT [start]", RunEvent}};
}

}  // namespace mv::playtest
