// Commands that put a running timed event in place, as the weekly timetable would have started it
// at the menu's last visit.

#include <chrono>

#include "events/model/kitty_bank_event.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/time/mv_time_manager.h"
#include "playtest/script.h"

namespace mv::playtest {
namespace {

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

}  // namespace

std::vector<Command> EventCommands() { return {{"kitty-bank GEMS HOURS", RunKittyBank}}; }

}  // namespace mv::playtest
