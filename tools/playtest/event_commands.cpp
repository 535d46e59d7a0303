// Commands that put a timed event in place as the week's schedule would start it, for scripts
// that look at an event's screens on a set clock. The menu reads the running events as it is
// built, so a script sets them and then opens the menu again with `scene MainMenuScene`.

#include <chrono>
#include <stdexcept>
#include <utility>
#include <vector>

#include "events/model/hidden_treasure_event.h"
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

// "streak PROGRESS HOURS-LEFT [start]": an acorn streak of that many wins, ending so many hours
// from the server's now; "start" also has its opening popup wait for the menu's next visit.
void RunStreak(Session& session, Arguments& arguments) {
  const int progress = arguments.Next<int>();
  const double hoursLeft = arguments.Next<double>();
  const bool starts = !arguments.IsUsedUp() && arguments.Next() == "start";
  session.Running();
  const DateTime now = MVTimeManager::Instance().GetServerTime();
  std::vector<MVGameEvent>& running = PlayerDataManager::Instance().currentEvent;
  std::erase_if(running,
                [](const MVGameEvent& e) { return e.eventType == AcornStreakEvent::kType; });
  running.push_back({.eventType = AcornStreakEvent::kType,
                     .startTime = now,
                     .endTime = now + std::chrono::duration_cast<TimeSpan>(
                                          std::chrono::duration<double>(hoursLeft * 3600)),
                     .currentProgress = progress,
                     .progressCaps = {0}});
  if (starts) TimedEvents::Instance().acornStreak.canShowAcornEvent = true;
}

/// One running event of TYPE in place of any other of its kind, ending HOURS from the server's now.
void PutRunning(Session& session, MVEventType type, int level, int progress, double hours,
                std::vector<int> caps) {
  session.Running();
  PlayerDataManager& player = PlayerDataManager::Instance();
  const DateTime now = MVTimeManager::Instance().GetServerTime();
  std::erase_if(player.currentEvent, [type](const MVGameEvent& e) { return e.eventType == type; });
  player.currentEvent.push_back(MVGameEvent{
      .eventType = type,
      .startTime = now - std::chrono::hours(1),
      .endTime =
          now + std::chrono::duration_cast<TimeSpan>(std::chrono::duration<double>(hours * 3600)),
      .currentProgress = progress,
      .progressCaps = std::move(caps),
      .currentLevel = level});
}

/// "treasure LEVEL PROGRESS HOURS-LEFT": the hidden treasure at that chest with that progress.
void PutTreasure(Session& session, Arguments& arguments) {
  const int level = arguments.Next<int>(), progress = arguments.Next<int>();
  const double hours = arguments.Next<double>();
  PutRunning(
      session, MVEventType::HiddenTreasure, level, progress, hours,
      {HiddenTreasureEvent::kProgressCaps.begin(), HiddenTreasureEvent::kProgressCaps.end()});
}

}  // namespace

std::vector<Command> EventCommands() {
  return {{"fest feast|festival LEVEL PROGRESS HOURS-LEFT [start|end]", PutFest},
          {"kitty-bank GEMS HOURS", RunKittyBank},
          {"streak PROGRESS HOURS-LEFT [start]", RunStreak},
          {"treasure LEVEL PROGRESS HOURS-LEFT", PutTreasure}};
}

}  // namespace mv::playtest
