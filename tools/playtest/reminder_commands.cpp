// The developer's reminder tools: one reminder of each kind within a minute, and the pending ones
// in the log. The state's "reminders" shows both lists.

#include "backend/mv_local_notification.h"
#include "playtest/script.h"

namespace mv::playtest {
namespace {

void Reminders(Session& session, Arguments& arguments) {
  const std::string name = arguments.Next();
  if (name != "test" && name != "list") throw std::invalid_argument("expected test or list");
  session.Running();
  if (name == "test") {
    MVLocalNotification::TestNotifications();
  } else {
    MVLocalNotification::ListNotifications();
  }
}

}  // namespace

std::vector<Command> ReminderCommands() { return {{"reminders test|list", Reminders}}; }

}  // namespace mv::playtest
